/*
 * Carries out the commands that act on objects and enemies. The position change resolves its
 * target at link time, then subscribes to the level's update and steps until its time is up; the
 * explosion does all its work in one Execute call.
 */
#include "domain/simulation/commands/MoreCommands.h"

#include "core/math/Scalar.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/core/JsonRead.h"
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/operations/Operations.h"

namespace Tarvok::Battle::BackEnd {

EffectChangeLocalPosition::EffectChangeLocalPosition(const core::Json& map)
    : _newPosition(Core::ReadVec3(map, "newPosition"))
    , _changeTime(Core::ReadFloat(map, "changeTime", 0.0f))
    , _changeCurve(Core::ReadSpline(map, "changeCurve"))
    , targetPUID(Core::ReadInt(map, "target", 0)) {}

void EffectChangeLocalPosition::ProccessLinks(EntityBack& ownerEntity) {
    // A negative target means no object, and Execute then returns at once.
    _targetObject = targetPUID >= 0 ? ownerEntity.GetObjectByPUID(targetPUID) : nullptr;
}

// Executing again during a move restarts it from where the object now stands. The existing
// subscription is kept, since a second one would step the timer twice per update.
void EffectChangeLocalPosition::Execute(BackComponent& sender) {
    if (!_targetObject) return;
    _level = &sender.BackLevel();
    // The stepping ends with this command, which may go before the level.
    if (!_active) _subscription = _level->OnLevelUpdate.Connect([this] { Step(); }, &anchor_);
    _active = true;
    _timer = 0.0f;
    _startPos = _targetObject->LocalPosition;
}

void EffectChangeLocalPosition::Step() {
    // This check also keeps a change time of zero from reaching the division.
    if (_timer < _changeTime) {
        // The clamp keeps the object between start and goal even if the curve overshoots. From x 2
        // to x 10, a k of 0.25 gives 4.
        const float k = core::Clamp01(_changeCurve.Evaluate(_timer / _changeTime));
        _targetObject->SetLocalPosition(_startPos + (_newPosition - _startPos) * k);
        _timer += _level->CurrentInterval.DeltaTime;
        if (_timer < _changeTime) return;
    }
    _active = false;
    _level->OnLevelUpdate.Disconnect(_subscription);
}

EffectStopMotion::EffectStopMotion(const core::Json& map)
    : targetPUID(Core::ReadInt(map, "target", 0)) {}

void EffectStopMotion::ProccessLinks(EntityBack& ownerEntity) {
    _targetObject = targetPUID >= 0 ? ownerEntity.GetObjectByPUID(targetPUID) : nullptr;
}

void EffectStopMotion::Execute(BackComponent&) { StopMotionOn(_targetObject); }

EffectVolumeExplosion::EffectVolumeExplosion(const core::Json& map)
    : _explRaidus(Core::ReadFloat(map, "explRaidus", 0.0f))
    , _explDamage(Core::ReadFloat(map, "explDamage", 0.0f)) {
    // Room for 30 enemies up front, so the list needn't grow for smaller blasts.
    _affectedEnemies.reserve(30);
}

void EffectVolumeExplosion::Execute(BackComponent& sender) {
    LevelBackend& level = sender.BackLevel();
    const core::Vec3 at = sender.Owner()->WorldPosition();
    // The battle plane is x and z, so height plays no part in who is hit.
    level.Collision().FindTargetsInRange(core::Vec2(at.x, at.z), _explRaidus, _affectedEnemies);
    // The fraction is cut off: 12.9 deals 12.
    const int32_t damage = static_cast<int32_t>(_explDamage);
    for (DestroyableEnemy* enemy : _affectedEnemies)
        enemy->HitFrom(damage, -1);
    level.RegisterComponentEvent(sender, Core::ComponentEvents::kEffectBurst, Core::EventPayload(_syncData));
}

} // namespace Tarvok::Battle::BackEnd
