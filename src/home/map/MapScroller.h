#pragma once
// Drags the map camera along the chapter: the ground point under the finger stays
// under it, along the holder's z axis only, between the far and near limits. There
// is no inertia; the camera stays where the last drag left it.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/math/Plane.h"

namespace engine {
class Camera;
class SceneObject;
} // namespace engine
namespace Nimbra::UI {
class Element;
class FingerTouchState;
} // namespace Nimbra::UI

namespace Tarvok::Emvironments::Base {

class MapScroller : public core::Object {
public:
    static constexpr float FAR_LIMIT = -1.2f;
    static constexpr float NEAR_LIMIT = 0.15f;

    MapScroller(engine::Camera& camera, engine::SceneObject& cameraHolder);

    void SetEventReceiver(Nimbra::UI::Element& receiver);
    // Where the camera ray through a point of the screen (GUI pixels, y down) meets the ground.
    core::Vec3 ScreenToPlane(core::Vec2 screenPoint) const;
    void DragStarted(Nimbra::UI::FingerTouchState& touch);
    void MoveCamera(const core::Vec3& delta);
    float CameraOffset() const { return _cameraOffset; }

private:
    void DragUpdate(const Nimbra::UI::FingerTouchState& touch);

    core::Weak<engine::SceneObject> _cameraHolder;
    engine::Camera* _camera;
    core::Plane _groundPlane;
    core::Vec3 _initCameraPosition;
    float _cameraOffset = 0.0f;
};

} // namespace Tarvok::Emvironments::Base
