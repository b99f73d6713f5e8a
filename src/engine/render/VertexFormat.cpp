/*
 * Packs a normal into three signed ten-bit fields of one 32-bit word, x lowest, and reads it back.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSteps = 511.0f;

// Rounds to the nearest step, away from zero: 1 gives 511, and -1 gives -511, stored as 0x201.
uint32_t Component(float v) {
    const float scaled = std::clamp(v, -1.0f, 1.0f) * kSteps;
    const auto steps = static_cast<int32_t>(scaled + (scaled < 0.0f ? -0.5f : 0.5f));
    return static_cast<uint32_t>(steps) & 0x3ffu;
}

float Unpacked(uint32_t bits) {
    // Ten-bit two's complement, read as the device reads it.
    const int32_t steps =
        (bits & 0x200u) != 0 ? static_cast<int32_t>(bits) - 0x400 : static_cast<int32_t>(bits);
    // The field can hold -512, just past -1, hence the limit.
    return std::max(static_cast<float>(steps) / kSteps, -1.0f);
}

} // namespace

uint32_t PackNormal(const core::Vec3& normal) {
    core::Vec3 n = normal;
    const float squared = n.x * n.x + n.y * n.y + n.z * n.z;
    // Only long vectors are scaled down, keeping their direction; shorter ones keep their length.
    if (squared > 1.0f) n /= std::sqrt(squared);
    return Component(n.x) | Component(n.y) << 10 | Component(n.z) << 20;
}

core::Vec3 UnpackNormal(uint32_t packed) {
    return {Unpacked(packed & 0x3ffu), Unpacked(packed >> 10 & 0x3ffu), Unpacked(packed >> 20 & 0x3ffu)};
}

} // namespace engine
