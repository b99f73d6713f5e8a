/*
 * Sets its owner's sideways position from a curve, read at the followed object's local x.
 */
#include "presentation/battleview/camera/CameraShifter.h"

#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

float CameraShifter::CalculateOffset(float position) const {
    return position > 0.0f ? ShiftingPower.Evaluate(position) : -ShiftingPower.Evaluate(-position);
}

void CameraShifter::Update() {
    engine::SceneObject* plane = PlaneTransform.Get();
    if (!plane) return;
    // Local y and z become 0 each frame, so any height or depth offset has to sit on a parent.
    Owner().SetLocalPosition({CalculateOffset(plane->LocalPosition().x), 0.0f, 0.0f});
}

} // namespace Tarvok::Battle::FrontEnd
