#pragma once
// Seeded Poisson-disc sampling: points spread over a rectangle no closer than a
// given spacing, which scatters props evenly without a grid's rows.
#include "core/Math.h"

#include <cstdint>
#include <vector>

namespace bake::terrain {

// Points in [min, max) with at least `spacing` between any two; the same seed gives
// the same points.
std::vector<core::Vec2> PoissonDisc(core::Vec2 min, core::Vec2 max, float spacing, uint64_t seed);

// A small seeded generator for the terrain's choices.
class Random {
public:
    explicit Random(uint64_t seed)
        : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next();
    // In [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }
    float Range(float low, float high) { return low + (high - low) * Unit(); }

private:
    uint64_t state_;
};

} // namespace bake::terrain
