#pragma once
// The height of a terrain at any point: its base, its noise layers and its shore.
// With a looping terrain the field repeats along z with the terrain's length.
#include "baker/terrain/Noise.h"
#include "baker/terrain/TerrainSpec.h"

namespace bake::terrain {

class HeightField {
public:
    explicit HeightField(const TerrainSpec& layout);
    float At(float x, float z) const;
    // The steepness there, 0 flat to 1 vertical, from the height's gradient.
    float Slope(float x, float z) const;
    // A slow noise in [0, 1] props can cluster on.
    float Cluster(float x, float z, uint64_t salt) const;

private:
    const TerrainSpec& spec_;
    Noise noise_;
};

} // namespace bake::terrain
