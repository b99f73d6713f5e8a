/*
 * Moves wreckage step by step. DebrisFallEffect::Awake either starts a random clip or turns
 * per-second settings into per-step amounts, which Step then adds up along a spiral, so Awake has
 * to run first. RandomMoveObject draws fresh random values in OnEnable, and its Step moves the
 * object by them. Both end by deactivating their object, not by destroying it.
 */
#include "presentation/battleview/debris/DebrisFallEffect.h"

#include "core/math/Rotation.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/level/BattleSound.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::Battle::FrontEnd {

namespace {
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
}

// Copies the settings, while the path state starts at zero and _onStop takes no listeners from the
// source. _timeToLive is also the running countdown, so a copy made in mid-fall gets the time that
// is left.
DebrisFallEffect::DebrisFallEffect(const DebrisFallEffect& other)
    : ComponentOf(other)
    , _affectedObject(other._affectedObject)
    , _startSpeed(other._startSpeed)
    , _startRadius(other._startRadius)
    , _deltaRadius(other._deltaRadius)
    , _gravityModifier(other._gravityModifier)
    , _tAngleLimit(other._tAngleLimit)
    , _timeToLive(other._timeToLive)
    , _clip(other._clip)
    , _anim(other._anim)
    , _mode(other._mode)
    , _hideOnStop(other._hideOnStop) {}

void DebrisFallEffect::Awake() {
    if (!_anim) _anim = Owner().GetComponent<engine::ClipPlayer>();
    engine::ClipPlayer* player = _anim.Get();
    if (!Calculated() && !_clip.empty() && player) {
        // The cast cuts off the fraction. With 3 clips the draw runs from 0 to 2.999 and gives 0,
        // 1 or 2; without the 0.001, a draw of exactly 3 would index past the end.
        const int pick =
            static_cast<int>(BattleSound::Random(0.0f, static_cast<float>(_clip.size()) - 0.001f));
        player->clip = _clip[static_cast<size_t>(pick)];
        player->Play();
    } else {
        const float dt = Time().fixedStepSeconds;
        _radius = _startRadius;
        _angle = 0.0f;
        // At 90 degrees per second and a step of 0.02 seconds this is 1.8 degrees, about 0.0314
        // radians.
        _deltaAngle = _startSpeed * dt * kDegreesToRadians;
        _height = 0.0f;
        _dRadius = _deltaRadius * dt;
        _dFall = glm::length(Time().gravity) * dt * _gravityModifier;
    }
    Owner().SetLocalRotation(core::AngleAxis(BattleSound::Random(-180.0f, 180.0f), {0, 1, 0}));
}

void DebrisFallEffect::Step(float dt) {
    if (_timeToLive <= 0.0f) {
        // Listeners run before the object is hidden, so hiding it here cannot cut them off.
        _onStop.Raise();
        if (_hideOnStop) Owner().SetActive(false);
        return;
    }
    _timeToLive -= dt;
    engine::SceneObject* affected = _affectedObject.Get();
    if (!Calculated() || !affected) return;
    const core::Vec3 axis = Owner().Position() - affected->Position();
    // Tilt follows the angle travelled, in degrees: 40 gives 40, and 170 gives the default limit
    // of 85. std::clamp needs _tAngleLimit to be 0 or more.
    const float tilt = std::clamp(_angle / kDegreesToRadians, 0.0f, _tAngleLimit);
    // With both objects at one point there is no axis, and normalising a zero vector would give
    // NaN.
    if (glm::length(axis) > 0.0f) affected->SetRotation(core::AngleAxis(tilt, glm::normalize(axis)));
    _angle += _deltaAngle;
    // Subtracting _startRadius puts the start of the circle on this object's own point: at angle 0
    // with radius 2 the z part is 2 - 2 = 0.
    const core::Vec3 v(std::sin(_angle) * _radius, -_height, std::cos(_angle) * _radius - _startRadius);
    _height += _dFall;
    // The path lies around this object: a point of its space, not of the world's origin.
    affected->SetPosition(Owner().TransformPoint(v));
    _radius -= _dRadius;
}

void RandomMoveObject::OnEnable() {
    maxTimer = BattleSound::Random(LifeTimeRange.x, LifeTimeRange.y);
    // The x part stays 0, so the speed runs along the object's own z axis and the rotation decides
    // the heading.
    speedV = {0.0f, BattleSound::Random(SpeedRange.x, SpeedRange.y)};
    VerticalAxis = core::Vec3(0.0f);
    timer = 0.0f;
    baseRotation = core::AngleAxis(BattleSound::Random(0.0f, 1.0f) * 360.0f, {0, 1, 0});
}

void RandomMoveObject::Step(float dt) {
    if (timer >= maxTimer) {
        // The object goes on moving while the effect plays. If the link is empty or is not a
        // particle system, the cast gives null and this step does not hide the object.
        if (auto* death = dynamic_cast<engine::ParticleSystem*>(DeathEffect.Get())) {
            if (!death->Owner().ActiveSelf()) death->Owner().SetActive(true);
            if (death->IsStopped()) Owner().SetActive(false);
        }
    }
    timer += dt;
    VerticalAxis += Time().gravity * GravityEffect;
    const core::Quat target = core::Euler(BattleSound::Evaluate(XCurve, timer) * XCurveModifier,
                                          BattleSound::Evaluate(YCurve, timer) * YCurveModifier,
                                          BattleSound::Evaluate(ZCurve, timer) * ZCurveModifier);
    // glm::lerp takes a factor from 0 to 1, so a frame longer than a second is capped. The blend
    // is not of unit length in general, hence the normalising.
    const core::Quat rotation =
        glm::normalize(glm::lerp(Owner().Rotation(), target, std::clamp(dt, 0.0f, 1.0f))) * baseRotation;
    Owner().SetRotation(rotation);
    Owner().SetPosition(Owner().Position() +
                        core::Rotate(rotation, core::Vec3(speedV.x * dt, 0.0f, speedV.y * dt)) +
                        VerticalAxis);
}

} // namespace Tarvok::Battle::FrontEnd
