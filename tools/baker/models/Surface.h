#pragma once
// Shaded geometry on its way into a baked mesh: vertices with normals and a colour,
// triangles that each name their material, how strongly each vertex takes ambient
// occlusion (glowing parts take none) and, once baked, how open it is (1 open, 0
// buried), which the mesh carries in its colour's alpha for the lit shader.
#include "baker/models/Shape.h"

#include <cstdint>
#include <vector>

namespace bake::models {

struct Surface {
    std::vector<core::Vec3> positions;
    std::vector<core::Vec3> normals;
    std::vector<core::Vec3> colors;
    std::vector<float> occlusionStrength;
    std::vector<float> ambient;
    std::vector<uint32_t> indices;
    std::vector<uint16_t> triangleMaterials;

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    void Append(const Surface& other);
};

struct ShadeStyle {
    // Faces meeting at more than this angle keep a hard edge: 0 is faceted, 180 smooth.
    float hardAngleDegrees = 0.0f;
    core::Vec3 color{1.0f};
    uint16_t material = 0;
    float occlusionStrength = 1.0f;
};

// Welds equal positions, drops degenerate triangles and gives each corner the
// average normal of the faces around it that lie within the hard angle.
Surface Shade(const Shape& shape, const ShadeStyle& style);

} // namespace bake::models
