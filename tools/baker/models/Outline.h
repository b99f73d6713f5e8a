#pragma once
// Flat polygons for sections, profiles and extrusions: their area, orientation,
// insetting and triangulation. Outlines are closed implicitly (the last point joins
// the first) and "positive" means turning from +u towards +v, the way a positive
// shoelace area runs.
#include "core/Math.h"

#include <cstdint>
#include <vector>

namespace bake::models {

using Outline = std::vector<core::Vec2>;

float SignedArea(const Outline& outline);
// Reverses a negative outline, keeping its first point first.
Outline MakePositive(Outline outline);
// Moves each edge inwards by `distance` (a positive outline), mitring the corners
// and capping very sharp ones so that a small chamfer never spikes.
Outline Inset(const Outline& outline, float distance);
// Splits a simple positive outline into triangles by clipping ears; each triangle
// is positive too. Collinear and repeated points are tolerated.
std::vector<uint32_t> Triangulate(const Outline& outline);
// Points on |u/a|^n + |v/b|^n = 1, positive, starting at +u; size is the full width
// and height. n = 2 is an ellipse, large n a rounded box, n = 1 a diamond.
Outline Superellipse(core::Vec2 size, float exponent, int segments);

} // namespace bake::models
