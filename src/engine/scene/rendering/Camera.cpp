/*
 * Derives a camera's matrices and pixel rectangle from its fields and its owner's placement, and
 * converts points between world, viewport and screen. Screen conversions go through PixelRect to
 * viewport coordinates, and those go through the camera's local space, where z is the distance
 * ahead. View gathers the results into one CameraView for drawing.
 */
#include "engine/scene/rendering/Camera.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/SceneRenderer.h"

#include <cmath>

namespace engine {

core::IVec2 Camera::TargetPixels() const {
    if (target) return {target->Width(), target->Height()};
    return SceneRenderer::Get().ScreenPixels();
}

RectInt Camera::PixelRect() const {
    const core::IVec2 size = TargetPixels();
    const auto px = [](float f, int n) { return static_cast<int>(std::lround(f * static_cast<float>(n))); };
    const int x = px(viewport.x, size.x), y = px(viewport.y, size.y);
    // Both edges are rounded and the size is their difference, so neighbouring viewports meet
    // without a gap or overlap. Two halves of a 101 pixel target get 0 to 51 and 51 to 101.
    return {x, y, px(viewport.x + viewport.z, size.x) - x, px(viewport.y + viewport.w, size.y) - y};
}

float Camera::Aspect() const {
    const RectInt r = PixelRect();
    // An empty rectangle gives 1, which avoids a division by zero.
    return r.height > 0 ? static_cast<float>(r.width) / static_cast<float>(r.height) : 1.0f;
}

core::Mat4 Camera::ViewMatrix() const {
    if (worldToCameraMatrix) return *worldToCameraMatrix;
    return CameraView::ViewFrom(Owner().Position(), Owner().Rotation());
}

core::Mat4 Camera::ProjectionMatrix() const {
    if (projectionMatrix) return *projectionMatrix;
    const float aspect = Aspect();
    if (orthographic) {
        const float h = orthographicSize;
        return CameraView::Orthographic(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    }
    return CameraView::Perspective(fieldOfView, aspect, nearPlane, farPlane);
}

CameraView Camera::View() const {
    CameraView view;
    view.view = ViewMatrix();
    view.projection = ProjectionMatrix();
    view.orthographic = orthographic;
    view.viewport = PixelRect();
    view.clear = clearFlags;
    view.clearColor = clearColor;
    view.cullingMask = cullingMask;
    // This is a plain pointer, so the view must not be used after the render texture is gone.
    view.target = target.Get();
    view.invertCulling = invertCulling;
    return view;
}

core::Vec3 Camera::WorldToViewport(const core::Vec3& world) const {
    const core::Vec3 local = glm::inverse(Owner().Rotation()) * (world - Owner().Position());
    const core::Vec4 clip = ProjectionMatrix() * core::Vec4(local, 1.0f);
    const float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, local.z};
}

core::Vec3 Camera::ViewportToWorld(const core::Vec3& p) const {
    const float nx = p.x * 2.0f - 1.0f, ny = p.y * 2.0f - 1.0f;
    core::Vec3 local;
    if (orthographic) {
        local = {nx * orthographicSize * Aspect(), ny * orthographicSize, p.z};
    } else {
        // With a 90 degree field of view, halfHeight is 1; at aspect 2, the point (1, 0.5) at
        // distance 10 becomes the local point (20, 0, 10).
        const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
        local = {nx * halfHeight * Aspect() * p.z, ny * halfHeight * p.z, p.z};
    }
    return Owner().Position() + Owner().Rotation() * local;
}

core::Vec3 Camera::WorldToScreen(const core::Vec3& world) const {
    const core::Vec3 v = WorldToViewport(world);
    const RectInt r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

core::Vec3 Camera::ScreenToWorld(const core::Vec3& p) const {
    const RectInt r = PixelRect();
    const float w = r.width > 0 ? static_cast<float>(r.width) : 1.0f;
    const float h = r.height > 0 ? static_cast<float>(r.height) : 1.0f;
    return ViewportToWorld({(p.x - r.x) / w, (p.y - r.y) / h, p.z});
}

core::Ray Camera::ViewportPointToRay(const core::Vec2& p) const {
    if (orthographic) {
        // Orthographic rays are parallel: the viewport point moves the origin across the near
        // plane, and the direction stays the same.
        const core::Vec3 origin = ViewportToWorld({p.x, p.y, nearPlane});
        return core::Ray(origin, Owner().Forward());
    }
    // Distance 1 is arbitrary; any positive one lies on the same line from the camera.
    const core::Vec3 far = ViewportToWorld({p.x, p.y, 1.0f});
    return core::Ray(Owner().Position(), far - Owner().Position());
}

core::Ray Camera::ScreenPointToRay(const core::Vec2& p) const {
    const RectInt r = PixelRect();
    const float w = r.width > 0 ? static_cast<float>(r.width) : 1.0f;
    const float h = r.height > 0 ? static_cast<float>(r.height) : 1.0f;
    return ViewportPointToRay({(p.x - r.x) / w, (p.y - r.y) / h});
}

void Camera::Render() { SceneRenderer::Get().RenderCamera(*this); }

} // namespace engine
