#pragma once
// Camera-facing strips through world points, for lines, beams and trails: two
// vertices a point, turned towards the viewer, with width and colour blended
// from the start of the strip to its end. uv.x runs 0..1 along, uv.y 0..1 across.
#include "engine/render/MeshData.h"

#include "core/Math.h"

#include <span>

namespace engine {

struct RibbonStyle {
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor{1.0f};
    Color endColor{1.0f};
};

// Replaces out's contents. Fewer than two points give an empty mesh. `along`,
// when given, holds each point's 0..1 place for colour and width (trails pass
// ages); otherwise points are spread evenly.
void BuildRibbon(std::span<const core::Vec3> points, const RibbonStyle& style, const core::Vec3& viewPosition,
                 MeshData& out, std::span<const float> along = {});

} // namespace engine
