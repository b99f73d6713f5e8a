/*
 * Applies the stored position and fixed tilt to the attached game camera or, failing that, to the
 * bare scene object. SetPosition only records a value; the camera moves on the next Update.
 */
#include "presentation/battleview/level/BattleCameraController.h"

#include "core/math/Rotation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"

namespace Tarvok::Battle::FrontEnd {

BattleCameraController::BattleCameraController()
    : _baseRotation(core::Euler(kPitchDegrees, 0.0f, 0.0f)) {
    fov(kFieldOfViewDegrees);
}

void BattleCameraController::AttachObject(engine::SceneObject& cameraObject) {
    _object = &cameraObject;
    if (auto* camera = cameraObject.GetComponent<engine::Camera>()) camera->fieldOfView = kFieldOfViewDegrees;
}

engine::Camera* BattleCameraController::EngineCamera() const {
    if (Nimbra::UI::Camera3D* game = camera()) return game->engineCamera();
    engine::SceneObject* object = _object.Get();
    return object ? object->GetComponent<engine::Camera>() : nullptr;
}

void BattleCameraController::Update() {
    Nimbra::UI::CameraController::Update();
    if (Nimbra::UI::Camera3D* game = camera()) {
        game->position(_basePosition);
        game->rotation(_baseRotation);
        // Copied only after a camera was really moved, so Placed() stays false while there is no
        // camera, or while only the default position has been applied.
        _placed = _positioned;
        return;
    }
    if (engine::SceneObject* object = _object.Get()) {
        object->SetPosition(_basePosition);
        object->SetRotation(_baseRotation);
        _placed = _positioned;
    }
}

} // namespace Tarvok::Battle::FrontEnd
