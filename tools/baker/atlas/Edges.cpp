/*
 * Rewrites the texels of a sprite cell in place. Bleeding changes only the colour and leaves alpha
 * at 0, while extrusion copies whole texels, so colour that should show up in the border has to be
 * bled before extruding.
 */
#include "baker/atlas/Edges.h"

#include <algorithm>
#include <cstring>

namespace bake {

void ExtrudeEdges(Image& cell, int pad) {
    int w = cell.width - 2 * pad, h = cell.height - 2 * pad;
    for (int y = 0; y < cell.height; ++y) {
        // Clamping finds the nearest sprite texel: with pad 2 and w 3, columns 0 and 1 copy column
        // 2, and columns 5 and 6 copy column 4. The sprite must be at least 1 x 1. Source texels
        // are never written, so working in place is fine.
        int sy = std::clamp(y, pad, pad + h - 1);
        for (int x = 0; x < cell.width; ++x) {
            int sx = std::clamp(x, pad, pad + w - 1);
            if (sx != x || sy != y) std::memcpy(cell.At(x, y), cell.At(sx, sy), 4);
        }
    }
}

void BleedColour(Image& image, int rounds) {
    std::vector<uint8_t> known(size_t(image.width) * size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            known[size_t(y) * size_t(image.width) + size_t(x)] = image.At(x, y)[3] > 0;
    }
    for (int round = 0; round < rounds; ++round) {
        // Texels filled in this round count as known from the next one on, so colour moves one
        // texel a round and the scan order has no influence.
        std::vector<uint8_t> next = known;
        bool changed = false;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (known[size_t(y) * size_t(image.width) + size_t(x)]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
                        if (!known[size_t(ny) * size_t(image.width) + size_t(nx)]) continue;
                        const uint8_t* p = image.At(nx, ny);
                        for (int c = 0; c < 3; ++c)
                            sum[c] += p[c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                uint8_t* p = image.At(x, y);
                for (int c = 0; c < 3; ++c)
                    p[c] = uint8_t(sum[c] / count);
                next[size_t(y) * size_t(image.width) + size_t(x)] = 1;
                changed = true;
            }
        }
        known = std::move(next);
        // Nothing changes once every texel is known, or when no visible texel exists to start
        // from.
        if (!changed) break;
    }
}

} // namespace bake
