#pragma once
// A pickup of the simulation: it flies out from where it spawned, drifts toward the
// player's plane under the manager's magnet force, is flown in for a moment and then
// applies its effect to the plane that took it: stars, a booster or a reward.
#include "domain/simulation/core/Pickup.h"
#include "domain/simulation/pickups/RewardGenerators.h"

namespace Tarvok::Battle::BackEnd {

class BackPickupManager;
class PlayerPlane;

class BackPickup : public Core::Pickup {
public:
    using Pickup::Pickup;
    void SetManager(BackPickupManager* manager) { _manager = manager; }
    void SetSpawnPosition(core::Vec2 p);
    virtual core::Ref<Model::Reward> RewardOf() const { return {}; }

protected:
    void UpdateAction() override;
    void RemoveAction() override;
    void SetPhase(Core::PickupPhase phase) override;
    virtual void ConsumeAction(PlayerPlane& consumer) = 0;

    BackPickupManager* _manager = nullptr;
    float _phaseProgress = 0.0f;
    core::Vec2 _spawnPosition{0.0f};
    core::Vec2 _spawnDirection{0.0f};
    PlayerPlane* _consumer = nullptr;
};

class CoinBack : public BackPickup {
public:
    CoinBack(Core::PickupTier tier, int32_t count)
        : BackPickup(Core::PickupType::Coin, tier)
        , _count(count) {}
    int32_t Count() const { return _count; }

protected:
    void ConsumeAction(PlayerPlane& consumer) override;

private:
    int32_t _count;
};

class BoosterBack : public BackPickup {
public:
    BoosterBack(BoosterType type, Core::PickupTier tier)
        : BackPickup(Core::PickupType::Booster, tier)
        , Booster(type) {}
    uint8_t PackedParam() const override { return Core::PackBoosterParam(Booster, Tier); }
    BoosterType Booster;

protected:
    void ConsumeAction(PlayerPlane& consumer) override;
};

class RewardPickupBack : public BackPickup {
public:
    explicit RewardPickupBack(core::Ref<Model::Reward> reward)
        : BackPickup(Core::PickupType::Reward, Core::PickupTier::Low)
        , _reward(std::move(reward)) {}
    uint8_t PackedParam() const override { return 1; }
    core::Ref<Model::Reward> RewardOf() const override { return _reward; }

protected:
    void ConsumeAction(PlayerPlane& consumer) override;

private:
    core::Ref<Model::Reward> _reward;
};

} // namespace Tarvok::Battle::BackEnd
