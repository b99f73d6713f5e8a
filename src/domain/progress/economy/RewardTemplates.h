#pragma once
// Rewards packaged as configuration assets of their own and found by resource path
// ("config/CustomRewards/Tutorial/FirstCrate"): the tutorials' gifts and the result
// screens' sample content. A template is one reward, or {"rewards": [...]} where one
// gift hands over several things at once. A missing or faulty template throws a
// ConfigError naming the asset and the member.
#include "core/Ref.h"

#include <string_view>
#include <vector>

namespace Tarvok::Progress {

class GameProgress;
class Reward;

class RewardTemplates {
public:
    // A template of one reward; a list is refused, naming the asset.
    static core::Ref<Reward> Create(const GameProgress& progress, std::string_view path);
    // Every reward of the template, in order.
    static std::vector<core::Ref<Reward>> CreateAll(const GameProgress& progress, std::string_view path);
};

} // namespace Tarvok::Progress
