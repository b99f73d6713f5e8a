#pragma once
// One thing to draw: a sub-mesh with a material at a world placement. The scene
// collects these each frame; the pointers need only live through the render call.
#include "engine/render/Bounds.h"

#include "core/Math.h"

#include <optional>

namespace engine {

class Mesh;
class Material;

struct DrawItem {
    Mesh* mesh = nullptr;
    int subMesh = 0;
    Material* material = nullptr;
    core::Mat4 world{1.0f};
    int layer = 0; // 0..31, tested against the camera's culling mask
    // Distance used to order transparent items (larger draws first); when unset,
    // the view depth of the bounds' centre (or of the origin) is used.
    std::optional<float> sortingDepth;
    // World bounds for culling; empty means never culled.
    Bounds worldBounds;
};

} // namespace engine
