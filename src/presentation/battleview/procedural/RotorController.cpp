/*
 * Turns the distance moved in a frame into a lean of the rotor object, or of the owner when no
 * rotor is set. StartAction keeps the rest pose, and MoveTo adds a limited angle to it on each
 * axis in use, with the sign taken from the projected movement.
 */
#include "presentation/battleview/procedural/RotorController.h"

#include "core/math/Rotation.h"
#include "core/math/Scalar.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Tarvok::Battle::FrontEnd {

engine::SceneObject& RotorController::Rotor() {
    engine::SceneObject* rotor = _rotor.Get();
    return rotor ? *rotor : Owner();
}

void RotorController::StartAction() {
    Curvimeter::StartAction();
    const core::Vec3 euler = Rotor().LocalEulerAngles();
    _baseRotation = {euler.x, 0.0f, euler.z};
}

void RotorController::MoveTo() {
    const float moved = glm::length(ProjectedDelta());
    const float sign = Projection() < 0.0f ? -1.0f : 1.0f;
    // Eases the lean in over the first second of this clock; after that the blend is 1 and each
    // new angle applies at once.
    const float blend = std::clamp(static_cast<float>(Time().sinceStartSeconds), 0.0f, 1.0f);
    core::Vec3 angles(0.0f);
    for (int i = 0; i < 3; ++i) {
        const EUseAxis use =
            static_cast<size_t>(i) < _useAxis.size() ? _useAxis[static_cast<size_t>(i)] : EUseAxis::eua_None;
        if (use == EUseAxis::eua_None) continue;
        float value = _rotorAngle.Evaluate(moved) * sign * _angleLimit;
        if (use == EUseAxis::eua_Inverted) value = -value;
        // With a limit of 45, a curve value of 0.5 gives 22.5 degrees, while 2 gives 90 and is cut
        // to 45.
        value = value > 0.0f ? std::clamp(value, 0.0f, _angleLimit) : std::clamp(value, -_angleLimit, 0.0f);
        if (value == 0.0f) {
            _oldAngleVector[i] = 0.0f;
            continue;
        }
        angles[i] = core::LerpAngle(_oldAngleVector[i], value, blend);
        _oldAngleVector[i] = angles[i];
    }
    Rotor().SetLocalRotation(core::Euler(_baseRotation + angles));
}

} // namespace Tarvok::Battle::FrontEnd
