#pragma once
// Halving a texture's CPU copy before its first upload, for images that are drawn
// at half their size or less.
#include "engine/render/Texture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The image of `width` x `height` texels of `bytesPerTexel` (1 or 4, alpha last)
// halved in each direction, each texel the alpha-weighted mean of a 2 x 2 block, so
// clear texels lend no colour to the edges; an odd edge repeats its last row or
// column. Rows pair from the first in memory.
std::vector<uint8_t> HalvePixels(std::span<const uint8_t> pixels, int width, int height, int bytesPerTexel);

// Halves the CPU copy as HalvePixels does. False, and nothing changes, when the CPU
// copy is gone (the texture was uploaded), the texture is readable (callers read
// texels by position) or it is smaller than 2 x 2.
bool HalveTexture(Texture& texture);

} // namespace engine
