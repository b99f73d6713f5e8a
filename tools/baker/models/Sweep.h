#pragma once
// The shared machinery of lofts and lathes: rings of vertices in a local frame
// whose (u, v) is the ring's plane and w its axis, joined into bands, and the
// frame turned onto the model's axes.
#include "baker/models/Outline.h"
#include "baker/models/Shape.h"

namespace bake::models {

// One ring; a single vertex is a pole, where the surface closes to a point.
struct Ring {
    std::vector<uint32_t> vertices;
    bool IsPole() const { return vertices.size() == 1; }
};

// Adds a ring at height w (in the local frame) from a positive outline, or a pole
// when the outline has shrunk to a point.
Ring AddRing(Shape& shape, const Outline& outline, core::Vec2 offset, float w);
// Joins two rings of equal size (or a ring and a pole). Positive rings stepping
// towards +w face outwards.
void JoinRings(Shape& shape, const Ring& from, const Ring& to);
// Closes a ring with a flat cap facing -w (start) or +w (end).
void CapRing(Shape& shape, const Ring& ring, const Outline& outline, bool facingPositiveW);

// The local frame for a part whose main axis is x, y or z: w runs along the axis
// and (u, v) reads naturally: z gives (x, y), x gives (z, y), y gives (x, z).
core::Mat4 AxisFrame(char axis);

} // namespace bake::models
