/*
 * Halves a picture with the engine's own routine, flipping it before and after because the two
 * sides order rows differently.
 */
#include "baker/image/Halved.h"

#include "engine/render/TextureHalving.h"

#include <algorithm>

namespace bake {
namespace {

// The picture upside down: baked images start at the top, textures at the bottom.
std::vector<uint8_t> Flipped(std::vector<uint8_t> pixels, int width, int height) {
    // Swapping stops at the middle, so with 5 rows, row 2 stays put.
    const auto row = std::ptrdiff_t(width) * 4;
    for (std::ptrdiff_t y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (height - 1 - y) * row);
    return pixels;
}

} // namespace

Image Halved(const Image& picture) {
    Image half;
    // Rounds up, so 5 becomes 3 and 1 stays 1.
    half.width = (picture.width + 1) / 2;
    half.height = (picture.height + 1) / 2;
    half.pixels = Flipped(engine::HalvePixels(Flipped(picture.pixels, picture.width, picture.height),
                                              picture.width, picture.height, 4),
                          half.width, half.height);
    return half;
}

} // namespace bake
