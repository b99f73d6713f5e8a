#pragma once
// A barrel's recoil: on each shot the controlled part is pushed along an axis by a
// curve over the recoil time and then settles. It keeps one rest position, taken
// when it starts, so a recoil restarted midway never drifts the barrel; a pause
// freezes the motion instead of firing it.
#include "core/Math.h"
#include "core/fields/Field.h"
#include "presentation/battleview/entities/FrontOnlyComponent.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace Tarvok::Battle::FrontEnd {

class RetallEffect : public engine::ComponentOf<RetallEffect, FrontOnlyComponent> {
public:
    void Kick();
    void PauseResumeAction(bool pause) override { _paused = pause; }
    bool Active() const { return _active; }

    core::Weak<engine::SceneObject> _controlledTransform;
    // (normalised time, displacement) keys.
    std::vector<core::Vec2> _retallCurve;
    float _retallTime = 1.7f;
    core::Vec3 _retallAxis{0.0f};
    bool _retallOnActivation = false;

    static constexpr auto kFields =
        core::Fields(core::Field("_controlledTransform", &RetallEffect::_controlledTransform),
                     core::Field("_retallCurve", &RetallEffect::_retallCurve),
                     core::Field("_retallTime", &RetallEffect::_retallTime),
                     core::Field("_retallAxis", &RetallEffect::_retallAxis),
                     core::Field("_retallOnActivation", &RetallEffect::_retallOnActivation));

protected:
    void StartAction() override;
    void UpdateAction() override;

private:
    engine::SceneObject* Controlled() const;

    bool _paused = false;
    bool _active = false;
    bool _hasRest = false;
    float _elapsed = 0.0f;
    core::Vec3 _startPos{0.0f};
};

// A pulse of a part's scale by a curve over the pulse time, back to its own scale.
class ShotVisualScalingEffect : public engine::ComponentOf<ShotVisualScalingEffect, FrontOnlyComponent> {
public:
    void Pulse();
    void PauseResumeAction(bool pause) override { _paused = pause; }

    core::Weak<engine::SceneObject> _controlledTransform;
    std::vector<core::Vec2> _rescaleCurve;
    float _rescaleTime = 1.7f;

    static constexpr auto kFields =
        core::Fields(core::Field("_controlledTransform", &ShotVisualScalingEffect::_controlledTransform),
                     core::Field("_rescaleCurve", &ShotVisualScalingEffect::_rescaleCurve),
                     core::Field("_rescaleTime", &ShotVisualScalingEffect::_rescaleTime));

protected:
    void StartAction() override;
    void UpdateAction() override;

private:
    engine::SceneObject* Controlled() const;

    core::Vec3 _scale{1.0f};
    bool _hasScale = false;
    bool _paused = false;
    bool _active = false;
    float _elapsed = 0.0f;
};

} // namespace Tarvok::Battle::FrontEnd
