/*
 * Places the camera at its start position plus a tilt shift along its own right and up axes. Start
 * must run first, as it records that position and turns the axes into the parent's space.
 */
#include "presentation/battleview/camera/CameraParallaxFlat.h"

#include "engine/scene/SceneObject.h"
#include "presentation/battleview/camera/TiltSource.h"

namespace Tarvok::Battle::FrontEnd {

void CameraParallaxFlat::Start() {
    engine::SceneObject& o = Owner();
    _gyroOffset = Nimbra::Common::GyroOffsetController::Init(TiltSource::Gyroscope());
    _basePoint = o.LocalPosition();
    _right = o.Right();
    _up = o.Up();
    if (engine::SceneObject* parent = o.Parent()) {
        _right = parent->InverseTransformDirection(_right);
        _up = parent->InverseTransformDirection(_up);
    }
}

void CameraParallaxFlat::Update() {
    const core::Vec2 offset = _gyroOffset ? _gyroOffset->offset() : core::Vec2(0.0f);
    // With both factors at 2, an offset of (0.5, 0.25) moves the camera 1 to the left and 0.5 up.
    Owner().SetLocalPosition(_basePoint - _right * offset.x * _magnutudeX + _up * offset.y * _magnutudeY);
}

} // namespace Tarvok::Battle::FrontEnd
