/*
 * Shifts the camera around its start position by the tilt offset, then turns it towards a fixed
 * target. Start captures the base point, target and axes once, and Update works from those each
 * frame, so shifts never add up.
 */
#include "presentation/battleview/camera/CameraParallax.h"

#include "core/math/Rotation.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/camera/TiltSource.h"

namespace Tarvok::Battle::FrontEnd {

void CameraParallax::Start() {
    engine::SceneObject& o = Owner();
    _gyroOffset = Nimbra::Common::GyroOffsetController::Init(TiltSource::Gyroscope());
    _basePoint = o.LocalPosition();
    _target = o.Position() + o.Forward() * _distance;
    _right = o.Right();
    _up = o.Up();
    // Update writes a local pose, so the world-space target and axes are converted to the parent's
    // space.
    if (engine::SceneObject* parent = o.Parent()) {
        _target = parent->InverseTransformPoint(_target);
        _right = parent->InverseTransformDirection(_right);
        _up = parent->InverseTransformDirection(_up);
    }
}

void CameraParallax::Update() {
    const core::Vec2 offset = _gyroOffset ? _gyroOffset->offset() * _magnutude : core::Vec2(0.0f);
    const core::Vec3 p = _basePoint - _right * offset.x + _up * offset.y;
    engine::SceneObject& o = Owner();
    o.SetLocalPosition(p);
    const core::Vec3 toward = _target - p;
    // Normalizing a zero vector gives no usable direction, so within about 1e-6 of the target the
    // previous rotation stays.
    if (glm::dot(toward, toward) > 1e-12f)
        o.SetLocalRotation(core::LookRotation(glm::normalize(toward), _up));
}

} // namespace Tarvok::Battle::FrontEnd
