#pragma once
// Turrets that turn toward a target about the vertical axis: the player's plane, or
// the nearest enemy (optionally within a range), optionally aiming ahead of a target
// carried along by the scrolling.
#include "domain/simulation/motion/Tweener.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class DestroyableEnemy;

class TargetTracking : public Tweener {
public:
    static constexpr int STABILISATION_ITERATIONS = 6;
    explicit TargetTracking(const Json& root);
    void Update() override;
    float Angle() const { return _angle; }

protected:
    void CustomStartAction() override;
    virtual void CheckTarget() = 0;
    virtual void ReturnToCenter() {}
    core::Vec3 DirectionToTarget();
    void SetYaw();
    float Step() const;

    bool _angleConstraint = false;
    float _angularSpeed = 0.0f;
    float _minAngle = 0.0f;
    float _maxAngle = 0.0f;
    float _range = -1.0f;
    bool _deflect = false;
    float _bulletSpeed = 0.0f;
    float _startAngle = 0.0f;
    BackendObject* _targetObject = nullptr;
    float _angle = 0.0f;
};

class PlayerTracking : public TargetTracking {
public:
    TARVOK_COMPONENT_TYPE(Tweener_PlayerTracking)
    using TargetTracking::TargetTracking;
    const char* ClassName() const override { return "PlayerTracking"; }

protected:
    void CheckTarget() override;
};

class EnemyTracking : public TargetTracking {
public:
    TARVOK_COMPONENT_TYPE(Tweener_EnemyTracking)
    explicit EnemyTracking(const Json& root);
    const char* ClassName() const override { return "EnemyTracking"; }

protected:
    void CheckTarget() override;
    void ReturnToCenter() override;

private:
    BackendObject* TargetInRange();
    std::vector<DestroyableEnemy*> _potentialEnemies;
};

} // namespace Tarvok::Battle::BackEnd
