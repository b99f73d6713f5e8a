/*
 * Declares shots that differ mainly in how UpdatePosition moves them. Constructors read a kind's
 * tuning from the bullet JSON, and kinds that need the spawn data or the level to set up their
 * state override Init. Targets are held as plain pointers, so the objects behind them have to
 * outlive their use by the shot.
 */
#pragma once
// The shot kinds beyond straight flight: homing shots and warhead heads, wobbling,
// attracted, drone, curve, flame and standing laser shots.
#include "domain/simulation/collision/ColliderProjection.h"
#include "domain/simulation/core/FastRandom.h"
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/shots/Shot.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class BackendObject;
class DestroyableEnemy;

// Steers by choosing a target, computing a wanted vector and turning the heading toward it by a
// limited angle. Subclasses change the choice of target through CheckGetTarget; the flight stays
// the same.
class BaseHomingShot : public Shot {
public:
    BaseHomingShot(BulletControllerType type, const core::Json& root);

protected:
    void UpdatePosition(float dt) override;
    virtual BackendObject* CheckGetTarget(BackendObject* target);
    core::Vec2 TargetPoint(BackendObject& target) const;
    core::Vec2 Wander();
    core::Vec2 GetNewDirection(core::Vec2 wanted, float dt) const;

    // Null means no target was found, and the shot wanders.
    BackendObject* _target = nullptr;
    float _angleSpeed = 0.0f;
    float _trackingLimit = 0.0f;
    // Seconds left, counted down by UpdatePosition.
    float _lifeTimeLimit = 0.0f;
};

class HomingShot : public BaseHomingShot {
public:
    explicit HomingShot(const core::Json& root)
        : BaseHomingShot(BulletControllerType::Homing, root) {}
};

class MIRVHeadsShot : public BaseHomingShot {
public:
    explicit MIRVHeadsShot(const core::Json& root);

protected:
    BackendObject* CheckGetTarget(BackendObject* target) override;

private:
    float _trackingRange = 10.0f;
    // Scratch list for the range search, kept as a member to reuse its memory.
    std::vector<DestroyableEnemy*> _potentialEnemies;
};

class WobblingShot : public Shot {
public:
    explicit WobblingShot(const core::Json& root);
    void Init(BackShotManager& manager, const ShotInitData& data) override;

protected:
    void UpdatePosition(float dt) override;

private:
    float _amount = 0.0f;
    Core::FastRandom _randomizer;
    // Sum of the random changes so far, in radians from the spawn direction.
    float _wobbleAngle = 0.0f;
    float _changeDirectionDelay = 0.0f;
};

class AttractedShot : public Shot {
public:
    explicit AttractedShot(const core::Json& root);
    void Init(BackShotManager& manager, const ShotInitData& data) override;

protected:
    void UpdatePosition(float dt) override;

private:
    CircleProjection _zoneProjection;
    // Also the divisor in the pull formula, so it must not be 0 when an enemy is found.
    float _attractionZoneRadius = 0.0f;
    float _attractionForce = 0.0f;
    float _sideDragFactor = 0.0f;
    float _maxSpeed = 0.0f;
    // Carries the motion between updates; _direction is not kept in step with it.
    core::Vec2 _velocity{0.0f};
};

class LaserShot : public Shot {
public:
    explicit LaserShot(const core::Json& root);

protected:
    // A laser does not move by itself, yet Shot::Update still checks its bounds and counts its
    // life time.
    void UpdatePosition(float) override {}

private:
    float _widthScale = 0.0f;
    float _lifeTimeLimit = 0.0f;
};

class DroneShot : public Shot {
public:
    // The states run in this order, without going back.
    enum class State { FlyOut = 0, Traking = 1, Attack = 2 };
    explicit DroneShot(const core::Json& root);

protected:
    void UpdatePosition(float dt) override;

private:
    BackendObject* _target = nullptr;
    float _initTime = 0.0f;
    float _trackingTime = 0.0f;
    float _directSpeed = 0.0f;
    // Limits the attack state alone, since the time for flying out and tracking is counted
    // separately.
    float _lifeTimeLimit = 0.0f;
    float _speed = 0.0f;
    State _currentState = State::FlyOut;
    // Time left in the current state, reloaded at each change of state.
    float _stateTime = 0.0f;
    core::Vec2 _startDirection{0.0f};
};

class Curve1DShot : public Shot {
public:
    explicit Curve1DShot(const core::Json& root);

protected:
    void UpdatePosition(float dt) override;

private:
    // Must stay declared before _timeLimit, which is initialized from its length.
    Core::Spline _direct;
    float _timeLimit = 0.0f;
};

class FlameShot : public Shot {
public:
    explicit FlameShot(const core::Json& root);
    void Init(BackShotManager& manager, const ShotInitData& data) override;

protected:
    void UpdatePosition(float dt) override;

private:
    float _lifeTimeLimit = 0.0f;
    float _dampen = 0.0f;
    Core::Spline _scaleAtLifeTime;
    BackendObject* _bObj = nullptr;
    float _startPosX = 0.0f;
    // Sideways drift, where 0 also means not measured yet.
    float _diffPosX = 0.0f;
    core::Vec2 _diffPos{0.0f};
    float _processedLife = 0.0f;
};

} // namespace Tarvok::Battle::BackEnd
