#pragma once
// An indexed triangle set before shading: what the part builders produce and the
// shader turns into vertices. Front faces wind clockwise seen from outside, which in
// our left-handed space means cross(b - a, c - a) points out of the surface.
#include "core/Math.h"

#include <cstdint>
#include <vector>

namespace bake::models {

struct Shape {
    std::vector<core::Vec3> positions;
    std::vector<uint32_t> indices;

    uint32_t Add(core::Vec3 p) {
        positions.push_back(p);
        return static_cast<uint32_t>(positions.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Corners in order round the front face; split along a-c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    size_t TriangleCount() const { return indices.size() / 3; }

    void Append(const Shape& other);
    // Moves every point; a mirroring matrix (negative determinant) reverses the
    // winding so that front faces stay front faces.
    void Transform(const core::Mat4& m);
    // Adds a copy reflected across the plane x = 0.
    void AddMirrorX();
};

} // namespace bake::models
