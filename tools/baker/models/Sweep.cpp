/*
 * Builds the skin of a swept part: AddRing places the vertices of one cross-section, JoinRings
 * bridges two neighbouring rings, CapRing fills an end, and AxisFrame gives the matrix that turns
 * the local frame onto an axis. Rings hold indices into the Shape they were added to, so the calls
 * for one part must share it.
 */
#include "baker/models/Sweep.h"

namespace bake::models {

Ring AddRing(Shape& shape, const Outline& outline, core::Vec2 offset, float w) {
    Ring ring;
    float extent = 0.0f;
    for (auto p : outline)
        extent = std::max(extent, glm::length(p - outline.front()));
    if (outline.empty() || extent < 1e-6f) {
        core::Vec2 p = (outline.empty() ? core::Vec2(0.0f) : outline.front()) + offset;
        ring.vertices.push_back(shape.Add({p.x, p.y, w}));
        return ring;
    }
    for (auto p : outline)
        ring.vertices.push_back(shape.Add({p.x + offset.x, p.y + offset.y, w}));
    return ring;
}

void JoinRings(Shape& shape, const Ring& from, const Ring& to) {
    if (from.IsPole() && to.IsPole()) return;
    size_t n = from.IsPole() ? to.vertices.size() : from.vertices.size();
    for (size_t i = 0; i < n; ++i) {
        // Wraps round, so the last vertex joins the first and closes the band.
        size_t j = (i + 1) % n;
        if (from.IsPole()) {
            shape.Triangle(from.vertices[0], to.vertices[j], to.vertices[i]);
        } else if (to.IsPole()) {
            shape.Triangle(from.vertices[i], from.vertices[j], to.vertices[0]);
        } else {
            shape.Quad(from.vertices[i], from.vertices[j], to.vertices[j], to.vertices[i]);
        }
    }
}

void CapRing(Shape& shape, const Ring& ring, const Outline& outline, bool facingPositiveW) {
    if (ring.IsPole()) return;
    // The triangles index the outline, so it must have the same points in the same order as the
    // one that made the ring.
    auto triangles = Triangulate(outline);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        uint32_t a = ring.vertices[triangles[i]], b = ring.vertices[triangles[i + 1]],
                 c = ring.vertices[triangles[i + 2]];
        if (facingPositiveW) {
            shape.Triangle(a, b, c);
        } else {
            shape.Triangle(a, c, b);
        }
    }
}

// x and y each swap two axes, which mirrors the part and reverses its triangles' winding; z, like
// any other letter, gives the identity.
core::Mat4 AxisFrame(char axis) {
    core::Mat4 m(1.0f);
    if (axis == 'x') {
        m[0] = {0, 0, 1, 0};
        m[1] = {0, 1, 0, 0};
        m[2] = {1, 0, 0, 0};
    } else if (axis == 'y') {
        m[0] = {1, 0, 0, 0};
        m[1] = {0, 0, 1, 0};
        m[2] = {0, 1, 0, 0};
    }
    return m;
}

} // namespace bake::models
