#pragma once
// Orders the visible items of one camera: by render queue; within an opaque
// queue by shader, material, then front to back; within a transparent queue back
// to front. Equal keys keep the order they were given in.
#include "engine/render/DrawItem.h"

#include "core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Material;

struct SortedDraw {
    const DrawItem* item = nullptr;
    Material* material = nullptr;
    int queue = 0;
    float depth = 0.0f;
    uint64_t shaderKey = 0;
    uint64_t materialKey = 0;
};

// Fills out with the items, sorted. Items without a mesh or a material with a
// shader are left out.
void SortDraws(std::span<const DrawItem* const> items, const core::Mat4& view, Material* override,
               std::vector<SortedDraw>& out);

} // namespace engine
