/*
 * Turns an object about the vertical axis toward a target by a limited amount per frame. Update
 * lets the subclass pick or keep _targetObject in CheckTarget, then steers toward it or, without
 * one, calls ReturnToCenter. Both ways of turning change _angle, an offset from the yaw taken at
 * start, so the start action has to run before the first Update.
 */
#include "domain/simulation/motion/TargetTracking.h"

#include "core/math/Rotation.h"
#include "core/math/Vector.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/player/PlayerDataBack.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::Battle::BackEnd {

TargetTracking::TargetTracking(const Json& root)
    : Tweener(root)
    , _angleConstraint(Core::ReadInt(root, "_const", 0) != 0)
    , _angularSpeed(Core::ReadFloat(root, "_aSpd", 0.0f))
    , _range(Core::ReadFloat(root, "_range", -1.0f))
    , _deflect(Core::ReadInt(root, "_deflect", 0) != 0)
    , _bulletSpeed(Core::ReadFloat(root, "_bSpd", 0.0f)) {
    // The limits bound the offset from the starting yaw; std::clamp needs _conMin not to exceed
    // _conMax.
    if (_angleConstraint) {
        _minAngle = Core::ReadFloat(root, "_conMin", 0.0f);
        _maxAngle = Core::ReadFloat(root, "_conMax", 0.0f);
    }
}

void TargetTracking::CustomStartAction() {
    Tweener::CustomStartAction();
    _startAngle = core::ToEuler(Owner()->LocalRotation).y;
}

float TargetTracking::Step() const {
    return _angularSpeed * BackLevel().CurrentInterval.DeltaTime /
           static_cast<float>(STABILISATION_ITERATIONS);
}

void TargetTracking::SetYaw() { Owner()->SetRotation(core::Euler(0.0f, _startAngle + _angle, 0.0f)); }

// The flight time depends on where the target will be, which depends on the flight time, so the
// loop refines a guess. From z 0 to a target at z 20, with a scrolling speed of 1 and a bullet
// speed of 20, it goes 1, 1.5, 1.75 and on toward 2, where both reach z 40.
core::Vec3 TargetTracking::DirectionToTarget() {
    const BackCamera& camera = BackLevel().Camera();
    const core::Vec3 o = camera.ProjectPoint(Owner()->WorldPosition());
    const core::Vec3 t = camera.ProjectPoint(_targetObject->WorldPosition());
    if (!_deflect || _bulletSpeed <= 0.0f) return core::Normalized(t - o);
    const float s = BackLevel().ScrollingSpeed;
    float time = core::Magnitude(t - o) / _bulletSpeed;
    core::Vec3 v = o - t;
    for (int i = 0; i < 5; ++i) {
        v = o - (t + core::Vec3(0.0f, 0.0f, 10.0f * s * time));
        const float g = time - core::Magnitude(v) / _bulletSpeed;
        if (std::fabs(g) < 0.005f) break;
        time -= g;
    }
    return core::Normalized(-v);
}

void TargetTracking::Update() {
    CheckTarget();
    if (!_targetObject) {
        ReturnToCenter();
        return;
    }
    const core::Vec3 direction = DirectionToTarget();
    const float a = Step();
    // The rotation is read again after each small step, so the turn settles near the target
    // instead of swinging past it by a whole frame's turn. The 0.005 band stops jitter once
    // aligned.
    for (int i = 0; i < STABILISATION_ITERATIONS; ++i) {
        const core::Vec3 r = core::Rotate(Owner()->WorldRotation(), core::kVecRight);
        const float b = direction.x * r.x + direction.z * r.z;
        if (b > 0.005f) _angle += a;
        if (b < -0.005f) _angle -= a;
        if (_angleConstraint) _angle = std::clamp(_angle, _minAngle, _maxAngle);
        SetYaw();
    }
}

void PlayerTracking::CheckTarget() {
    if (_targetObject) return;
    LevelBackend& level = BackLevel();
    const core::Vec3 at = level.Camera().ProjectPoint(Owner()->WorldPosition());
    _targetObject = level.FindPlayerAsTarget(at, core::kVecForward, 1.0f);
    if (!_targetObject && !level.Players().empty())
        _targetObject = level.Players()[0]->PlaneEntity->RootObject();
}

EnemyTracking::EnemyTracking(const Json& root)
    : TargetTracking(root) {
    _potentialEnemies.reserve(30);
}

// The search uses the projected position, but the nearest candidate is chosen by world distance;
// an empty search gives null.
BackendObject* EnemyTracking::TargetInRange() {
    LevelBackend& level = BackLevel();
    const core::Vec3 at = level.Camera().ProjectPoint(Owner()->WorldPosition());
    level.Collision().FindTargetsInRange(core::Vec2(at.x, at.z), _range, _potentialEnemies);
    BackendObject* best = nullptr;
    float bestDistance = 10000000.0f;
    const core::Vec3 own = Owner()->WorldPosition();
    for (DestroyableEnemy* enemy : _potentialEnemies) {
        const float d = core::SqrMagnitude(enemy->Owner()->WorldPosition() - own);
        if (d < bestDistance) {
            bestDistance = d;
            best = enemy->Owner();
        }
    }
    return best;
}

void EnemyTracking::CheckTarget() {
    const bool active = _targetObject && _targetObject->Activated;
    if (active) {
        // An active target stays even if another comes nearer. At range 5 it is replaced beyond a
        // squared distance of 25.
        if (_range > 0.0f &&
            core::SqrMagnitude(_targetObject->WorldPosition() - Owner()->WorldPosition()) > _range * _range) {
            _targetObject = TargetInRange();
        }
        return;
    }
    if (_range <= 0.0f) {
        LevelBackend& level = BackLevel();
        _targetObject = level.FindEnemyAsTarget(level.Camera().ProjectPoint(Owner()->WorldPosition()));
    } else {
        _targetObject = TargetInRange();
    }
}

// Same test as in Update with a direction of (0, 0, 1): the object turns to face along world z,
// not back to its starting yaw.
void EnemyTracking::ReturnToCenter() {
    const float a = Step();
    for (int i = 0; i < STABILISATION_ITERATIONS; ++i) {
        const float b = core::Rotate(Owner()->WorldRotation(), core::kVecRight).z;
        if (b > 0.005f) _angle += a;
        if (b < -0.005f) _angle -= a;
        SetYaw();
    }
}

} // namespace Tarvok::Battle::BackEnd
