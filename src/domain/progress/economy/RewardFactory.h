#pragma once
// The battle's way to read the rewards written into a level, without knowing their
// kinds: it hands each reward object over and keeps the handle it gets back.
#include "domain/model/Reward.h"
#include "domain/progress/economy/Reward.h"

namespace Tarvok::Progress {

class RewardFactory final : public Model::IRewardFactory {
public:
    explicit RewardFactory(RewardLookup lookup)
        : lookup_(lookup) {}
    // Throws for an unknown type or crate, like Reward::Create. Each reward is made for
    // the player, so its amount is drawn here and the results show what is granted.
    core::Ref<Model::Reward> Create(const core::Json& data) override {
        return Settled(Reward::Create(data, lookup_));
    }

private:
    RewardLookup lookup_;
};

} // namespace Tarvok::Progress
