/*
 * Keeps two strengths that are listed as fields, and the start position, axes and tilt controller
 * that Start fills in for Update.
 */
#pragma once
// A camera that slides with the tilt of the phone without turning.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"
#include "framework/device/GyroOffsetController.h"

namespace Tarvok::Battle::FrontEnd {

class CameraParallaxFlat : public engine::ComponentOf<CameraParallaxFlat> {
public:
    float _magnutudeX = 2.0f;
    float _magnutudeY = 2.0f;

    static constexpr auto kFields =
        core::Fields(core::Field("_magnutudeX", &CameraParallaxFlat::_magnutudeX),
                     core::Field("_magnutudeY", &CameraParallaxFlat::_magnutudeY));

    CameraParallaxFlat() = default;
    // Copies only the strengths; the controller, position and axes stay at their defaults until
    // the copy's own Start sets them.
    CameraParallaxFlat(const CameraParallaxFlat& other)
        : ComponentOf(other)
        , _magnutudeX(other._magnutudeX)
        , _magnutudeY(other._magnutudeY) {}

    // Empty before Start; Update takes an empty controller as no tilt.
    Nimbra::Common::GyroOffsetController* GyroOffset() const { return _gyroOffset.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    core::Ref<Nimbra::Common::GyroOffsetController> _gyroOffset;
    // Position and axes are in the parent's space, the space in which Update sets the position.
    core::Vec3 _basePoint{0.0f};
    core::Vec3 _right{1.0f, 0.0f, 0.0f};
    core::Vec3 _up{0.0f, 1.0f, 0.0f};
};

} // namespace Tarvok::Battle::FrontEnd
