#pragma once
// The rewards of an authored level: the random pools its crates and kills draw from
// and the rewards of a win at each difficulty, written in the form of a level file's
// "randomData" and "winReward" maps.
#include "domain/progress/economy/ChestConfig.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/items/ItemID.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Nimbra::DataProcess {
class JSON_Writer;
}

namespace Tarvok::Battle::Authoring {

// One list of reward templates per difficulty.
class WinReward {
public:
    using Rewards = std::vector<core::Ref<Progress::RewardPrefab>>;

    // {"easy": [...], "medium": [...], "hard": [...], "nmare": [...]}: each template
    // written as the reward it creates.
    void Write(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name) const;

    Rewards _easyRewards, _mediumRewards, _hardRewards, _nightmareRewards;
};

// A weighted resource: {"res": id, "weight": w}.
class ResourceRaw {
public:
    void Write(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name) const;

    Progress::ResourceID _resource = Progress::ResourceID::Condensator;
    float _weight = 0.0f;
};

class RewardsConfig : public engine::ComponentOf<RewardsConfig> {
public:
    // Four tiers, written as the "t1" to "t4" pools of "randomData".
    Progress::RewardTierDestribution _randomRewardsData;
    WinReward _winRewards;
};

} // namespace Tarvok::Battle::Authoring
