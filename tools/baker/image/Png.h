#pragma once
// PNG files for baked pictures.
#include "baker/image/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

std::vector<uint8_t> EncodePng(const Image& image);
// One grey channel: the alpha of each texel, for pictures whose colour is white.
std::vector<uint8_t> EncodeAlphaPng(const Image& image);
// Throws a BakeError naming the file when the bytes are not a readable picture.
Image DecodePng(const std::vector<uint8_t>& bytes, const std::string& name);

} // namespace bake
