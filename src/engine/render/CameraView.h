#pragma once
// What a camera hands the renderer for one pass: matrices, the pixel viewport
// (y from the bottom), what to clear, which layers to draw and where. Cameras
// look along +z of their own space (left-handed, y up).
#include "engine/render/Color.h"
#include "engine/render/RenderDevice.h"

#include "core/Math.h"

#include <cstdint>

namespace engine {

class RenderTexture;

enum class ClearFlags : uint8_t {
    None,      // draw over what is there
    DepthOnly, // overlay cameras stacked on another
    Color,     // colour and depth
};

struct CameraView {
    core::Mat4 view{1.0f}; // world to camera
    core::Mat4 projection{1.0f};
    bool orthographic = false;
    RectInt viewport; // pixels, y from the bottom
    ClearFlags clear = ClearFlags::Color;
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;
    RenderTexture* target = nullptr; // null: the screen
    // Front and back faces swap, for views through a reflection, whose winding flips.
    bool invertCulling = false;

    static core::Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static core::Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                   float farPlane);
    // World to camera for a camera at position with the given rotation.
    static core::Mat4 ViewFrom(const core::Vec3& position, const core::Quat& rotation);
};

} // namespace engine
