#pragma once
// Components that move and turn the objects of entities. A tweener works on its
// object's local transform outright (absolute) or relative to the transform the
// object had when it started. A stunnable tweener stops for the stun time and then
// resumes, unless something stopped it for good in the meantime.
#include "core/Signal.h"
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/core/Trajectory.h"
#include "domain/simulation/entities/BackComponent.h"

#include <memory>

namespace Tarvok::Battle::BackEnd {

enum class TweenerType : int32_t { None = 0, Abslute = 1, Relative = 2 };

class Tweener : public BackComponent {
public:
    explicit Tweener(const Json& root);
    explicit Tweener(int32_t puid);

    void SetType(TweenerType type) { _tweenerType = type; }
    TweenerType Type() const { return _tweenerType; }
    // Stops a stunnable tweener for the given time.
    void SetReactivationTimer(float seconds);
    // Stops the tweener until something activates it again; a running stun ends.
    void StopMotion();
    void RenewStartTransform();

    bool Stunnable = false;
    core::Vec3 StartPosition{0.0f};
    core::Quat StartRotation{1.0f, 0.0f, 0.0f, 0.0f};

protected:
    void CustomStartAction() override;
    float DeltaTime() const;

    TweenerType _tweenerType = TweenerType::None;

private:
    bool _stunned = false;
    float _stunUntil = 0.0f;
};

class LinearMove : public Tweener {
public:
    TARVOK_COMPONENT_TYPE(Tweener_LinearMove)
    explicit LinearMove(const Json& root);
    LinearMove(int32_t puid, core::Vec2 direction, float speed);
    const char* ClassName() const override { return "LinearMove"; }
    void Update() override;

private:
    core::Vec2 _direction{0.0f};
    float _speed = 0.0f;
    bool _stoped = false;
};

class MoveForwardCurve : public Tweener {
public:
    TARVOK_COMPONENT_TYPE(Tweener_ForwardCurve)
    explicit MoveForwardCurve(const Json& root);
    const char* ClassName() const override { return "MoveForwardCurve"; }
    void Update() override;

private:
    Core::Spline _path;
    float _progress = 0.0f;
};

class MoveTreajectory : public Tweener {
public:
    TARVOK_COMPONENT_TYPE(Tweener_Trajectory)
    explicit MoveTreajectory(const Json& root);
    MoveTreajectory(int32_t puid, std::shared_ptr<const Core::Trajectory> trajectory, float speed);
    const char* ClassName() const override { return "MoveTreajectory"; }
    void Update() override;

    core::Signal<> onComplited;

private:
    std::shared_ptr<const Core::Trajectory> _trajectory;
    float _speed = 0.0f;
    int32_t _currentSegment = 0;
    float _offset = 0.0f;
    bool _stoped = false;
};

class ScrollingCompensation : public Tweener {
public:
    TARVOK_COMPONENT_TYPE(Tweener_ScrollingCompensation)
    using Tweener::Tweener;
    const char* ClassName() const override { return "ScrollingCompensation"; }
    void Update() override;

protected:
    void CustomActivationActions() override;

private:
    float _pastOffset = 0.0f;
};

// What the action of a constant rotation does: start or stop it (turning the other
// way on each start, for the second), or reverse it at once or over the speed-up time.
enum class ActionMode : int32_t {
    Start_Stop = 0,
    Start_StopChange = 1,
    ChangeDirectionUnstoppable = 2,
    ChangeDirectionAcceleratedUnstoppable = 3,
};

class ConstantRotation : public Tweener {
public:
    TARVOK_COMPONENT_TYPE(Tweener_ConstantRotation)
    explicit ConstantRotation(const Json& root);
    const char* ClassName() const override { return "ConstantRotation"; }
    void Update() override;

protected:
    void ActionImplementation() override;

private:
    float _angularSpeed = 0.0f;
    float _accelerationTime = 0.0f;
    float _currentSpeed = 0.0f;
    float _prevSpeed = 0.0f;
    bool _startRotation = false;
    float _timer = 0.0f;
    ActionMode _mode = ActionMode::Start_Stop;
};

class RotationByCurve : public Tweener {
public:
    TARVOK_COMPONENT_TYPE(Tweener_RotationByCurve)
    explicit RotationByCurve(const Json& root);
    const char* ClassName() const override { return "RotationByCurve"; }
    void Update() override;

protected:
    void ActionImplementation() override;

private:
    Core::Spline _curve;
    float _playTime = 0.0f;
    float _length = 0.0f;
    bool _isPlaying = true;
    bool _isLooped = false;
};

class ScrollSpeedController : public Tweener {
public:
    TARVOK_COMPONENT_TYPE(Tweener_ScrollingSpeedCtrl)
    explicit ScrollSpeedController(const Json& root);
    const char* ClassName() const override { return "ScrollSpeedController"; }
    void Update() override;

protected:
    void CustomActivationActions() override;

private:
    float _blendTime = 1.0f;
    float _newMultiplier = 1.0f;
    float _oldMultiplier = 1.0f;
    float _timer = 0.0f;
};

} // namespace Tarvok::Battle::BackEnd
