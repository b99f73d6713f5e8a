/*
 * Builds one reward from a packaged configuration asset: the text is loaded by path, read as a
 * reward prefab against the game's items, ships and crates, and turned into a reward.
 */
#include "progress/economy/RewardTemplates.h"

#include "engine/assets/TextAsset.h"
#include "framework/common/Utillities.h"
#include "progress/economy/Reward.h"
#include "progress/economy/RewardPrefab.h"
#include "progress/root/ConfigFile.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::Progress {

core::Ref<Reward> RewardTemplates::Create(const GameProgress& progress, std::string_view path) {
    // An asset that does not load gives nullopt, which leaves the absence for LoadConfig to deal
    // with.
    const ConfigSource packaged = [](std::string_view asset) -> std::optional<std::string> {
        auto text = Nimbra::Common::Utillities::LoadResource<engine::TextAsset>(asset);
        if (!text) return std::nullopt;
        return std::string(text->Text());
    };
    const ConfigNode node(std::string(path), "", LoadConfig(packaged, path));
    const ProgressSetup& setup = progress.Setup();
    const RewardPrefabContext context{*setup.items, setup.ships.Get(), setup.crates.Get()};
    return ReadRewardPrefab(node, context)->CreateReward();
}

} // namespace Tarvok::Progress
