#pragma once
// One byte a texel from a PNG, for pictures that are only coverage (distance-field
// glyph pages): decoding straight to one channel costs a quarter of the memory of a
// colour texture.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The grey of a one-channel image, otherwise the alpha, rows from the bottom as
// textures keep them. False, with the reason in `error`, when the bytes are no PNG.
bool DecodePngAlpha(std::span<const std::byte> bytes, int& width, int& height, std::vector<uint8_t>& alpha,
                    std::string& error);

} // namespace engine
