/*
 * Shrinks a texture to half size by averaging blocks of 2 x 2 texels, with HalveTexture deciding
 * whether the texture qualifies and HalvePixels making the new bytes.
 */
#include "engine/render/TextureHalving.h"

#include <algorithm>

namespace engine {

std::vector<uint8_t> HalvePixels(std::span<const uint8_t> pixels, int w, int h, int bpp) {
    // Odd sizes round up, so 5 x 3 becomes 3 x 2, and the clamp in at repeats the last column or
    // row to fill the block.
    const int hw = (w + 1) / 2, hh = (h + 1) / 2;
    std::vector<uint8_t> half(static_cast<size_t>(hw) * hh * bpp);
    auto at = [&](int x, int y) {
        return &pixels[(static_cast<size_t>(std::min(y, h - 1)) * w + std::min(x, w - 1)) * bpp];
    };
    for (int y = 0; y < hh; ++y)
        for (int x = 0; x < hw; ++x) {
            const uint8_t* block[4] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                       at(2 * x + 1, 2 * y + 1)};
            uint8_t* out = &half[(static_cast<size_t>(y) * hw + x) * bpp];
            if (bpp == 1) {
                out[0] =
                    static_cast<uint8_t>((block[0][0] + block[1][0] + block[2][0] + block[3][0] + 2) / 4);
                continue;
            }
            int alpha = 0;
            int colour[3] = {0, 0, 0}, plain[3] = {0, 0, 0};
            for (const uint8_t* p : block) {
                alpha += p[3];
                for (int c = 0; c < 3; ++c) {
                    colour[c] += p[c] * p[3];
                    plain[c] += p[c];
                }
            }
            // Colour is weighted by alpha so clear texels do not tint the edge: one opaque red and
            // three clear black ones give red 255, where a plain mean gives 64. With no alpha at
            // all the plain mean is kept.
            for (int c = 0; c < 3; ++c)
                out[c] =
                    static_cast<uint8_t>(alpha > 0 ? (colour[c] + alpha / 2) / alpha : (plain[c] + 2) / 4);
            out[3] = static_cast<uint8_t>((alpha + 2) / 4);
        }
    return half;
}

bool HalveTexture(Texture& texture) {
    const int w = texture.Width(), h = texture.Height();
    const int bpp = BytesPerPixel(texture.Format());
    const std::span<const uint8_t> pixels = texture.Pixels();
    // Pixels already dropped after an upload fail the size test, as there is nothing left to
    // average.
    if (texture.Readable() || w < 2 || h < 2 || pixels.size() != static_cast<size_t>(w) * h * bpp)
        return false;
    texture.Replace((w + 1) / 2, (h + 1) / 2, HalvePixels(pixels, w, h, bpp));
    return true;
}

} // namespace engine
