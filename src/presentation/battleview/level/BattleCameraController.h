#pragma once
// The battle camera: tilted 73.5 degrees down onto the battle plane and placed each
// frame where the simulation's snapshot put it. It drives the environment's game
// camera, or a bare engine camera where there is no environment (tools, tests).
#include "core/Math.h"
#include "core/Ref.h"
#include "ui/cameras/Camera3D.h"

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class BattleCameraController : public Nimbra::UI::CameraController {
public:
    static constexpr float kFieldOfViewDegrees = 50.0f;
    static constexpr float kPitchDegrees = 73.5f;

    BattleCameraController();

    void SetPosition(const core::Vec3& position) {
        _basePosition = position;
        _positioned = true;
    }
    const core::Vec3& BasePosition() const { return _basePosition; }
    // Whether the camera stands where the level put it: not before the first position
    // from the simulation has been applied to it.
    bool Placed() const { return _placed; }
    const core::Quat& BaseRotation() const { return _baseRotation; }
    // A camera object to place when no game camera is attached.
    void AttachObject(engine::SceneObject& cameraObject);
    engine::Camera* EngineCamera() const;
    void Update() override;

private:
    core::Vec3 _basePosition{0.0f};
    core::Quat _baseRotation;
    bool _positioned = false;
    bool _placed = false;
    core::Weak<engine::SceneObject> _object;
};

} // namespace Tarvok::Battle::FrontEnd
