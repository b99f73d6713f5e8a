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
    // The limits of a scope that has not set its own.
    static constexpr float FAR_LIMIT = -1.2f;
    static constexpr float NEAR_LIMIT = 0.15f;

    MapScroller(engine::Camera& camera, engine::SceneObject& cameraHolder);

    // The scope sets them from its icons, so the chapter's ends can always be reached.
    void SetLimits(float farLimit, float nearLimit);
    float FarLimit() const { return _farLimit; }
    float NearLimit() const { return _nearLimit; }
    // The camera offset at which a point of the ground shows on the screen's row at that
    // share of its height from the top, in the middle column.
    float OffsetShowing(const core::Vec3& point, float rowFromTop) const;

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
    float _farLimit = FAR_LIMIT;
    float _nearLimit = NEAR_LIMIT;
};

} // namespace Tarvok::Emvironments::Base
