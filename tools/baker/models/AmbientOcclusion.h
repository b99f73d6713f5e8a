#pragma once
// Ambient occlusion baked per vertex: from each vertex, rays into the hemisphere
// round its normal test how much of the sky the model itself hides. Seeded, so a
// bake gives the same result every time.
#include "baker/models/Surface.h"

#include <cstdint>
#include <vector>

namespace bake::models {

struct OcclusionSettings {
    int samples = 64;
    // How far a ray looks, in model units; nearer hits darken more.
    float distance = 1.0f;
    uint64_t seed = 1;
};

// The share of open sky at each vertex, 1 fully open, 0 fully enclosed.
std::vector<float> MeasureOcclusion(const Surface& surface, const OcclusionSettings& settings);
// Sets each vertex's ambient to its openness, scaled by its occlusion strength.
void BakeOcclusion(Surface& surface, const OcclusionSettings& settings);

} // namespace bake::models
