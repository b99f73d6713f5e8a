#pragma once
// Where shown rewards came from: the chest model the reward window opens first and,
// for rewards out of a crate, the crate, whose picture counts the cards left.
#include "core/Ref.h"
#include "domain/progress/economy/Chest.h"

#include <string>

namespace Tarvok::GUI::Components {

struct RewardSource {
    std::string modelPath = Progress::CustomChestData::kHiddenModel;
    core::Ref<Progress::Chest> crate;

    // Rewards that come from no crate: the hidden chest.
    static RewardSource Hidden() { return {}; }
    static RewardSource Model(std::string path) { return {std::move(path), nullptr}; }
    static RewardSource FromCrate(core::Ref<Progress::Chest> chest);
};

} // namespace Tarvok::GUI::Components
