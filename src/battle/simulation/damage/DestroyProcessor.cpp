/*
 * Turns the destruction of one object into a follow-up action: the base subscribes to the target's
 * signal and the derived class decides what happens.
 */
#include "battle/simulation/damage/DestroyProcessor.h"

#include "battle/simulation/backend/LevelBackend.h"
#include "battle/simulation/damage/Destroyable.h"
#include "battle/simulation/pickups/BackPickupManager.h"
#include "battle/simulation/pickups/RewardGenerators.h"

namespace Tarvok::Battle::BackEnd {

DestroyProcessor::DestroyProcessor(Destroyable& target, int32_t puid)
    : BackComponent(puid)
    , _target(&target) {
    // The virtual call is made when the signal fires, not here, where the derived part does not
    // exist yet.
    target.OnDestroyed.Connect([this] { TargetDestroed(*_target); }, this);
}

void DestroyProcessor_SpawnBooster::TargetDestroed(Destroyable&) {
    // A processor built from JSON has no generator and drops nothing.
    if (!_rewardGenerator) return;
    Core::FastRandom random;
    random.SetByTicks();
    const int32_t tier = random.Range(1, 4);
    const BoosterType type = _rewardGenerator->GetNextReward();
    BackPickupManager& pickups = BackLevel().PickupsManager();
    // The manager takes ownership of the booster, placed where the owner stands.
    pickups.AddPickup(std::make_unique<BoosterBack>(type, static_cast<Core::PickupTier>(tier)),
                      Owner()->WorldPosition());
}

} // namespace Tarvok::Battle::BackEnd
