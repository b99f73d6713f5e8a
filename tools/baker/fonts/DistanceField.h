#pragma once
// Signed distance fields from coverage bitmaps. The bitmap is drawn `oversample` times
// finer than the field; each field texel holds the distance from its centre to the
// nearest edge, in field texels, positive inside.
#include <cstdint>
#include <vector>

namespace bake {

struct Coverage {
    int width = 0;
    int height = 0;
    // 0..255, rows from the top; 128 and above counts as inside.
    std::vector<uint8_t> values;
};

// The field is width / oversample by height / oversample texels (both must divide).
std::vector<float> SignedDistance(const Coverage& fine, int oversample);
// Alpha of a field texel: 0.5 on the edge, 0 and 1 at `spread` texels out and in.
uint8_t FieldAlpha(float distance, float spread);

} // namespace bake
