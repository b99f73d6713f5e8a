#pragma once
// Follows the jet sideways along a curve: the farther the jet strays from the
// middle, the farther the camera shifts, the same both ways.
#include "core/Ref.h"
#include "core/math/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class CameraShifter : public engine::ComponentOf<CameraShifter> {
public:
    core::AnimationCurve ShiftingPower;
    core::Weak<engine::SceneObject> PlaneTransform;

    CameraShifter() = default;
    CameraShifter(const CameraShifter& other)
        : ComponentOf(other)
        , ShiftingPower(other.ShiftingPower)
        , PlaneTransform(other.PlaneTransform) {}

    float CalculateOffset(float position) const;

protected:
    void Update() override;
};

} // namespace Tarvok::Battle::FrontEnd
