#pragma once
// The gifts of the tutorials: reward templates packaged under
// "config/CustomRewards/Tutorial/", read and turned into rewards on demand. A missing
// or faulty template throws a ConfigError naming the asset and the member.
#include "core/Ref.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvok::Progress {
class GameProgress;
class Reward;
} // namespace Tarvok::Progress

namespace Tarvok::GUI::Tutorial {

class TutorialRewards {
public:
    static constexpr const char* kFolder = "config/CustomRewards/Tutorial/";

    static core::Ref<Progress::Reward> Create(const Progress::GameProgress& progress, std::string_view name);
    static std::vector<core::Ref<Progress::Reward>> Create(const Progress::GameProgress& progress,
                                                           std::initializer_list<std::string_view> names);
};

} // namespace Tarvok::GUI::Tutorial
