#pragma once
// A crate as the game opens it. A draw picks a pool by weight, skipping pools of
// weight 0, then any template of that pool with equal chance.
#include "core/math/Random.h"
#include "domain/progress/economy/ChestConfig.h"
#include "domain/progress/economy/RewardSourceModel.h"

namespace Tarvok::Progress {

class Chest : public core::Object, public IRewardSourceModel {
public:
    explicit Chest(core::Ref<ChestConfig> prefab);

    ChestConfig& Prefab() const { return *prefab_; }
    const RewardTierDestribution& RewardsDestribution() const { return _destribution; }
    std::string Name() const;
    std::string Description() const;
    const std::string& ModelPath() const override { return prefab_->ModelPath(); }
    const LazyIcon& Picture() const { return prefab_->Picture(); }
    int32_t CrateUid() const { return prefab_->Uid(); }
    const std::string& UnifyID() const { return prefab_->UnifyID(); }

    // One reward drawn by weight from the shared random source.
    core::Ref<Reward> GetReward() const;
    // One reward from the pool of a rarity: Common 1, Rare 2, Elite 4.
    core::Ref<Reward> GetReward(ItemRarity fromPool) const;
    // Every reward the crate can give, made once, in pool order.
    const std::vector<core::Ref<Reward>>& Content();

private:
    core::Ref<Reward> FromPool(int pool) const;

    core::Ref<ChestConfig> prefab_;
    RewardTierDestribution _destribution;
    std::vector<core::Ref<Reward>> _content;
    bool contentMade_ = false;
};

} // namespace Tarvok::Progress
