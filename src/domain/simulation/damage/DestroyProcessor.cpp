/*
 * Reacts to the destruction of a watched destroyable by subscribing to its OnDestroyed signal,
 * either in the constructor or when a template's links are resolved. One reaction drops a booster
 * pickup, the other damages enemies around the wreck and reports the burst as a component event.
 */
#include "domain/simulation/damage/DestroyProcessor.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/damage/Destroyable.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/pickups/BackPickupManager.h"
#include "domain/simulation/pickups/RewardGenerators.h"

#include <cmath>

namespace Tarvok::Battle::BackEnd {

DestroyProcessor::DestroyProcessor(Destroyable& target, int32_t puid)
    : BackComponent(puid)
    , _target(&target) {
    target.OnDestroyed.Connect([this] { TargetDestroed(*_target); }, this);
}

void DestroyProcessor::CustomLinkProcess(const Json&) {
    // A processor built with a target is already connected; connecting again would run its
    // reaction twice.
    if (_target) return;
    Destroyable* watched = Owner()->GetComponent<Destroyable>();
    if (!watched) watched = OwnerEntity().GetComponent<Destroyable>();
    if (!watched) return;
    _target = watched;
    watched->OnDestroyed.Connect([this] { TargetDestroed(*_target); }, this);
}

void DestroyProcessor_SpawnBooster::TargetDestroed(Destroyable&) {
    // A processor built from a template has no generator and drops nothing. The check comes first,
    // so no reward is drawn from the list in vain.
    if (!_rewardGenerator) return;
    Core::FastRandom random;
    random.SetByTicks();
    // The upper bound is excluded, so the tier is 1, 2 or 3.
    const int32_t tier = random.Range(1, 4);
    const BoosterType type = _rewardGenerator->GetNextReward();
    BackPickupManager& pickups = BackLevel().PickupsManager();
    pickups.AddPickup(std::make_unique<BoosterBack>(type, static_cast<Core::PickupTier>(tier)),
                      Owner()->WorldPosition());
}

DestroyProcessorShockwave::DestroyProcessorShockwave(const Json& root)
    : DestroyProcessor(root)
    , _damageAtRadius(Core::ReadSpline(root, "damageAtRadius"))
    , _explRaidus(Core::ReadFloat(root, "explRaidus", 0.0f))
    , _explDamage(Core::ReadFloat(root, "explDamage", 0.0f)) {
    _affectedEnemies.reserve(30);
}

void DestroyProcessorShockwave::TargetDestroed(Destroyable& target) {
    LevelBackend& level = BackLevel();
    const core::Vec3 centre = target.Owner()->WorldPosition();
    level.Collision().FindTargetsInRange(core::Vec2(centre.x, centre.z), _explRaidus, _affectedEnemies);
    for (DestroyableEnemy* enemy : _affectedEnemies) {
        // The search takes x and z, but this distance includes height, so k can exceed 1 for an
        // enemy well above or below the centre.
        const float d = glm::length(enemy->Owner()->WorldPosition() - centre);
        const float k = _explRaidus > 0.0f ? d / _explRaidus : 0.0f;
        // The curve is read at the fraction of the radius and the product loses its decimals: a
        // curve value of 0.5 with 25 damage gives 12.
        const float damage = std::trunc(_damageAtRadius.Evaluate(k) * _explDamage);
        // Converting a NaN or an infinity to an integer is undefined, so such damage becomes 0.
        enemy->Hit(std::isfinite(damage) ? static_cast<int32_t>(damage) : 0, nullptr);
    }
    level.RegisterComponentEvent(*this, Core::ComponentEvents::kShockwave);
}

} // namespace Tarvok::Battle::BackEnd
