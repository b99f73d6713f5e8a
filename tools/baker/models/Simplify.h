#pragma once
// Takes back the triangles that refinement added where the baked occlusion did not
// need them. A point goes (its triangles closing over a neighbour) only when the
// surface keeps its shape without it, inside a flat region or on a straight edge
// between two, and when colour, occlusion and normal, interpolated over the new
// triangles, stay within a small step of their values at it and at every point taken
// before it. Points are welded by position, so both sides of a hard edge lose the
// same points and no crack opens along it.
#include "baker/models/Surface.h"

namespace bake::models {

struct SimplifyLimits {
    // In 8-bit steps, as the mesh keeps them. Occlusion may stray further than
    // colour: it scales only part of the light, and craft are drawn a few dozen
    // pixels across, with their vertices several pixels apart.
    float occlusion = 24.0f / 255.0f;
    float color = 1.0f / 255.0f;
    float normalDegrees = 1.5f;
};

void Simplify(Surface& surface, const SimplifyLimits& limits = {});

} // namespace bake::models
