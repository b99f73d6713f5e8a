/*
 * Subdivides a surface in place, in rounds. Each round measures the three edges of a triangle,
 * makes or reuses a midpoint vertex for the long ones, and writes one to four triangles into fresh
 * index and material lists. New vertices are appended, so indices already in use stay valid while
 * the round runs.
 */
#include "baker/models/Refine.h"

#include <cmath>
#include <unordered_map>

namespace bake::models {
namespace {

constexpr int kMaxRounds = 5;

// The smaller index goes in the high half, so both directions of an edge give the same key.
uint64_t EdgeKey(uint32_t a, uint32_t b) { return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a; }

} // namespace

void Refine(Surface& s, float maxEdge) {
    if (maxEdge <= 0.0f) return;
    // Lengths are compared squared, which spares a square root per edge.
    float limit = maxEdge * maxEdge;
    for (int round = 0; round < kMaxRounds; ++round) {
        // Keyed by vertex indices, so at a seam each side gets its own midpoint, both at the same
        // position. An edge of 8 with a limit of 1 goes 4, 2, 1 in three rounds.
        std::unordered_map<uint64_t, uint32_t> middles;
        auto middle = [&](uint32_t a, uint32_t b) -> uint32_t {
            core::Vec3 d = s.positions[a] - s.positions[b];
            // UINT32_MAX stands for an edge that is short enough to stay whole.
            if (glm::dot(d, d) <= limit) return UINT32_MAX;
            auto [it, fresh] = middles.try_emplace(EdgeKey(a, b), 0);
            if (fresh) {
                it->second = static_cast<uint32_t>(s.positions.size());
                s.positions.push_back((s.positions[a] + s.positions[b]) * 0.5f);
                core::Vec3 n = s.normals[a] + s.normals[b];
                // Opposite normals add up to nothing and cannot be normalised, so one end's normal
                // is taken.
                s.normals.push_back(glm::length(n) > 1e-6f ? glm::normalize(n) : s.normals[a]);
                s.colors.push_back((s.colors[a] + s.colors[b]) * 0.5f);
                s.occlusionStrength.push_back((s.occlusionStrength[a] + s.occlusionStrength[b]) * 0.5f);
                s.ambient.push_back((s.ambient[a] + s.ambient[b]) * 0.5f);
            }
            return it->second;
        };
        std::vector<uint32_t> indices;
        std::vector<uint16_t> materials;
        bool split = false;
        for (size_t t = 0; t < s.TriangleCount(); ++t) {
            uint32_t v[3] = {s.indices[3 * t], s.indices[3 * t + 1], s.indices[3 * t + 2]};
            uint32_t m[3] = {middle(v[0], v[1]), middle(v[1], v[2]), middle(v[2], v[0])};
            uint16_t material = s.triangleMaterials[t];
            auto emit = [&](uint32_t a, uint32_t b, uint32_t c) {
                indices.insert(indices.end(), {a, b, c});
                materials.push_back(material);
            };
            int count = (m[0] != UINT32_MAX) + (m[1] != UINT32_MAX) + (m[2] != UINT32_MAX);
            if (count == 0) {
                emit(v[0], v[1], v[2]);
                continue;
            }
            split = true;
            if (count == 3) {
                emit(v[0], m[0], m[2]);
                emit(m[0], v[1], m[1]);
                emit(m[2], m[1], v[2]);
                emit(m[0], m[1], m[2]);
                continue;
            }
            // Turn the triangle so that its split edges come first, keeping the winding.
            int k = 0;
            // With only m[2] split, k is 2 and the corners become v[2], v[0], v[1]: a rotation, so
            // the facing is unchanged.
            if (count == 1) {
                while (m[k] == UINT32_MAX)
                    ++k;
            } else {
                while (!(m[k] != UINT32_MAX && m[(k + 1) % 3] != UINT32_MAX))
                    ++k;
            }
            uint32_t a = v[k], b = v[(k + 1) % 3], c = v[(k + 2) % 3];
            uint32_t ab = m[k], bc = m[(k + 1) % 3];
            if (count == 1) {
                emit(a, ab, c);
                emit(ab, b, c);
            } else {
                // The corner between the two split edges comes off, and the four-sided rest is cut
                // from a to bc.
                emit(ab, b, bc);
                emit(a, ab, bc);
                emit(a, bc, c);
            }
        }
        s.indices = std::move(indices);
        s.triangleMaterials = std::move(materials);
        if (!split) break;
    }
}

} // namespace bake::models
