/*
 * Generates random numbers and shapes them into ranges, points and rotations. Every draw goes
 * through NextUInt, which advances the four-word state, so adding, removing or reordering draws
 * changes all later results for a seed. SharedRandom hands out one instance, which the reset hook
 * reseeds.
 */
#include "core/math/Random.h"

#include "core/Statics.h"
#include "core/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace core {
namespace {

constexpr uint32_t kMantissaMask = 0x7FFFFFu;

// A function-local static is built on first use, so callers do not depend on initialisation order
// between source files.
Random& Shared() {
    static Random random;
    return random;
}

// 23 random bits over 2^23 - 1, so both 0 and 1 can come out.
float Value01Of(uint32_t bits) {
    return static_cast<float>(bits & kMantissaMask) / static_cast<float>(kMantissaMask);
}

const ResetHook kReset([] { Shared().Seed(Random::kDefaultSeed); });

} // namespace

void Random::Seed(uint32_t seed) {
    // Each word from the last by a multiplicative step, so nearby seeds diverge at once.
    state_.s[0] = seed;
    // The added 1 keeps seed 0 usable: the second word becomes 1, so the state is not all zero.
    for (int i = 1; i < 4; ++i)
        state_.s[i] = state_.s[i - 1] * 1812433253u + 1u;
}

void Random::SetState(const RandomState& state) {
    if (state == RandomState{})
        Seed(0);
    else
        state_ = state;
}

uint32_t Random::NextUInt() {
    // The oldest word is mixed into t before the shifts below overwrite it.
    uint32_t t = state_.s[0] ^ (state_.s[0] << 11);
    state_.s[0] = state_.s[1];
    state_.s[1] = state_.s[2];
    state_.s[2] = state_.s[3];
    state_.s[3] = state_.s[3] ^ (state_.s[3] >> 19) ^ t ^ (t >> 8);
    return state_.s[3];
}

float Random::Value01() { return Value01Of(NextUInt()); }

float Random::Range(float min, float max) {
    float t = Value01();
    // Returning max directly keeps the upper end exact, which the rounded sum below might miss.
    if (t >= 1.0f) return max;
    float value = min + (max - min) * t;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    // Equal bounds return without a draw, so the sequence does not advance.
    if (min == max) return min;
    uint32_t r = NextUInt();
    if (min < max) {
        // The 64-bit difference holds even the full int range, which would overflow an int.
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>(r % span));
    }
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(min) - max);
    // Counting down from min excludes max: Range(5, 2) has a span of 3 and gives 5, 4 or 3.
    return static_cast<int>(min - static_cast<int64_t>(r % span));
}

Vec2 Random::InsideUnitCircle() {
    float angle = Range(0.0f, 2.0f * kPi);
    // Area grows with the square of the radius, so the square root keeps points from crowding the
    // centre.
    float radius = std::sqrt(Value01());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vec3 Random::OnUnitSphere() {
    // Slices of equal height on a sphere have equal area, so a uniform z spreads points evenly.
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2.0f * kPi);
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {std::cos(angle) * ring, std::sin(angle) * ring, z};
}

Vec3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value01()); }

Quat Random::RotationUniform() {
    // Three uniforms mapped so that the unit quaternion is uniform over all rotations.
    float u1 = Value01();
    float u2 = Range(0.0f, 2.0f * kPi);
    float u3 = Range(0.0f, 2.0f * kPi);
    // The squares of a and b add up to 1, which gives the quaternion unit length.
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    return Quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3));
}

Random& SharedRandom() { return Shared(); }

} // namespace core
