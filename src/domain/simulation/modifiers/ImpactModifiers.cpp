/*
 * Applies effects to the enemies at or around a hit. The stun and the fire override OnHitHandler
 * and ignore the shot, so they also work for hits reported without one; the blast goes through the
 * base handler and needs a shot. The fire modifier also listens to a hit trigger on its entity,
 * whose OnStay restarts burning effects while the modifier is active.
 */
#include "domain/simulation/modifiers/ImpactModifiers.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/effects/StatusEffects.h"
#include "domain/simulation/entities/EntityKinds.h"
#include "domain/simulation/motion/Tweener.h"
#include "domain/simulation/shots/Shot.h"
#include "domain/simulation/shots/ShotEmitter.h"
#include "domain/simulation/triggers/Trigger.h"

#include <cmath>

namespace Tarvok::Battle::BackEnd {

StunShotModifier::StunShotModifier(const Json& root)
    : ShotModifier(root)
    , _stunTimer(Core::ReadFloat(root, "stunTimer", 0.0f))
    , _stunChance(Core::ReadFloat(root, "stunChance", 0.0f)) {}

void StunShotModifier::OnHitHandler(Shot*, Destroyable& destr) {
    // The strict comparison means a chance of 0 cannot stun, even on a draw of 0.
    if (!(_stunChance > BackLevel().SpreadRandom().Value01())) return;
    // Goes through the components of the hit object itself, not its children, and sets the timer
    // on each tweener found there.
    for (const auto& component : destr.Owner()->Components())
        if (auto* tweener = dynamic_cast<Tweener*>(component.Get()))
            tweener->SetReactivationTimer(_stunTimer);
    BackLevel().RegisterComponentEvent(*this, Core::ComponentEvents::kEffectBurst);
}

VolumeExplosionShotModifier::VolumeExplosionShotModifier(const Json& root)
    : ShotModifier(root)
    , _damageAtRadius(Core::ReadSpline(root, "damageAtRadius"))
    , _explRaidus(Core::ReadFloat(root, "explRaidus", 0.0f))
    , _explDamage(Core::ReadFloat(root, "explDamage", 0.0f)) {
    _affectedEnemies.reserve(30);
}

ShotModifier::ShotParams VolumeExplosionShotModifier::OtputShotParams(const Shot& shot) {
    return {shot.Position, core::Vec3(0.0f)};
}

void VolumeExplosionShotModifier::GenerateNewShot(Shot& shot, const ShotParams& params) {
    const core::Vec2 pos = params.Position;
    BackLevel().Collision().FindTargetsInRange(pos, _explRaidus, _affectedEnemies);
    // The hit point is a plane vector, so its y becomes world z. The height comes from the
    // modifier's own object, which means a height difference to an enemy adds to the distance.
    const core::Vec3 centre(pos.x, Owner()->WorldPosition().y, pos.y);
    for (DestroyableEnemy* enemy : _affectedEnemies) {
        const float d = glm::length(enemy->Owner()->WorldPosition() - centre);
        // Distance as a share of the radius is the spline's input. At distance 5 of radius 10, k
        // is 0.5; if the spline gives 0.45 there, an _explDamage of 25 yields 11.25, cut to 11. A
        // zero radius uses k = 0 rather than dividing by zero.
        const float k = _explRaidus > 0.0f ? d / _explRaidus : 0.0f;
        const float damage = std::trunc(_damageAtRadius.Evaluate(k) * _explDamage);
        // Converting a NaN or infinite float to an integer is undefined, so such a result becomes
        // 0 damage.
        enemy->Hit(std::isfinite(damage) ? static_cast<int32_t>(damage) : 0, &shot);
    }
    _syncData = Core::ShotPos{shot.SpawnData.Id, shot.Position};
    BackLevel().RegisterComponentEvent(*this, Core::ComponentEvents::kEffectBurst,
                                       Core::EventPayload(_syncData));
}

// Here _affectedEnemies is the number of random picks per hit, while _nearestEnemies and
// _selectedEnemies are the working lists.
IncendiaryShotModifier::IncendiaryShotModifier(const Json& root)
    : ShotModifier(root)
    , _addedComponentType(Core::ReadInt(root, "addedComp", 0))
    , _effectDuration(Core::ReadFloat(root, "effectDuration", 0.0f))
    , _effectRange(Core::ReadFloat(root, "effectRange", 10.0f))
    , _affectedEnemies(Core::ReadInt(root, "affectedEnemies", 2)) {
    _nearestEnemies.reserve(10);
}

void IncendiaryShotModifier::CustomActivationActions() {
    ShotModifier::CustomActivationActions();
    // Takes the first hit trigger of the entity and stops. Checking the component type first is
    // what makes the static_cast valid. Passing this as the connection's owner lets
    // CustomDeactivationActions remove the handler, which captures a raw pointer to this modifier.
    for (BackComponent* component : OwnerEntity().Components()) {
        if (component->GetComponentType() != ComponentType::Trigger_HitEnemy) continue;
        auto* trigger = static_cast<EnemyHitTrigger*>(component);
        trigger->SetEmitter(GetInputEmitter(0));
        trigger->OnStay.Connect([this](Destroyable& destr) { EffectUpdate(destr); }, this);
        _trigger = trigger;
        break;
    }
}

void IncendiaryShotModifier::CustomDeactivationActions() {
    ShotModifier::CustomDeactivationActions();
    if (auto* trigger = static_cast<EnemyHitTrigger*>(_trigger)) trigger->OnStay.DisconnectOwner(this);
    _trigger = nullptr;
}

// Finds nothing until _componentType is known. A component must both have that type and be
// restartable, so callers can cast the result to IRestartable; a null result casts to null.
BackComponent* IncendiaryShotModifier::FindEffect(const EntityBack& entity) const {
    if (!_componentType) return nullptr;
    for (BackComponent* component : entity.Components())
        if (component->GetComponentType() == *_componentType && dynamic_cast<IRestartable*>(component))
            return component;
    return nullptr;
}

void IncendiaryShotModifier::EffectUpdate(Destroyable& destr) {
    if (auto* effect = dynamic_cast<IRestartable*>(FindEffect(destr.OwnerEntity()))) effect->Restart();
}

void IncendiaryShotModifier::OnHitHandler(Shot*, Destroyable& destr) {
    // A hit on a boss ends here, so its neighbours do not catch fire from it either.
    if (destr.OwnerEntity().Flags & EntityFlags::Boss) return;
    const core::Vec3 at = destr.Owner()->WorldPosition();
    BackLevel().Collision().FindTargetsInRange(core::Vec2(at.x, at.z), _effectRange, _nearestEnemies);
    _selectedEnemies.clear();
    // Once the effect type is known, enemies that already burn get their effect restarted and the
    // others become candidates. On the first hit the type is still unknown, so no candidates are
    // collected and the branch below covers all enemies in range.
    if (_componentType) {
        for (DestroyableEnemy* enemy : _nearestEnemies) {
            if (auto* effect = dynamic_cast<IRestartable*>(FindEffect(enemy->OwnerEntity())))
                effect->Restart();
            else
                _selectedEnemies.push_back(enemy);
        }
    } else {
        _componentType = FlamingEffect::kType;
    }
    if (_selectedEnemies.size() >= 3) {
        core::Random& random = BackLevel().SpreadRandom();
        for (int32_t i = 0; i < _affectedEnemies; ++i) {
            DestroyableEnemy* enemy = _selectedEnemies[static_cast<size_t>(
                random.Range(0, static_cast<int>(_selectedEnemies.size())))];
            ApplyEffectToDestroyable(enemy->OwnerEntity(), *enemy);
        }
    } else {
        for (DestroyableEnemy* enemy : _nearestEnemies)
            ApplyEffectToDestroyable(enemy->OwnerEntity(), *enemy);
    }
}

void IncendiaryShotModifier::ApplyEffectToDestroyable(EntityBack& entity, Destroyable& destr) {
    Json map = Json::NewObject();
    map.Set("_type", _addedComponentType);
    // Goes one above the entity's highest PUID so that the new component's id does not collide: a
    // highest PUID of 17 gives 18.
    map.Set("_puid", entity.MaxComponentPUID() + 1);
    map.Set("targetPUID", destr.Puid());
    map.Set("timer", static_cast<double>(_effectDuration));
    core::Ref<BackComponent> component = BackComponent::Parse(map);
    // Records the type of the component really built, which replaces the one assumed on the first
    // hit and is what FindEffect searches for later.
    _componentType = component->GetComponentType();
    destr.Owner()->AddComponent(component);
    BackLevel().ComponentAdd(*component);
}

} // namespace Tarvok::Battle::BackEnd
