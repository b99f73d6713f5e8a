#pragma once
// Splits long edges so that baked occlusion, which lives at the vertices, has
// enough of them to show a dark joint fading into open surface. Edges are split at
// their midpoints, shared by both triangles, so no cracks open.
#include "baker/models/Surface.h"

namespace bake::models {

// Repeats until no edge is longer than maxEdge (or a few rounds have passed).
void Refine(Surface& surface, float maxEdge);

} // namespace bake::models
