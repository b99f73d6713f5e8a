/*
 * Builds a height in a fixed order: base, noise layers, shore, and last the plain, which therefore
 * flattens whatever the others put in its strip. Slope differentiates that finished height, so it
 * sees the shore and the plain too. Nothing is cached: each query computes its noise again.
 */
#include "baker/terrain/HeightField.h"

#include <algorithm>
#include <cmath>

namespace bake::terrain {

// Only a reference to the layout is kept, so the layout must outlive the field.
HeightField::HeightField(const TerrainSpec& layout)
    : spec_(layout)
    , noise_(layout.seed) {}

float HeightField::At(float x, float z) const {
    float h = spec_.base;
    core::Vec2 p(x, z);
    for (size_t i = 0; i < spec_.layers.size(); ++i) {
        const HeightLayer& layer = spec_.layers[i];
        // Each layer samples its own region of the noise, so two layers never echo.
        core::Vec2 q = p + core::Vec2(1000.0f * static_cast<float>(i + 1), 0.0f);
        float n = layer.kind == HeightLayer::Kind::Fbm ? noise_.Fbm(q, layer.octaves)
                                                       : noise_.Ridged(q, layer.octaves);
        h += n * layer.amplitude;
    }
    if (spec_.shore.enabled) {
        Noise::Octaves wander{spec_.shore.wanderScale, 3, 0.5f, spec_.loop ? spec_.length : 0.0f};
        float coast = spec_.shore.x + spec_.shore.wander * noise_.Fbm({-5000.0f, z}, wander);
        // Below the coast line this is negative and, with a positive rise, keeps lowering the sea
        // bed; only the inland side is capped by maxRise.
        float inland = (x - coast) * spec_.shore.rise;
        h += std::min(inland, spec_.shore.maxRise);
    }
    if (spec_.plain.enabled) {
        const Plain& plain = spec_.plain;
        const float across = std::abs(x - plain.x) - plain.halfWidth;
        // 0 inside the strip, 1 beyond its edge. An edge of zero width becomes a hard step instead
        // of a division by zero.
        const float t =
            plain.edge > 0.0f ? std::clamp(across / plain.edge, 0.0f, 1.0f) : (across > 0.0f ? 1.0f : 0.0f);
        // Smooth at both ends of the edge, so the hills meet the strip without a crease.
        const float keep = t * t * (3.0f - 2.0f * t);
        // Inside the strip the land may still vary a little: with height 10, dip 1 and bump 2, a
        // hill of 15 is held to 12 and a hollow of 4 to 9.
        const float held = plain.height + std::clamp(h - plain.height, -plain.dip, plain.bump);
        h = held + (h - held) * keep;
    }
    return h;
}

float HeightField::Slope(float x, float z) const {
    // Samples half a cell to each side, but never closer than 0.25 units, so a tiny cell does not
    // shrink the difference to rounding noise.
    const float step = std::max(spec_.cell * 0.5f, 0.25f);
    float dx = (At(x + step, z) - At(x - step, z)) / (2.0f * step);
    float dz = (At(x, z + step) - At(x, z - step)) / (2.0f * step);
    core::Vec3 n = glm::normalize(core::Vec3(-dx, 1.0f, -dz));
    return 1.0f - n.y;
}

float HeightField::Cluster(float x, float z, uint64_t salt) const {
    Noise noise(spec_.seed ^ (salt * 0x9E3779B97F4A7C15ull));
    Noise::Octaves o{60.0f, 2, 0.5f, spec_.loop ? spec_.length : 0.0f};
    return std::clamp(noise.Fbm({x, z}, o) * 0.5f + 0.5f, 0.0f, 1.0f);
}

} // namespace bake::terrain
