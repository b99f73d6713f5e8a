#pragma once
// The gifts of the tutorials: reward templates packaged under
// "config/CustomRewards/Tutorial/", read and turned into rewards on demand. A template
// is one reward, or {"rewards": [...]} where one gift hands over several things at
// once (the upgrade's two parts). A missing or faulty template throws a ConfigError
// naming the asset and the member.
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

    // A single reward; an array template is refused, naming the asset.
    static core::Ref<Progress::Reward> Create(const Progress::GameProgress& progress, std::string_view name);
    // Every reward of the templates, in order.
    static std::vector<core::Ref<Progress::Reward>> Create(const Progress::GameProgress& progress,
                                                           std::initializer_list<std::string_view> names);
    static std::vector<core::Ref<Progress::Reward>> CreateAll(const Progress::GameProgress& progress,
                                                              std::string_view name);
};

} // namespace Tarvok::GUI::Tutorial
