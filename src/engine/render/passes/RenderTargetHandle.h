#pragma once
// Names a texture that passes draw into or read from within a camera's frame: a
// temporary texture addressed by the property id of its name, or the camera's own
// target. The camera target is id -1.
#include "engine/render/ShaderProperty.h"

#include <string_view>

namespace engine {

struct RenderTargetHandle {
    static constexpr int kCameraTarget = -1;

    int id = kCameraTarget;

    void Init(std::string_view name) { id = PropertyId(name); }
    static RenderTargetHandle Named(std::string_view name) { return {PropertyId(name)}; }
    static RenderTargetHandle CameraTarget() { return {}; }
    bool IsCameraTarget() const { return id == kCameraTarget; }

    friend bool operator==(const RenderTargetHandle&, const RenderTargetHandle&) = default;
};

} // namespace engine
