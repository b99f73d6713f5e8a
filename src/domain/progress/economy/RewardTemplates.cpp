/*
 * Loads a packaged template, brings both of its forms to one list of nodes and builds each node's
 * reward through ReadRewardPrefab, resolving items, ships and crates from the profile's setup.
 */
#include "domain/progress/economy/RewardTemplates.h"

#include "domain/progress/economy/Reward.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/root/ConfigFile.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/assets/TextAsset.h"
#include "framework/common/Utillities.h"

#include <fmt/format.h>

namespace Tarvok::Progress {
namespace {

std::vector<ConfigNode> ReadTemplate(std::string_view path) {
    const ConfigSource packaged = [](std::string_view asset) -> std::optional<std::string> {
        // An asset that cannot be loaded becomes nullopt, leaving the error to LoadConfig.
        auto text = Nimbra::Common::Utillities::LoadResource<engine::TextAsset>(asset);
        if (!text) return std::nullopt;
        return std::string(text->Text());
    };
    ConfigNode root(std::string(path), "", LoadConfig(packaged, path));
    // Without "rewards" the document is itself the one reward. An empty list fails below, so
    // callers get at least one node.
    if (!root.Has("rewards")) return {root};
    std::vector<ConfigNode> nodes = root.Array("rewards");
    if (nodes.empty()) root.Fail("rewards", "holds no reward");
    return nodes;
}

core::Ref<Reward> Build(const GameProgress& progress, const ConfigNode& node) {
    const ProgressSetup& setup = progress.Setup();
    const RewardPrefabContext context{*setup.items, setup.ships.Get(), setup.crates.Get()};
    // The template lasts only for this statement; just the reward is kept.
    return ReadRewardPrefab(node, context)->CreateReward();
}

} // namespace

core::Ref<Reward> RewardTemplates::Create(const GameProgress& progress, std::string_view path) {
    const std::vector<ConfigNode> nodes = ReadTemplate(path);
    // Counts nodes, not forms: a list with a single entry passes too.
    if (nodes.size() != 1)
        throw ConfigError(fmt::format("{}: holds {} rewards where one is expected", path, nodes.size()));
    return Build(progress, nodes.front());
}

std::vector<core::Ref<Reward>> RewardTemplates::CreateAll(const GameProgress& progress,
                                                          std::string_view path) {
    std::vector<core::Ref<Reward>> rewards;
    // A faulty entry throws, so the caller never receives part of a gift.
    for (const ConfigNode& node : ReadTemplate(path))
        rewards.push_back(Build(progress, node));
    return rewards;
}

} // namespace Tarvok::Progress
