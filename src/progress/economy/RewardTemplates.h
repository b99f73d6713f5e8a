#pragma once
// Single rewards packaged as configuration assets of their own, one reward a file and
// found by resource path ("config/CustomRewards/Tutorial/FirstCrate"): the tutorials'
// gifts and the result screens' sample content. A missing or faulty template throws a
// ConfigError naming the asset and the member.
#include "core/Ref.h"

#include <string_view>

namespace Tarvok::Progress {

class GameProgress;
class Reward;

class RewardTemplates {
public:
    static core::Ref<Reward> Create(const GameProgress& progress, std::string_view path);
};

} // namespace Tarvok::Progress
