#pragma once
// A camera component: perspective or orthographic projection, the layers it sees,
// what it clears, where it draws (a viewport of the screen or a render texture)
// and its order among cameras. It converts between world, viewport (0..1, y from
// the bottom) and screen pixels, and can render once on demand.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/math/Ray.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/passes/PipelineFeature.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Camera : public ComponentOf<Camera> {
public:
    bool orthographic = false;
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    // Half the view's height in world units, when orthographic.
    float orthographicSize = 5.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    uint32_t cullingMask = 0xFFFFFFFFu;
    ClearFlags clearFlags = ClearFlags::Color;
    Color clearColor{0.19f, 0.3f, 0.47f, 1.0f};
    // Normalised rectangle of the target: x, y (from the bottom), width, height.
    core::Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    core::Ref<RenderTexture> target;
    // Lower depths render first.
    float depth = 0.0f;
    // Features of this camera's renderer; each queues its passes every frame.
    std::vector<core::Ref<PipelineFeature>> renderFeatures;
    // Set, these replace the matrices the object's placement and the lens give
    // (a mirror's reflected view and its oblique near plane).
    std::optional<core::Mat4> worldToCameraMatrix;
    std::optional<core::Mat4> projectionMatrix;
    // Faces wind the other way in this camera's picture.
    bool invertCulling = false;
    // Called just before and just after this camera draws, each time it draws.
    std::function<void(Camera&)> onPreRender;
    std::function<void(Camera&)> onPostRender;

    // Pixels of the target: the render texture, else the screen.
    core::IVec2 TargetPixels() const;
    RectInt PixelRect() const;
    float Aspect() const;

    core::Mat4 ViewMatrix() const;
    core::Mat4 ProjectionMatrix() const;
    CameraView View() const;

    // Viewport x and y, and z the distance in front of the camera.
    core::Vec3 WorldToViewport(const core::Vec3& world) const;
    core::Vec3 ViewportToWorld(const core::Vec3& viewportPoint) const;
    // Screen pixels, y from the bottom.
    core::Vec3 WorldToScreen(const core::Vec3& world) const;
    core::Vec3 ScreenToWorld(const core::Vec3& screenPoint) const;
    core::Ray ViewportPointToRay(const core::Vec2& viewportPoint) const;
    core::Ray ScreenPointToRay(const core::Vec2& screenPoint) const;

    // Draws the scene into the target now, whether or not the camera is enabled.
    void Render();
};

} // namespace engine
