/*
 * Turns finger drags into camera movement. A drag event on the receiver subscribes to that touch's
 * updates, and each update projects the finger's present and previous points onto the ground and
 * shifts the holder by their difference. Both subscriptions hold the scroller weakly, so they do
 * nothing once it is gone.
 */
#include "home/map/MapScroller.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "home/map/MapViewport.h"
#include "ui/elements/Element.h"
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
    // The previous point is projected again with the present camera rather than remembered, so the
    // camera's own last move does not enter the difference.
    const core::Vec3 p0 = ScreenToPlane(touch.position - touch.deltaPosition);
    MoveCamera(p1 - p0);
}

void MapScroller::MoveCamera(const core::Vec3& delta) {
    // Subtracted because the camera must move against the finger for the ground to follow it. From
    // offset 0, a delta z of 0.5 gives -0.5, 2 stops at -1.2 and -1 stops at 0.15.
    _cameraOffset = std::min(std::max(_cameraOffset - delta.z, FAR_LIMIT), NEAR_LIMIT);
    if (engine::SceneObject* holder = _cameraHolder.Get())
        holder->SetLocalPosition(_initCameraPosition + core::Vec3(0.0f, 0.0f, _cameraOffset));
}

} // namespace Tarvok::Emvironments::Base
