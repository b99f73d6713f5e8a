#pragma once
// An extrusion: a flat outline given a thickness, for wings, fins, plates and
// armour. The outline lies across the axis (axis y: a top view in x, z; axis x: a
// side view in z, y; axis z: a front view in x, y) and the thickness is centred on
// it. A bevel chamfers both rims: the caps shrink inwards by the bevel and slanted
// bands meet the walls, which catches the rim light along every edge.
#include "baker/models/Outline.h"
#include "baker/models/Shape.h"

namespace bake::models {

struct ExtrudeSpec {
    Outline outline;
    float depth = 0.1f;
    float bevel = 0.0f;
    char axis = 'y';
    // The +axis cap's outline relative to the -axis one: below 1 it tapers, so a
    // wing can be thicker at the root than at the trailing edge of its tip plate.
    float taper = 1.0f;
};

Shape BuildExtrude(const ExtrudeSpec& specifier);

} // namespace bake::models
