#pragma once
// Half-size copies of baked pictures for small screens.
#include "baker/image/Image.h"

namespace bake {

// The picture at half size, texel for texel as the game halves a texture on loading
// (rows paired from the bottom, an odd last row or column repeated).
Image Halved(const Image& picture);

} // namespace bake
