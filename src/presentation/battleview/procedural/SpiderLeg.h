#pragma once
// A walking machine's leg: a hinge turned about the vertical towards the foot and two
// bones bent by a two-bone solver. The foot stays planted until the body has carried
// its step zone too far away, then steps, lifted in an arc, to a point ahead of the
// zone in the direction of motion.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/entities/FrontOnlyComponent.h"

namespace Tarvok::Battle::FrontEnd {

class SpiderLeg : public engine::ComponentOf<SpiderLeg, FrontOnlyComponent> {
public:
    enum class State { Stay = 0, Transition = 1 };

    core::Weak<engine::SceneObject> _body;
    core::Weak<engine::SceneObject> _hinge;
    core::Weak<engine::SceneObject> _nearBone;
    core::Weak<engine::SceneObject> _farBone;
    float _farBoneLength = 0.0f;
    core::Vec3 _offset{10.0f, 0.0f, 1.0f};
    float _radius = 5.0f;
    float _stepHeight = 1.0f;
    float _transitionDuration = 1.0f;

    static constexpr auto kFields = core::Fields(
        core::Field("_body", &SpiderLeg::_body), core::Field("_hinge", &SpiderLeg::_hinge),
        core::Field("_nearBone", &SpiderLeg::_nearBone), core::Field("_farBone", &SpiderLeg::_farBone),
        core::Field("_farBoneLength", &SpiderLeg::_farBoneLength),
        core::Field("_offset", &SpiderLeg::_offset), core::Field("_radius", &SpiderLeg::_radius),
        core::Field("_stepHeight", &SpiderLeg::_stepHeight),
        core::Field("_transitionDuration", &SpiderLeg::_transitionDuration));

    SpiderLeg() = default;
    SpiderLeg(const SpiderLeg&) = default;

    State CurrentState() const { return _currentState; }
    const core::Vec3& StepPoint() const { return _stepPoint; }
    const core::Vec3& StepZoneCenter() const { return _stepZoneCenter; }
    const core::Vec3& TransitionEnd() const { return _transitionEnd; }
    bool Configured() const { return _configured; }

    // Starts a step from where the foot is towards `point`; the foot lands there.
    void StartTrasitionTo(const core::Vec3& point);
    // The point moved to the height of the step zone's centre, where feet are planted.
    static core::Vec3 ProjectPointToStepPlane(const core::Vec3& point, const core::Vec3& zoneCenter);

protected:
    void StartAction() override;
    void UpdateAction() override;

private:
    engine::SceneObject& GetRootBody();
    void SolveBones();

    bool _configured = false;
    float _distanceSquare = 25.0f;
    float _transitionTimeScale = 1.0f;
    float _nearBoneLength = 0.0f;
    core::Vec2 _nearBoneOffset{0.0f};
    core::Vec3 _stepZoneCenter{0.0f};
    core::Vec3 _moveDirection{0.0f};
    State _currentState = State::Stay;
    core::Vec3 _stepPoint{0.0f};
    core::Vec3 _transitionStart{0.0f};
    core::Vec3 _transitionEnd{0.0f};
    float _transitionProgress = 0.0f;
};

} // namespace Tarvok::Battle::FrontEnd
