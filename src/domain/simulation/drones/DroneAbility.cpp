/*
 * Counts a cool-down down and, when called for a hit on the plane, either reports the time still
 * left or strikes the enemies in reach. Both outcomes raise the same event: it carries a positive
 * cool-down when the drone is not ready and zero or less when it struck. The bay must have set the
 * range, power, boss share and cool-down first, as they all start at zero.
 */
#include "domain/simulation/drones/DroneAbility.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/entities/EntityKinds.h"

#include <cmath>

namespace Tarvok::Battle::BackEnd {

DroneAbilityRetall::DroneAbilityRetall(const Json& root)
    : DroneAbility(root) {
    _affectedEnemies.reserve(30);
}

void DroneAbilityRetall::Update() { _timer -= BackLevel().CurrentInterval.DeltaTime; }

void DroneAbilityRetall::FindTargetsInRange(core::Vec2 position) {
    CollisionManager& collision = BackLevel().Collision();
    // A radius of zero or less selects every enemy in the collision world, wherever it stands.
    if (_radius > 0.0f) {
        collision.FindTargetsInRange(position, _radius, _affectedEnemies);
    } else {
        _affectedEnemies.assign(collision.Enemies().begin(), collision.Enemies().end());
    }
}

void DroneAbilityRetall::ActivateAbility(Shot*) {
    LevelBackend& level = BackLevel();
    _syncData.Cooldown = _timer;
    if (_timer > 0.0f) {
        level.RegisterComponentEvent(*this, Core::ComponentEvents::kAbilityTriggered,
                                     Core::EventPayload(Core::DroneAbilityData{_syncData.Radius, _timer}));
        return;
    }
    const core::Vec3 at = Owner()->WorldPosition();
    FindTargetsInRange(core::Vec2(at.x, at.z));
    // A strike may kill: the list is ours, so the collision world may change meanwhile.
    for (DestroyableEnemy* enemy : _affectedEnemies) {
        if (!enemy) continue;
        float amount = static_cast<float>(enemy->MaxHP);
        if (enemy->HeavyArmored) amount = _damage * static_cast<float>(enemy->MaxHP);
        // The boss case comes last and replaces the others. With MaxHP 200, a plain enemy takes
        // 200 and an armoured one at power 0.25 takes 50, while a boss with Hp 400 at share 0.25
        // takes 100.
        if (enemy->OwnerEntity().Flags & EntityFlags::Boss)
            amount = _bossAffect * static_cast<float>(enemy->Hp);
        const float whole = std::trunc(amount);
        // An infinite or NaN amount has no defined integer conversion, so it becomes 0.
        enemy->Hit(std::isfinite(whole) ? static_cast<int32_t>(whole) : 0, nullptr);
    }
    _syncData.Radius = _radius;
    level.RegisterComponentEvent(*this, Core::ComponentEvents::kAbilityTriggered,
                                 Core::EventPayload(Core::DroneAbilityData{_radius, _syncData.Cooldown}));
    _timer = _coolDown;
}

} // namespace Tarvok::Battle::BackEnd
