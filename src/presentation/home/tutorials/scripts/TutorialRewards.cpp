/*
 * Turns short gift names into asset paths and leaves reading and building to RewardTemplates.
 * "FirstCrate", for example, becomes "config/CustomRewards/Tutorial/FirstCrate".
 */
#include "presentation/home/tutorials/scripts/TutorialRewards.h"

#include "domain/progress/economy/Reward.h"
#include "domain/progress/economy/RewardTemplates.h"

namespace Tarvok::GUI::Tutorial {

core::Ref<Progress::Reward> TutorialRewards::Create(const Progress::GameProgress& progress,
                                                    std::string_view name) {
    return Progress::RewardTemplates::Create(progress, kFolder + std::string(name));
}

std::vector<core::Ref<Progress::Reward>> TutorialRewards::CreateAll(const Progress::GameProgress& progress,
                                                                    std::string_view name) {
    return Progress::RewardTemplates::CreateAll(progress, kFolder + std::string(name));
}

// Goes through CreateAll for each name, so templates holding several rewards are accepted here. If
// the first name gives two rewards and the second gives one, the result is a flat list of three.
// An exception from any name abandons the whole list, so a caller never gets part of a gift.
std::vector<core::Ref<Progress::Reward>>
TutorialRewards::Create(const Progress::GameProgress& progress,
                        std::initializer_list<std::string_view> names) {
    std::vector<core::Ref<Progress::Reward>> rewards;
    for (std::string_view name : names)
        for (core::Ref<Progress::Reward>& reward : CreateAll(progress, name))
            rewards.push_back(std::move(reward));
    return rewards;
}

} // namespace Tarvok::GUI::Tutorial
