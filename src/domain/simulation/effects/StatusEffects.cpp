/*
 * Runs effects that act on an entity for a while. A debuff counts its time down and then takes
 * itself off the entity, the flame cone shifts its colliders against the owner's sideways
 * movement, and the view-side effect reports its stop. The cone needs its activation step first,
 * since that sorts the colliders its update walks through.
 */
#include "domain/simulation/effects/StatusEffects.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/collision/BackCollider.h"
#include "domain/simulation/damage/Destroyable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarvok::Battle::BackEnd {

DeBaffEffect::DeBaffEffect(const Json& root)
    : BackComponent(root)
    , _effectDuration(Core::ReadFloat(root, "timer", 0.0f))
    , _timer(_effectDuration)
    , _targetPUID(Core::ReadInt(root, "targetPUID", 0)) {}

void DeBaffEffect::Update() {
    if (_timer > 0.0f) {
        _timer -= BackLevel().CurrentInterval.DeltaTime;
        // The step that uses up the time still returns here; removal follows on the next update,
        // so a Restart in between keeps the effect alive.
        return;
    }
    // Gone for good: the view drops it, and it leaves the entity's update.
    LevelBackend& level = BackLevel();
    level.ComponentRemove(OwnerEntity(), Owner()->Puid, Puid());
    Deactivate();
    Remove();
    // Unregistering comes last because the steps before it still reach the level and the entity
    // through the owner.
    OwnerEntity().UnRegisterComponent(this);
}

void FlamingEffect::CustomActivationActions() {
    _destr = OwnerEntity().GetComponentByPUID<Destroyable>(_targetPUID);
}

FlameConeEffect::FlameConeEffect(const Json& root)
    : EnemyHitTrigger(root)
    , _maxHdeviation(Core::ReadFloat(root, "mDeviation", 0.0f)) {}

void FlameConeEffect::CustomActivationActions() {
    EnemyHitTrigger::CustomActivationActions();
    _sortedColliders = _colliders;
    // The index in this order sets how far a collider may sway.
    std::stable_sort(_sortedColliders.begin(), _sortedColliders.end(),
                     [](BackCollider* a, BackCollider* b) { return a->Offset.z < b->Offset.z; });
    _lastOwnerX = Owner()->WorldPosition().x;
}

void FlameConeEffect::Update() {
    EnemyHitTrigger::Update();
    const float x = Owner()->WorldPosition().x;
    const float move = _lastOwnerX - x;
    const float v = std::fabs(move) > 1e-5f ? (move > 0.0f ? 1.0f : -1.0f) : 0.0f;
    const float m = _maxHdeviation;
    const float n = static_cast<float>(_sortedColliders.size());
    const float dt = BackLevel().CurrentInterval.DeltaTime;
    for (size_t i = 0; i < _sortedColliders.size(); ++i) {
        BackCollider& c = *_sortedColliders[i];
        // The bound grows with the index: a deviation of 3 over three colliders gives 1, 2 and 3,
        // which bends the cone.
        const float bound = m / n * static_cast<float>(i + 1);
        float offsetX = c.Offset.x;
        if (std::fabs(v * m * dt) > std::numeric_limits<float>::min()) {
            offsetX += v * m * dt;
        } else {
            // When the owner holds still, the offset shrinks toward the centre: with deviation 2
            // and a step of 0.1 it loses a fifth.
            offsetX -= m * dt * offsetX;
        }
        c.Offset.x = std::clamp(offsetX, -bound, bound);
    }
    _lastOwnerX = x;
}

void ServerControlledEffect::CustomDeactivationActions() {
    BackLevel().RegisterComponentEvent(*this, Core::ComponentEvents::kEffectStop);
}

} // namespace Tarvok::Battle::BackEnd
