#pragma once
// An 8-bit RGBA picture with straight (not premultiplied) alpha, rows from the top.
#include <cstdint>
#include <vector>

namespace bake {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Image() = default;
    Image(int w, int h)
        : width(w)
        , height(h)
        , pixels(size_t(w) * size_t(h) * 4, 0) {}

    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    // Copies src into this picture with its top-left corner at (x, y); no clipping.
    void Blit(const Image& src, int x, int y);
};

} // namespace bake
