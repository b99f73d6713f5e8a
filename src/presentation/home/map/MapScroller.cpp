/*
 * Turns finger movement into a clamped z offset of the camera holder. A drag on the receiver
 * subscribes to that touch's updates; each update projects the finger's current and previous
 * positions onto the ground, and their difference goes to MoveCamera, the one place that changes
 * the offset and moves the holder. The callbacks hold the scroller weakly, so they do nothing once
 * it is gone.
 */
#include "presentation/home/map/MapScroller.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "presentation/home/map/MapViewport.h"
#include "ui/elements/Element.h"
#include "ui/gui/CameraGUI.h"
#include "ui/input/FingerTouchState.h"

#include <algorithm>

namespace Tarvok::Emvironments::Base {

MapScroller::MapScroller(engine::Camera& camera, engine::SceneObject& cameraHolder)
    : _cameraHolder(&cameraHolder)
    , _camera(&camera)
    , _groundPlane(core::Vec3(0.0f, 1.0f, 0.0f), core::Vec3(0.0f))
    , _initCameraPosition(cameraHolder.LocalPosition()) {}

void MapScroller::SetEventReceiver(Nimbra::UI::Element& receiver) {
    receiver.onFigerDrag.Connect(
        [weak = core::Weak<MapScroller>(this)](Nimbra::UI::Element&, Nimbra::UI::Event& e) {
            MapScroller* self = weak.Get();
            if (Nimbra::UI::FingerTouchState* touch = e.touchState(); self && touch)
                self->DragStarted(*touch);
        });
}

core::Vec3 MapScroller::ScreenToPlane(core::Vec2 screenPoint) const {
    const core::Ray ray = _camera->ViewportPointToRay(GuiToViewport(screenPoint));
    float enter = 0.0f;
    _groundPlane.Raycast(ray, enter);
    return ray.GetPoint(enter);
}

void MapScroller::DragStarted(Nimbra::UI::FingerTouchState& touch) {
    touch.onUpdate.Connect([weak = core::Weak<MapScroller>(this)](Nimbra::UI::FingerTouchState& t) {
        if (MapScroller* self = weak.Get()) self->DragUpdate(t);
    });
}

void MapScroller::DragUpdate(const Nimbra::UI::FingerTouchState& touch) {
    const core::Vec3 p1 = ScreenToPlane(touch.position);
    const core::Vec3 p0 = ScreenToPlane(touch.position - touch.deltaPosition);
    MoveCamera(p1 - p0);
}

void MapScroller::SetLimits(float farLimit, float nearLimit) {
    // For a short chapter the far limit can come out above the near one; it is then lowered to it,
    // which pins the camera at nearLimit.
    _farLimit = std::min(farLimit, nearLimit);
    _nearLimit = nearLimit;
    // A zero move clamps the current offset to the new limits and applies it.
    MoveCamera(core::Vec3(0.0f));
}

float MapScroller::OffsetShowing(const core::Vec3& point, float rowFromTop) const {
    const float width = static_cast<float>(std::max(1, Nimbra::UI::CameraGUI::width()));
    const float height = static_cast<float>(std::max(1, Nimbra::UI::CameraGUI::height()));
    // The ground under that row with the camera at rest, then the shift that brings the point there.
    const float ground = ScreenToPlane({width * 0.5f, height * rowFromTop}).z - _cameraOffset;
    // With the point at z 1.0 and the resting ground at 1.5, the offset is -0.5.
    return point.z - ground;
}

void MapScroller::MoveCamera(const core::Vec3& delta) {
    // The camera moves against the finger: dragging the ground by +0.1 in z from an offset of
    // -1.15 gives -1.25, which a far limit of -1.2 holds at -1.2.
    _cameraOffset = std::min(std::max(_cameraOffset - delta.z, _farLimit), _nearLimit);
    if (engine::SceneObject* holder = _cameraHolder.Get())
        holder->SetLocalPosition(_initCameraPosition + core::Vec3(0.0f, 0.0f, _cameraOffset));
}

} // namespace Tarvok::Emvironments::Base
