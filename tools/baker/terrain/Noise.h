#pragma once
// Seeded gradient noise of our own and the two sums landscapes are made of: fbm
// (rolling hills) and ridged (sharp crests). A period along z makes a field that
// repeats, so a landscape can scroll for ever without a seam.
#include "core/Math.h"

#include <cstdint>

namespace bake::terrain {

class Noise {
public:
    explicit Noise(uint64_t seed);

    // Gradient noise in about [-1, 1] on a lattice of unit cells; lattice rows repeat
    // every `periodZ` cells when it is above zero.
    float Sample(core::Vec2 p, int periodZ = 0) const;

    struct Octaves {
        float scale = 100.0f; // the size of the largest features, in units
        int octaves = 4;
        float gain = 0.5f; // each octave's amplitude relative to the last
        // Over a length that repeats (0 for none); the scale is rounded to fit it.
        float periodLength = 0.0f;
    };
    // Sum of octaves, each half the size of the last, in about [-1, 1].
    float Fbm(core::Vec2 p, const Octaves& o) const;
    // Ridges where the noise crosses zero, in about [0, 1].
    float Ridged(core::Vec2 p, const Octaves& o) const;

private:
    core::Vec2 Gradient(int x, int z) const;
    uint64_t seed_;
};

} // namespace bake::terrain
