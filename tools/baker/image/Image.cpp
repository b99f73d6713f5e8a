/*
 * Copies a picture row by row, since the two may differ in width.
 */
#include "baker/image/Image.h"

#include <cstring>

namespace bake {

void Image::Blit(const Image& src, int x, int y) {
    for (int row = 0; row < src.height; ++row) {
        std::memcpy(At(x, y + row), src.At(0, row), size_t(src.width) * 4);
    }
}

} // namespace bake
