/*
 * Turns the bare triangles of a Shape into a Surface with normals. Shade welds points that share a
 * position, keeps the triangles that still have area, notes which faces meet at each point, and
 * then walks the faces again, adding a vertex when a corner's position and normal have not
 * appeared together before. The vertex arrays of a Surface run in parallel, so Shade and Append
 * grow them together, and triangleMaterials gains one entry per three indices.
 */
#include "baker/models/Surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace bake::models {
namespace {

// A grid cell in whole numbers, so that equality is exact and agrees with the hash, which a
// tolerance between floats could not give.
struct Key {
    int64_t x, y, z;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& k) const {
        uint64_t h = static_cast<uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<uint64_t>(k.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= static_cast<uint64_t>(k.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        return static_cast<size_t>(h);
    }
};

// Rounds to the nearest cell: with a step of 1e-5, 0.500002 and 0.500004 both become 50000, while
// 0.500006 becomes 50001.
Key Quantize(core::Vec3 p, float step) {
    return {std::llround(p.x / step), std::llround(p.y / step), std::llround(p.z / step)};
}

float CornerAngle(core::Vec3 at, core::Vec3 a, core::Vec3 b) {
    core::Vec3 u = a - at, v = b - at;
    float lu = glm::length(u), lv = glm::length(v);
    if (lu <= 0.0f || lv <= 0.0f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN; the clamp keeps it in range.
    return std::acos(std::clamp(glm::dot(u, v) / (lu * lv), -1.0f, 1.0f));
}

} // namespace

void Surface::Append(const Surface& other) {
    // Taken before the positions grow: with 8 vertices here, the other's index 3 becomes 11.
    auto base = static_cast<uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    colors.insert(colors.end(), other.colors.begin(), other.colors.end());
    occlusionStrength.insert(occlusionStrength.end(), other.occlusionStrength.begin(),
                             other.occlusionStrength.end());
    ambient.insert(ambient.end(), other.ambient.begin(), other.ambient.end());
    for (uint32_t i : other.indices)
        indices.push_back(base + i);
    triangleMaterials.insert(triangleMaterials.end(), other.triangleMaterials.begin(),
                             other.triangleMaterials.end());
}

Surface Shade(const Shape& shape, const ShadeStyle& style) {
    const float kWeldUnits = 1e-5f;
    const float kNormalStep = 1e-3f;
    // Weld: the builders share vertices already, but parts joined from pieces
    // (caps, included outlines) may repeat a point.
    std::unordered_map<Key, uint32_t, KeyHash> weld;
    std::vector<uint32_t> welded(shape.positions.size());
    for (size_t i = 0; i < shape.positions.size(); ++i) {
        // try_emplace leaves an existing entry alone, so the first point in a cell stands for the
        // later ones.
        auto [it, fresh] =
            weld.try_emplace(Quantize(shape.positions[i], kWeldUnits), static_cast<uint32_t>(i));
        welded[i] = it->second;
    }
    struct Face {
        uint32_t v[3];
        core::Vec3 normal;
    };
    std::vector<Face> faces;
    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        Face f{{welded[shape.indices[i]], welded[shape.indices[i + 1]], welded[shape.indices[i + 2]]}, {}};
        if (f.v[0] == f.v[1] || f.v[1] == f.v[2] || f.v[0] == f.v[2]) continue;
        core::Vec3 a = shape.positions[f.v[0]], b = shape.positions[f.v[1]], c = shape.positions[f.v[2]];
        core::Vec3 n = glm::cross(b - a, c - a);
        float len = glm::length(n);
        if (len < 1e-10f) continue;
        f.normal = n / len;
        faces.push_back(f);
    }
    std::vector<std::vector<uint32_t>> around(shape.positions.size());
    for (uint32_t f = 0; f < faces.size(); ++f)
        for (uint32_t v : faces[f].v)
            around[v].push_back(f);

    // A smaller angle has a larger cosine: with a limit of 30 degrees (0.866), faces 20 degrees
    // apart (0.940) blend and faces 40 apart (0.766) do not.
    float cosHard =
        std::cos(std::clamp(style.hardAngleDegrees, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f);
    bool flat = style.hardAngleDegrees <= 0.0f;
    Surface out;
    std::unordered_map<uint32_t, std::vector<std::pair<core::Vec3, uint32_t>>> emitted;
    for (const Face& face : faces) {
        for (uint32_t v : face.v) {
            core::Vec3 normal = face.normal;
            if (!flat) {
                normal = core::Vec3(0.0f);
                for (uint32_t g : around[v]) {
                    const Face& other = faces[g];
                    // Compared with the face being emitted, not from neighbour to neighbour: of
                    // three faces fanned 20 degrees apart under a limit of 30, the middle one
                    // blends all three and the outer ones two.
                    if (glm::dot(other.normal, face.normal) < cosHard - 1e-6f) continue;
                    int k = other.v[0] == v ? 0 : (other.v[1] == v ? 1 : 2);
                    float angle = CornerAngle(shape.positions[v], shape.positions[other.v[(k + 1) % 3]],
                                              shape.positions[other.v[(k + 2) % 3]]);
                    // Weighted by the corner's angle, so a square corner cut into two of 45
                    // degrees counts the same as one whole 90.
                    normal += other.normal * angle;
                }
                float len = glm::length(normal);
                // Opposing normals can cancel out, and then the face's own is kept.
                normal = len > 0.0f ? normal / len : face.normal;
            }
            // One vertex per position and normal: coplanar neighbours share corners.
            auto& list = emitted[v];
            uint32_t index = UINT32_MAX;
            for (auto& [n, i] : list)
                if (glm::length(n - normal) < kNormalStep) index = i;
            if (index == UINT32_MAX) {
                index = static_cast<uint32_t>(out.positions.size());
                out.positions.push_back(shape.positions[v]);
                out.normals.push_back(normal);
                out.colors.push_back(style.color);
                out.occlusionStrength.push_back(style.occlusionStrength);
                out.ambient.push_back(1.0f);
                list.emplace_back(normal, index);
            }
            out.indices.push_back(index);
        }
        out.triangleMaterials.push_back(style.material);
    }
    return out;
}

} // namespace bake::models
