/*
 * Builds tutorial rewards by loading a named template from the package and creating the reward
 * from it, one at a time or for a list of names.
 */
#include "home/tutorials/scripts/TutorialRewards.h"

#include "engine/assets/TextAsset.h"
#include "framework/common/Utillities.h"
#include "progress/economy/Reward.h"
#include "progress/economy/RewardPrefab.h"
#include "progress/root/ConfigFile.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::GUI::Tutorial {

core::Ref<Progress::Reward> TutorialRewards::Create(const Progress::GameProgress& progress,
                                                    std::string_view name) {
    const std::string path = kFolder + std::string(name);
    const Progress::ConfigSource packaged = [](std::string_view asset) -> std::optional<std::string> {
        auto text = Nimbra::Common::Utillities::LoadResource<engine::TextAsset>(asset);
        // A missing asset is reported as no value, which keeps it distinct from a file that exists
        // but is empty.
        if (!text) return std::nullopt;
        return std::string(text->Text());
    };
    const Progress::ConfigNode node(path, "", Progress::LoadConfig(packaged, path));
    const Progress::ProgressSetup& setup = progress.Setup();
    // The item catalogue is dereferenced here and must be present, whereas ships and crates are
    // handed on as pointers.
    const Progress::RewardPrefabContext context{*setup.items, setup.ships.Get(), setup.crates.Get()};
    return Progress::ReadRewardPrefab(node, context)->CreateReward();
}

std::vector<core::Ref<Progress::Reward>>
TutorialRewards::Create(const Progress::GameProgress& progress,
                        std::initializer_list<std::string_view> names) {
    // Rewards follow the order of the names, and a repeated name is read again. If one template
    // throws, the rewards already made are released and none are returned.
    std::vector<core::Ref<Progress::Reward>> rewards;
    for (std::string_view name : names)
        rewards.push_back(Create(progress, name));
    return rewards;
}

} // namespace Tarvok::GUI::Tutorial
