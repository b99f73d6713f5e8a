/*
 * Moves the shots that steer, drift or follow a curve. Each UpdatePosition gets the step in
 * seconds from Shot::Update and writes Position, and homing, drone, curve and flame shots call
 * Remove themselves when their time is up. Homing and drone shots look up a target with FindTarget
 * and turn it into a point on the battle plane with PointOf. Wobbling, attracted and flame shots
 * also prepare state in Init, after the shared part in Shot::Init.
 */
#include "domain/simulation/shots/ShotKinds.h"

#include "core/math/Vector.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/core/Basis2D.h"
#include "domain/simulation/core/JsonRead.h"
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/shots/BackShotManager.h"

#include <cmath>

namespace Tarvok::Battle::BackEnd {

namespace {

// Zero counts as positive, so the result is never 0 and can be used as a factor.
float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
core::Vec2 RotateBy(core::Vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Positive angles turn from x toward y: (1, 0) by a quarter turn gives (0, 1).
    return core::Vec2(v.x * c - v.y * s, v.x * s + v.y * c);
}

// Allied shots look for enemies and enemy shots for the player, both from the
// shot's point on the battle plane.
BackendObject* FindTarget(const Shot& shot, float trackingLimit) {
    LevelBackend& level = shot.Manager->BackLevel();
    // The y of the battle plane becomes z in the world, and world height is held constant.
    const core::Vec3 at(shot.Position.x, 100.0f, shot.Position.y);
    if (shot.SpawnData.type == ShotType::AlliedShot) return level.FindEnemyAsTarget(at);
    return level.FindPlayerAsTarget(at, core::Vec3(shot.Direction().x, 0.0f, shot.Direction().y),
                                    trackingLimit);
}

core::Vec2 PointOf(const Shot& shot, BackendObject& target) {
    const core::Vec3 p = target.WorldPosition();
    // For allied shots the manager projects the target's world position onto the plane; other
    // shots use its x and z directly.
    if (shot.SpawnData.type == ShotType::AlliedShot) return shot.Manager->ProjectPosition(p);
    return core::Vec2(p.x, p.z);
}

} // namespace

BaseHomingShot::BaseHomingShot(BulletControllerType type, const core::Json& root)
    : Shot(type, root)
    , _angleSpeed(Core::ReadFloat(root, "_angleSpeed", 0.0f))
    , _trackingLimit(Core::ReadFloat(root, "_trackingLimit", 0.0f))
    , _lifeTimeLimit(Core::ReadFloat(root, "_lifeTimeLimit", 0.0f)) {}

BackendObject* BaseHomingShot::CheckGetTarget(BackendObject* target) {
    // A target is kept until its entity is no longer activated, so the shot does not switch
    // between candidates on each update.
    if (target && target->OwnerEntity->IsActivated()) return target;
    return FindTarget(*this, _trackingLimit);
}

core::Vec2 BaseHomingShot::TargetPoint(BackendObject& target) const { return PointOf(*this, target); }

core::Vec2 BaseHomingShot::Wander() {
    const core::Vec2 d = _direction;
    float a = 90.0f;
    float s = SignOf(d.x);
    // The next two branches draw a base angle between 45 and 135 degrees. With x at 0.7 or more it
    // stays at exactly 90.
    if (d.x < 0.1f) {
        a = Manager->BackLevel().SpreadRandom().Range(0.0f, 90.0f) + 45.0f;
        s = SignOf(Manager->BackLevel().SpreadRandom().Value01() - 0.5f);
    } else if (std::fabs(d.x) < 0.7f) {
        a = Manager->BackLevel().SpreadRandom().Range(0.0f, 90.0f) + 45.0f;
    }
    const float b = Manager->BackLevel().SpreadRandom().Range(0.0f, 90.0f);
    const float s2 = SignOf(Manager->BackLevel().SpreadRandom().Value01() - 0.5f);
    // The angle is measured from the y axis, which is why x takes the sine. Base 90 with a spread
    // of -30 gives 60 degrees, or about (0.87, 0.5).
    const float theta = (s * a + s2 * b) * 3.1415927f / 180.0f;
    return core::Vec2(std::sin(theta), std::cos(theta));
}

core::Vec2 BaseHomingShot::GetNewDirection(core::Vec2 wanted, float dt) const {
    const core::Vec2 h = core::Normalized(_direction);
    const core::Vec2 g = core::Normalized(wanted);
    const float c = glm::dot(h, g);
    // Both limits are cosines. At 0.995 the target is within about 5.7 degrees and the heading is
    // left alone; a tracking limit of 0.5 ignores targets 60 degrees or more off the heading.
    if (c >= 0.995f || c <= _trackingLimit) return h;
    // The factor 0.0175 converts degrees to radians, so _angleSpeed is in degrees per second. A
    // speed of 180 over 0.016 s at multiplier 1 allows about 0.05 radians.
    const float angleDelta = _angleSpeed * SpawnData.SpeedMultupler * dt * 0.0175f;
    // This is the negated cross product of heading and goal, so zero or less means the goal lies
    // on the counterclockwise side.
    const float f = h.y * g.x - h.x * g.y;
    float turn = f <= 0.0f ? angleDelta : -angleDelta;
    const float between = std::acos(std::clamp(c, -1.0f, 1.0f));
    // The last step is cut to the remaining angle, so the shot does not swing past its goal.
    if (between < angleDelta) turn = f <= 0.0f ? between : -between;
    return core::Normalized(RotateBy(_direction, turn));
}

void BaseHomingShot::UpdatePosition(float dt) {
    // The limit read from JSON is itself the countdown, so a bullet loaded with 0 is removed on
    // its first update.
    if (_lifeTimeLimit <= 0.0f) {
        Remove(false);
        return;
    }
    _target = CheckGetTarget(_target);
    const float deltaPath = dt * SpawnData.SpeedMultupler * StartSpeed;
    // The wanted vector is an offset whose length does not matter, because GetNewDirection
    // normalizes it. Without a target the shot steers toward a new random heading on each update.
    const core::Vec2 wanted = _target ? TargetPoint(*_target) - Position : Wander();
    _direction = GetNewDirection(wanted, dt);
    Position += core::Normalized(_direction) * deltaPath;
    _lifeTimeLimit -= dt;
}

MIRVHeadsShot::MIRVHeadsShot(const core::Json& root)
    : BaseHomingShot(BulletControllerType::Mirv, root)
    , _trackingRange(Core::ReadFloat(root, "_trackingRange", 10.0f)) {
    // The list is reused between searches; the reserve avoids reallocation for up to 30 enemies.
    _potentialEnemies.reserve(30);
}

BackendObject* MIRVHeadsShot::CheckGetTarget(BackendObject* target) {
    if (target && target->OwnerEntity->IsActivated()) return target;
    if (SpawnData.type != ShotType::AlliedShot) return BaseHomingShot::CheckGetTarget(target);
    Manager->BackLevel().Collision().FindTargetsInRange(Position, _trackingRange, _potentialEnemies);
    if (_potentialEnemies.empty()) return nullptr;
    // A random pick lets several heads launched together spread over the enemies in range. The
    // choice then holds while that enemy's entity is activated.
    const int32_t pick =
        Manager->BackLevel().SpreadRandom().Range(0, static_cast<int32_t>(_potentialEnemies.size()));
    return _potentialEnemies[static_cast<size_t>(pick)]->Owner();
}

WobblingShot::WobblingShot(const core::Json& root)
    : Shot(BulletControllerType::Wobbling, root)
    , _amount(Core::ReadFloat(root, "amount", 0.0f)) {}

void WobblingShot::Init(BackShotManager& manager, const ShotInitData& data) {
    // The shared part runs first and stores the spawn data that the flight is computed from.
    Shot::Init(manager, data);
    _randomizer.SetByTicks();
    _wobbleAngle = 0.0f;
}

void WobblingShot::UpdatePosition(float dt) {
    _changeDirectionDelay -= dt;
    if (_changeDirectionDelay <= 0.0f) {
        // Adding 0.1 instead of assigning it keeps the overshoot, so a delay of -0.004 becomes
        // 0.096 and changes keep an average pace of ten per second.
        _changeDirectionDelay += 0.1f;
        _wobbleAngle += _amount * static_cast<float>(_randomizer.Next() % 3 - 1);
    }
    // The angle is applied to the spawn direction, not to the last heading. Since _direction is
    // not changed here, the bounds test still uses the direction set at spawn or from outside.
    Position +=
        RotateBy(SpawnData.SpawnDirection, _wobbleAngle) * (dt * SpawnData.SpeedMultupler * StartSpeed);
}

AttractedShot::AttractedShot(const core::Json& root)
    : Shot(BulletControllerType::Attracted, root)
    , _attractionZoneRadius(Core::ReadFloat(root, "_zoneRadius", 0.0f))
    , _attractionForce(Core::ReadFloat(root, "_attractionForce", 0.0f))
    , _sideDragFactor(Core::ReadFloat(root, "_sideDrag", 0.0f)) {}

void AttractedShot::Init(BackShotManager& manager, const ShotInitData& data) {
    Shot::Init(manager, data);
    // The launch speed doubles as the cap for later pulls, so attraction bends the path without
    // making the shot faster than it started.
    _maxSpeed = data.SpeedMultupler * StartSpeed;
    _velocity = data.SpawnDirection * _maxSpeed;
}

void AttractedShot::UpdatePosition(float dt) {
    LevelBackend& level = Manager->BackLevel();
    _zoneProjection.Set(Position, _attractionZoneRadius);
    if (DestroyableEnemy* attractor = level.Collision().GetEnemyInArea(_zoneProjection)) {
        const core::Vec2 a = level.Camera().ProjectPoint2d(attractor->Owner()->WorldPosition());
        const core::Vec2 d = a - Position;
        const float r = core::Magnitude(d);
        // At distance 0 there is no direction toward the enemy, and dividing by r would fail.
        if (r > 0.0f) {
            const Core::Basis2D basis(d / r);
            // The velocity is split into a part toward the enemy and a part across it, so that
            // each can be changed on its own.
            Core::LinearCombination2D k = basis.GetDecomposition(_velocity);
            // Sideways motion is scaled only while the shot is moving away from the enemy.
            if (k.ForwardComponent < 0.0f) k.SideComponent *= _sideDragFactor;
            // The pull weakens with distance: full force at the center, 0.75 of it at half the
            // radius and 0.5 at the rim.
            k.ForwardComponent += _attractionForce * (1.0f - 0.5f * r / _attractionZoneRadius) * dt;
            _velocity = core::ClampMagnitude(basis.Apply(k), _maxSpeed);
        }
    }
    // Runs with or without an enemy in the zone, so a shot that leaves the zone coasts on with the
    // velocity it has gained.
    Position += _velocity * dt;
}

LaserShot::LaserShot(const core::Json& root)
    : Shot(BulletControllerType::Laser, root)
    , _widthScale(Core::ReadFloat(root, "_widthScale", 0.0f))
    , _lifeTimeLimit(Core::ReadFloat(root, "_lifeTimeLimit", 0.0f)) {}

DroneShot::DroneShot(const core::Json& root)
    : Shot(BulletControllerType::Dron, root)
    , _initTime(Core::ReadFloat(root, "_initTime", 0.0f))
    , _trackingTime(Core::ReadFloat(root, "_trackingTime", 0.0f))
    , _directSpeed(Core::ReadFloat(root, "_directSpeed", 0.0f))
    , _lifeTimeLimit(Core::ReadFloat(root, "_lifeTimeLimit", 0.0f))
    , _speed(StartSpeed)
    , _stateTime(_initTime) {}

void DroneShot::UpdatePosition(float dt) {
    _stateTime -= dt;
    switch (_currentState) {
    case State::FlyOut:
        if (_stateTime <= 0.0f) {
            // The drone slows down while it turns toward its target; _directSpeed replaces this
            // value when the attack starts.
            _speed = 0.1f;
            _currentState = State::Traking;
            // Remembered as the starting point of the blend, because _direction is overwritten
            // during tracking.
            _startDirection = _direction;
            _stateTime = _trackingTime;
            if (_lifeTimeLimit <= 0.0f) {
                Remove(false);
            } else if (!_target || !_target->OwnerEntity->IsActivated()) {
                _target = FindTarget(*this, 3.15f);
            }
        }
        break;
    case State::Traking: {
        const core::Vec2 w = _target ? PointOf(*this, *_target) - Position : _direction;
        if (_stateTime <= 0.0f) {
            // The heading is fixed at this moment; the attack state no longer looks at the target.
            _direction = w;
            _speed = _directSpeed;
            _currentState = State::Attack;
            _stateTime = _lifeTimeLimit;
        } else {
            // The share of the start direction falls from 1 to 0 over the tracking time. With 2 s
            // in total and 0.5 s left, k is 0.25, so the aim offset has weight 0.75.
            const float k = _trackingTime > 0.0f ? std::clamp(_stateTime / _trackingTime, 0.0f, 1.0f) : 0.0f;
            _direction = w + (_startDirection - w) * k;
        }
        break;
    }
    case State::Attack:
        if (_stateTime <= 0.0f) {
            Remove(false);
            return;
        }
        break;
    }
    // Normalized because tracking may store an offset to the target, whose length would otherwise
    // act as extra speed.
    Position += core::Normalized(_direction) * (dt * SpawnData.SpeedMultupler * _speed);
}

Curve1DShot::Curve1DShot(const core::Json& root)
    : Shot(BulletControllerType::Curve1d, root)
    , _direct(Core::ReadSpline(root, "dirPath"))
    , _timeLimit(_direct.Length()) {}

void Curve1DShot::UpdatePosition(float) {
    // The multiplier speeds up the walk along the curve rather than the distance: with a limit of
    // 1 and multiplier 2 the shot ends after 0.5 s.
    const float u = LiveTime() * SpawnData.SpeedMultupler;
    if (u >= _timeLimit) {
        Remove(false);
        return;
    }
    // The curve gives a signed distance from the spawn point along the spawn direction, so falling
    // values bring the shot back. StartSpeed plays no part.
    Position = SpawnData.SpawnPosition + SpawnData.SpawnDirection * _direct.Evaluate(u);
}

FlameShot::FlameShot(const core::Json& root)
    : Shot(BulletControllerType::Flame, root)
    , _lifeTimeLimit(Core::ReadFloat(root, "_lifeTimeLimit", 0.0f))
    , _dampen(Core::ReadFloat(root, "_dampen", 0.0f))
    , _scaleAtLifeTime(Core::ReadSpline(root, "_scaleAtLifeTime")) {}

void FlameShot::Init(BackShotManager& manager, const ShotInitData& data) {
    Shot::Init(manager, data);
    _bObj = nullptr;
    // The emitter is looked up by its ids and may be gone by now. In that case _bObj stays null
    // and the flame flies without sideways drift.
    if (EntityBack* entity = manager.BackLevel().GetEntity(data.EntityID)) {
        if (BackComponent* emitter = entity->GetComponentByPUID(data.EmitterPuid)) _bObj = emitter->Owner();
    }
    _startPosX = _bObj ? _bObj->WorldPosition().x : 0.0f;
    _processedLife = 0.0f;
    _diffPosX = 0.0f;
    _diffPos = core::Vec2(0.0f);
}

void FlameShot::UpdatePosition(float dt) {
    if (_processedLife > _lifeTimeLimit) {
        Remove(false);
        return;
    }
    // Sideways drift is measured once the level has moved past the spawn frame. While the emitter
    // has not moved in x the value stays 0 and is measured again on the next update.
    if (_bObj && Manager->BackLevel().CurrentFrame > SpawnData.SpawnFrame && _diffPosX == 0.0f) {
        _diffPosX = _bObj->WorldPosition().x - _startPosX;
        _diffPos = core::Vec2(_diffPosX, 0.0f);
    }
    // Takes a share off the drift on each step: 1.0 with a dampen of 5 and a step of 0.008 s
    // becomes 0.96.
    _diffPosX -= _diffPosX * _dampen * dt;
    _diffPos.x = _diffPosX;
    // The measured distance is used as a speed per second here, on top of the normal flight along
    // the spawn direction.
    Position += _diffPos * dt + SpawnData.SpawnDirection * (SpawnData.SpeedMultupler * StartSpeed * dt);
    // Replaces the scale loaded from JSON. The curve is read at the used share of life, so 0.5 s
    // of 2 s reads it at 0.25; a zero limit reads the end and avoids the division.
    ColliderScale = _scaleAtLifeTime.Evaluate(_lifeTimeLimit > 0.0f ? _processedLife / _lifeTimeLimit : 1.0f);
    _processedLife += dt;
}

} // namespace Tarvok::Battle::BackEnd
