#pragma once
// Prepares a sprite's border for filtering. Bilinear sampling at a sprite's edge reads
// the texels next to it, so those repeat the edge (extrusion), and fully transparent
// texels take the colour of their visible neighbours, so that no dark fringe appears.
#include "baker/image/Image.h"

namespace bake {

// The sprite lies at (pad, pad) inside cell, which is pad larger on every side.
void ExtrudeEdges(Image& cell, int pad);
// Gives transparent texels the mean colour of non-transparent neighbours, in rounds.
void BleedColour(Image& image, int rounds);

} // namespace bake
