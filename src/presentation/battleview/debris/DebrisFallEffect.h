#pragma once
// A piece of wreckage: it plays one of its clips, or spirals down around its own
// point on a shrinking circle, tilting as it goes, until its life runs out.
#include "core/Math.h"
#include "core/Signal.h"
#include "core/fields/Field.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvok::Battle::FrontEnd {

enum class EEffectMode { eem_Animation = 0, eem_Calculated = 1 };

class DebrisFallEffect : public engine::ComponentOf<DebrisFallEffect> {
public:
    DebrisFallEffect() = default;
    DebrisFallEffect(const DebrisFallEffect& other);

    core::Weak<engine::SceneObject> _affectedObject;
    float _startSpeed = 0.0f;
    float _startRadius = 0.0f;
    float _deltaRadius = 0.0f;
    float _gravityModifier = 1.0f;
    float _tAngleLimit = 85.0f;
    float _timeToLive = 5.0f;
    std::vector<core::Ref<engine::AnimationClip>> _clip;
    core::Weak<engine::ClipPlayer> _anim;
    int _mode = static_cast<int>(EEffectMode::eem_Animation);
    // Hides the effect's object when its life has run out.
    bool _hideOnStop = true;

    static constexpr auto kFields = core::Fields(
        core::Field("_affectedObject", &DebrisFallEffect::_affectedObject),
        core::Field("_startSpeed", &DebrisFallEffect::_startSpeed),
        core::Field("_startRadius", &DebrisFallEffect::_startRadius),
        core::Field("_deltaRadius", &DebrisFallEffect::_deltaRadius),
        core::Field("_gravityModifier", &DebrisFallEffect::_gravityModifier),
        core::Field("_tAngleLimit", &DebrisFallEffect::_tAngleLimit),
        core::Field("_timeToLive", &DebrisFallEffect::_timeToLive),
        core::Field("_clip", &DebrisFallEffect::_clip), core::Field("_anim", &DebrisFallEffect::_anim),
        core::Field("_mode", &DebrisFallEffect::_mode),
        core::Field("_hideOnStop", &DebrisFallEffect::_hideOnStop));

    // Raised at every step once the life has run out.
    core::Signal<> _onStop;
    // One physics step of dt seconds.
    void Step(float dt);

protected:
    void Awake() override;
    void FixedUpdate() override { Step(Time().fixedStepSeconds); }

private:
    bool Calculated() const { return static_cast<EEffectMode>(_mode) == EEffectMode::eem_Calculated; }

    float _radius = 0.0f;
    float _angle = 0.0f;
    float _deltaAngle = 0.0f;
    float _dRadius = 0.0f;
    float _dFall = 0.0f;
    float _height = 0.0f;
};

// Sends an object off on a random heading with curve-driven tumbling and a gravity
// drift, until its life is over and its death effect has played out; then hides it.
class RandomMoveObject : public engine::ComponentOf<RandomMoveObject> {
public:
    float GravityEffect = 1.0f;
    core::Vec2 LifeTimeRange{0.0f, 1.0f};
    core::Vec2 SpeedRange{0.0f, 0.0f};
    core::Weak<engine::Component> DeathEffect;
    // (time, degrees) keys of the Euler angles over the object's age.
    std::vector<core::Vec2> XCurve, YCurve, ZCurve;
    float XCurveModifier = 1.0f, YCurveModifier = 1.0f, ZCurveModifier = 1.0f;

    static constexpr auto kFields = core::Fields(
        core::Field("GravityEffect", &RandomMoveObject::GravityEffect),
        core::Field("LifeTimeRange", &RandomMoveObject::LifeTimeRange),
        core::Field("SpeedRange", &RandomMoveObject::SpeedRange),
        core::Field("DeathEffect", &RandomMoveObject::DeathEffect),
        core::Field("XCurve", &RandomMoveObject::XCurve), core::Field("YCurve", &RandomMoveObject::YCurve),
        core::Field("ZCurve", &RandomMoveObject::ZCurve),
        core::Field("XCurveModifier", &RandomMoveObject::XCurveModifier),
        core::Field("YCurveModifier", &RandomMoveObject::YCurveModifier),
        core::Field("ZCurveModifier", &RandomMoveObject::ZCurveModifier));

    void Step(float dt);

protected:
    void OnEnable() override;
    void Update() override { Step(Time().deltaSeconds); }

private:
    float timer = 0.0f;
    float maxTimer = 0.0f;
    core::Vec2 speedV{0.0f};
    core::Quat baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    core::Vec3 VerticalAxis{0.0f};
};

} // namespace Tarvok::Battle::FrontEnd
