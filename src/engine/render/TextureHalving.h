#pragma once
// Halving a texture's CPU copy before its first upload, for images that are drawn
// at half their size or less.
#include "engine/render/Texture.h"

namespace engine {

// Halves the image in each direction, each texel the alpha-weighted mean of a
// 2 x 2 block, so clear texels lend no colour to the edges; an odd edge repeats
// its last texel. False, and nothing changes, when the CPU copy is gone (the
// texture was uploaded), the texture is readable (callers read texels by
// position) or it is smaller than 2 x 2.
bool HalveTexture(Texture& texture);

} // namespace engine
