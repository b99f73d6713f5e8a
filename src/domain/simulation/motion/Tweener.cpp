/*
 * Moves or turns objects frame by frame, and in one case blends the level's scrolling speed
 * instead. Start and activation hooks record the reference values that later Update calls build
 * on, and actions restart or reverse some of the motions. Stuns go through the level's timeline:
 * the tweener is deactivated at once and a queued event activates it again, unless StopMotion has
 * cleared the stun first.
 */
#include "domain/simulation/motion/Tweener.h"

#include "core/Deferred.h"
#include "core/math/Rotation.h"
#include "core/math/Scalar.h"
#include "core/math/Vector.h"
#include "core/math/VectorText.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/Spline.h"

#include <stdexcept>

namespace Tarvok::Battle::BackEnd {

Tweener::Tweener(const Json& root)
    : BackComponent(root)
    , Stunnable(Core::ReadInt(root, "wtStunnable", 0) > 0)
    , _tweenerType(static_cast<TweenerType>(Core::ReadInt(root, "wtType", 0))) {}

Tweener::Tweener(int32_t puid)
    : BackComponent(puid)
    , _tweenerType(TweenerType::Abslute) {}

float Tweener::DeltaTime() const { return BackLevel().CurrentInterval.DeltaTime; }

// A tweener of type None keeps the default start transform, zero position and identity rotation.
void Tweener::CustomStartAction() {
    if (_tweenerType == TweenerType::Abslute || _tweenerType == TweenerType::Relative) RenewStartTransform();
}

void Tweener::RenewStartTransform() {
    StartPosition = Owner()->LocalPosition;
    StartRotation = Owner()->LocalRotation;
}

// Overlapping stuns keep the latest end. A stun of 3 at time 10 ends at 13; another of 1 at time
// 11 would end at 12, so _stunUntil stays 13. Both calls queue an event: the one at 12 finds the
// time too early and does nothing, and the one at 13 resumes the tweener.
void Tweener::SetReactivationTimer(float seconds) {
    if (!Stunnable) return;
    LevelBackend& level = BackLevel();
    const float until = level.CurrentTime + seconds;
    if (!_stunned || until > _stunUntil) _stunUntil = until;
    _stunned = true;
    Deactivate();
    // Kept until the event runs; the level drops its timeline before its entities.
    level.Timeline().AddEvent(core::Keep(this,
                                         [](Tweener& self) {
                                             // The flag is tested as well as the time, so that an
                                             // event left over after StopMotion does not start the
                                             // motion again.
                                             if (!self._stunned ||
                                                 self.BackLevel().CurrentTime < self._stunUntil)
                                                 return;
                                             self._stunned = false;
                                             self.Activate();
                                         }),
                              until);
}

void Tweener::StopMotion() {
    _stunned = false;
    Deactivate();
}

LinearMove::LinearMove(const Json& root)
    : Tweener(root)
    , _speed(Core::ReadFloat(root, "_speed", 0.0f)) {
    const Json* dir = root.Find("_direction");
    if (dir && dir->IsString()) {
        if (auto v = core::ParseVec2(dir->AsString())) _direction = *v;
    }
    BindField("_stoped", _stoped);
    BindField("_speed", _speed);
}

LinearMove::LinearMove(int32_t puid, core::Vec2 direction, float speed)
    : Tweener(puid)
    , _direction(core::Normalized(direction))
    , _speed(speed) {}

// The direction read from JSON has any length, so it is normalised here to make _speed the true
// speed. Its second component runs along z: (0, -1) at speed 5 and a DeltaTime of 0.02 moves z by
// -0.1.
void LinearMove::Update() {
    if (_stoped) return;
    _direction = core::Normalized(_direction);
    Owner()->TranslateLocal(core::Vec3(_direction.x, 0.0f, _direction.y) * (_speed * DeltaTime()));
}

MoveForwardCurve::MoveForwardCurve(const Json& root)
    : Tweener(root)
    , _path(Core::ReadSpline(root, "path")) {}

void MoveForwardCurve::Update() {
    const float before = _progress;
    _progress += DeltaTime();
    // The relative form adds only the curve's change since the last frame, along the current
    // facing, so a turn made meanwhile bends the path. Going from 2.0 to 2.3 on the curve moves
    // the object 0.3 forward. The absolute form sets z from the curve and holds x and y at zero.
    if (_tweenerType == TweenerType::Relative) {
        const float step = _path.Evaluate(_progress) - _path.Evaluate(before);
        Owner()->TranslateLocal(core::Rotate(Owner()->LocalRotation, core::Vec3(0.0f, 0.0f, 1.0f)) * step);
    } else if (_tweenerType == TweenerType::Abslute) {
        Owner()->SetLocalPosition(core::Vec3(0.0f, 0.0f, _path.Evaluate(_progress)));
    }
}

MoveTreajectory::MoveTreajectory(const Json& root)
    : Tweener(root) {
    throw std::runtime_error("");
}

MoveTreajectory::MoveTreajectory(int32_t puid, std::shared_ptr<const Core::Trajectory> trajectory,
                                 float speed)
    : Tweener(puid)
    , _trajectory(std::move(trajectory))
    , _speed(speed) {}

void MoveTreajectory::Update() {
    if (_stoped || !_trajectory) return;
    _offset += DeltaTime() * _speed;
    core::Vec3 position;
    core::Quat rotation;
    if (!_trajectory->TryGetPosition(_offset, _currentSegment, position, rotation)) {
        // Set before the signal is raised, so completion is reported once; the object stays at its
        // last pose.
        _stoped = true;
        onComplited.Raise();
        return;
    }
    if (_tweenerType == TweenerType::Abslute) {
        Owner()->SetLocalPosition(position);
        Owner()->SetRotation(rotation);
    } else if (_tweenerType == TweenerType::Relative) {
        // The path is laid out from the start pose. With a start at (5, 0, 0) turned 90 degrees
        // about y, the path point (0, 0, 2) becomes (2, 0, 0) and the object stands at (7, 0, 0).
        Owner()->SetLocalPosition(StartPosition + core::Rotate(StartRotation, position));
        Owner()->SetRotation(StartRotation * rotation);
    } else {
        Owner()->SetLocalPosition(core::Vec3(0.0f));
        Owner()->SetRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

// Taking the offset on activation keeps scrolling that happened while inactive from arriving as
// one jump in the first Update.
void ScrollingCompensation::CustomActivationActions() { _pastOffset = BackLevel().ScrollingOffset; }

void ScrollingCompensation::Update() {
    const float offset = BackLevel().ScrollingOffset;
    Owner()->TranslateLocal(core::Vec3(0.0f, 0.0f, offset - _pastOffset));
    _pastOffset = offset;
}

// The timer starts at the full acceleration time, so the initial ramp counts as finished. Its
// initialiser reads _accelerationTime, which must stay declared before it.
ConstantRotation::ConstantRotation(const Json& root)
    : Tweener(root)
    , _angularSpeed(Core::ReadFloat(root, "aSpd", 0.0f))
    , _accelerationTime(Core::ReadFloat(root, "aTime", 0.0f))
    , _startRotation(Core::ReadInt(root, "started", 0) != 0)
    , _timer(_accelerationTime)
    , _mode(static_cast<ActionMode>(Core::ReadInt(root, "mode", 0))) {}

void ConstantRotation::Update() {
    const float dt = DeltaTime();
    const float t = _accelerationTime > 0.0f ? _timer / _accelerationTime : 1.0f;
    if (_mode == ActionMode::Start_Stop || _mode == ActionMode::Start_StopChange) {
        // The timer keeps growing after the ramp, so this relies on core::Lerp holding its end
        // value for factors above 1.
        _timer += dt;
        const float k = _accelerationTime > 0.0f ? _timer / _accelerationTime : 1.0f;
        _currentSpeed =
            _startRotation ? core::Lerp(0.0f, _angularSpeed, k) : core::Lerp(_angularSpeed, 0.0f, k);
    } else if (_mode == ActionMode::ChangeDirectionAcceleratedUnstoppable) {
        _timer += dt;
        _currentSpeed =
            core::Lerp(_prevSpeed, _angularSpeed, _accelerationTime > 0.0f ? _timer / _accelerationTime : t);
    }
    // The turn is multiplied on the left, so it goes about the parent's vertical axis even when
    // the object is tilted.
    Owner()->SetRotation(core::AngleAxis(_currentSpeed * dt, core::Vec3(0.0f, 1.0f, 0.0f)) *
                         Owner()->LocalRotation);
}

void ConstantRotation::ActionImplementation() {
    switch (_mode) {
    case ActionMode::Start_Stop:
        _startRotation = !_startRotation;
        _timer = 0.0f;
        break;
    case ActionMode::Start_StopChange:
        _startRotation = !_startRotation;
        _timer = 0.0f;
        // Only a start flips the sign; a stop needs the old sign to slow down in the direction of
        // travel.
        if (_startRotation) _angularSpeed = -_angularSpeed;
        break;
    case ActionMode::ChangeDirectionUnstoppable:
        _angularSpeed = -_angularSpeed;
        // Update does not compute a speed in this mode, so the new one is set here.
        _currentSpeed = _angularSpeed;
        break;
    case ActionMode::ChangeDirectionAcceleratedUnstoppable:
        // The ramp begins at the speed of the moment, so a reversal in mid-ramp causes no jump.
        // From 90 with a time of 2, the speed is 0 after 1 and -90 after 2.
        _prevSpeed = _currentSpeed;
        _angularSpeed = -_angularSpeed;
        _timer = 0.0f;
        break;
    default:
        break;
    }
}

RotationByCurve::RotationByCurve(const Json& root)
    : Tweener(root)
    , _curve(Core::ReadSpline(root, "curve"))
    , _length(_curve.Length())
    , _isLooped(Core::ReadInt(root, "loop", 0) != 0) {}

void RotationByCurve::Update() {
    if (!_isPlaying) return;
    _playTime += DeltaTime();
    // A looped curve keeps the excess, so at length 2 a time of 2.05 continues at 0.05. Otherwise
    // the time is held at the end, and the final angle is still applied below before playing
    // stops.
    if (_playTime > _length) {
        if (_isLooped && _length > 0.0f) {
            _playTime -= _length;
        } else {
            _playTime = _length;
            _isPlaying = false;
        }
    }
    // Like the other tweeners: an absolute turn replaces the rotation, a relative one
    // turns on from where the object stood when it started, and no type leaves it be.
    const core::Quat turn = core::AngleAxis(_curve.Evaluate(_playTime), core::Vec3(0.0f, 1.0f, 0.0f));
    if (_tweenerType == TweenerType::Abslute)
        Owner()->SetRotation(turn);
    else if (_tweenerType == TweenerType::Relative)
        Owner()->SetRotation(StartRotation * turn);
}

void RotationByCurve::ActionImplementation() {
    _playTime = 0.0f;
    _isPlaying = true;
}

ScrollSpeedController::ScrollSpeedController(const Json& root)
    : Tweener(root)
    , _blendTime(Core::ReadFloat(root, "blendTime", 1.0f))
    , _newMultiplier(Core::ReadFloat(root, "newMultiplier", 1.0f)) {}

void ScrollSpeedController::CustomActivationActions() { _oldMultiplier = BackLevel().ScrollingSpeed; }

void ScrollSpeedController::Update() {
    // The strict comparison lets a zero blend time through once, while the timer is 0; with >= the
    // new speed would not be set. The timer is not reset on activation, so a finished blend does
    // not run again.
    if (_timer > _blendTime) return;
    // A blend of no length sets the new speed at once.
    const float k = _blendTime > 0.0f ? _timer / _blendTime : 1.0f;
    BackLevel().SetScrollSpeed(core::LerpUnclamped(_oldMultiplier, _newMultiplier, k));
    _timer += DeltaTime();
}

} // namespace Tarvok::Battle::BackEnd
