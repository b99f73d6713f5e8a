#include "baker/models/AmbientOcclusion.h"

#include "baker/models/TriangleTree.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::models {
namespace {

uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Unit(uint64_t& state) {
    return static_cast<float>(SplitMix(state) >> 40) / static_cast<float>(1ull << 24);
}

// Two axes at right angles to n, so directions can be built round it.
void Basis(core::Vec3 n, core::Vec3& t, core::Vec3& b) {
    core::Vec3 helper = std::abs(n.y) < 0.9f ? core::Vec3(0, 1, 0) : core::Vec3(1, 0, 0);
    t = glm::normalize(glm::cross(helper, n));
    b = glm::cross(n, t);
}

} // namespace

std::vector<float> MeasureOcclusion(const Surface& surface, const OcclusionSettings& settings) {
    TriangleTree tree(surface.positions, surface.indices);
    std::vector<float> open(surface.VertexCount(), 1.0f);
    std::vector<bool> buried(surface.VertexCount(), false);
    float bias = settings.distance * 1e-3f;
    int samples = std::max(settings.samples, 1);
    for (size_t v = 0; v < surface.VertexCount(); ++v) {
        core::Vec3 n = surface.normals[v], t, b;
        Basis(n, t, b);
        core::Vec3 origin = surface.positions[v] + n * bias;
        uint64_t state = settings.seed * 0x2545F4914F6CDD1Dull + v;
        float blocked = 0.0f;
        int inside = 0;
        for (int s = 0; s < samples; ++s) {
            // Cosine-weighted: directions near the normal count most, as light does.
            float r = std::sqrt(Unit(state)), phi = 2.0f * std::numbers::pi_v<float> * Unit(state);
            float x = r * std::cos(phi), y = r * std::sin(phi), z = std::sqrt(std::max(0.0f, 1.0f - r * r));
            core::Vec3 dir = glm::normalize(t * x + b * y + n * z);
            auto hit = tree.Cast(origin, dir, settings.distance);
            if (!hit) continue;
            if (hit.backFace) ++inside;
            blocked += 0.35f + 0.65f * (1.0f - hit.distance / settings.distance);
        }
        open[v] = 1.0f - blocked / static_cast<float>(samples);
        buried[v] = inside * 2 > samples;
    }
    // A vertex inside another part (a wing root in the fuselage) is hidden, but its
    // colour still spreads over its triangles: give it the darkest of its open
    // neighbours, which is what the joint around it looks like.
    const float kUnsettled = 2.0f;
    std::vector<float> settled(open.size(), kUnsettled);
    for (size_t i = 0; i + 2 < surface.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            uint32_t v = surface.indices[i + k];
            if (!buried[v]) continue;
            for (int j = 1; j < 3; ++j) {
                uint32_t other = surface.indices[i + (k + j) % 3];
                if (!buried[other]) settled[v] = std::min(settled[v], open[other]);
            }
        }
    }
    for (size_t v = 0; v < open.size(); ++v)
        if (buried[v]) open[v] = settled[v] == kUnsettled ? 1.0f : settled[v];
    return open;
}

void BakeOcclusion(Surface& surface, const OcclusionSettings& settings) {
    auto open = MeasureOcclusion(surface, settings);
    for (size_t v = 0; v < surface.VertexCount(); ++v)
        surface.ambient[v] = 1.0f - surface.occlusionStrength[v] * (1.0f - open[v]);
}

} // namespace bake::models
