/*
 * Finds the nearest triangle along a ray without testing them all. The constructor copies the
 * triangles and Build reorders them in place, so that a leaf is just a run in triangles_; inner
 * nodes halve their run. Cast then walks the nodes from the root with a small stack, skipping
 * boxes that the ray misses or reaches beyond the best hit so far.
 */
#include "baker/models/TriangleTree.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace bake::models {
namespace {

// Must be at least 1: a run of 5 splits into 2 and 3, so no leaf is empty, and Cast can read a
// count of 0 as an inner node.
constexpr uint32_t kLeafTriangles = 4;

// Clips the ray against the three pairs of planes. Starting at 0 rejects boxes behind the origin.
// A direction component of 0 has an infinite inverse, and an origin strictly between that pair
// gives minus and plus infinity, which leaves the range alone.
bool HitsBox(core::Vec3 origin, core::Vec3 inverse, core::Vec3 min, core::Vec3 max, float limit) {
    core::Vec3 t0 = (min - origin) * inverse, t1 = (max - origin) * inverse;
    core::Vec3 lo = glm::min(t0, t1), hi = glm::max(t0, t1);
    float enter = std::max({lo.x, lo.y, lo.z, 0.0f});
    float leave = std::min({hi.x, hi.y, hi.z, limit});
    return enter <= leave;
}

} // namespace

TriangleTree::TriangleTree(std::span<const core::Vec3> positions, std::span<const uint32_t> indices) {
    std::vector<core::Vec3> centres;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        core::Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        triangles_.push_back({a, b - a, c - a});
        centres.push_back((a + b + c) / 3.0f);
    }
    if (!triangles_.empty()) Build(0, static_cast<uint32_t>(triangles_.size()), centres);
}

uint32_t TriangleTree::Build(uint32_t first, uint32_t count, std::vector<core::Vec3>& centres) {
    auto index = static_cast<uint32_t>(nodes_.size());
    // The slot is taken before the children are built, and the node stays a local copy until they
    // are done, because the recursion can reallocate nodes_.
    nodes_.push_back({});
    Node node{core::Vec3(std::numeric_limits<float>::max()),
              core::Vec3(std::numeric_limits<float>::lowest())};
    for (uint32_t i = first; i < first + count; ++i) {
        const Tri& t = triangles_[i];
        for (core::Vec3 p : {t.a, t.a + t.edge1, t.a + t.edge2}) {
            node.min = glm::min(node.min, p);
            node.max = glm::max(node.max, p);
        }
    }
    if (count <= kLeafTriangles) {
        node.first = first;
        node.count = count;
        nodes_[index] = node;
        return index;
    }
    core::Vec3 extent = node.max - node.min;
    int axis = extent.x > extent.y ? (extent.x > extent.z ? 0 : 2) : (extent.y > extent.z ? 1 : 2);
    // Median split on the longest axis: sort the slice by centre, triangles alongside.
    std::vector<uint32_t> order(count);
    std::iota(order.begin(), order.end(), first);
    uint32_t half = count / 2;
    std::nth_element(order.begin(), order.begin() + half, order.end(),
                     [&](uint32_t l, uint32_t r) { return centres[l][axis] < centres[r][axis]; });
    // order holds old places, so the slice is gathered whole before it is overwritten.
    std::vector<Tri> tris;
    std::vector<core::Vec3> cents;
    for (uint32_t i : order) {
        tris.push_back(triangles_[i]);
        cents.push_back(centres[i]);
    }
    std::copy(tris.begin(), tris.end(), triangles_.begin() + first);
    std::copy(cents.begin(), cents.end(), centres.begin() + first);
    // The left half must be built first: it then lands at index + 1, which Cast relies on instead
    // of a stored link.
    Build(first, half, centres);
    node.right = Build(first + half, count - half, centres);
    nodes_[index] = node;
    return index;
}

TriangleTree::Hit TriangleTree::Cast(core::Vec3 origin, core::Vec3 direction, float maxDistance) const {
    if (nodes_.empty()) return {};
    core::Vec3 inverse(1.0f / direction.x, 1.0f / direction.y, 1.0f / direction.z);
    float best = maxDistance;
    Hit hit;
    // Halving a 32-bit count gives about 30 levels at most, and each leaves one node waiting, so
    // 64 is ample.
    uint32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        if (!HitsBox(origin, inverse, node.min, node.max, best)) continue;
        if (node.count == 0) {
            if (top + 2 > 64) continue;
            stack[top++] = node.right;
            stack[top++] = static_cast<uint32_t>(&node - nodes_.data()) + 1;
            continue;
        }
        for (uint32_t i = node.first; i < node.first + node.count; ++i) {
            const Tri& t = triangles_[i];
            core::Vec3 p = glm::cross(direction, t.edge2);
            float det = glm::dot(t.edge1, p);
            if (std::abs(det) < 1e-12f) continue;
            float inv = 1.0f / det;
            core::Vec3 s = origin - t.a;
            float u = glm::dot(s, p) * inv;
            if (u < 0.0f || u > 1.0f) continue;
            core::Vec3 q = glm::cross(s, t.edge1);
            float v = glm::dot(direction, q) * inv;
            if (v < 0.0f || u + v > 1.0f) continue;
            float d = glm::dot(t.edge2, q) * inv;
            // Strict on both sides: a surface touching the origin or lying exactly at maxDistance
            // does not count.
            if (d > 0.0f && d < best) {
                best = d;
                // Front faces wind so that edge1 x edge2 points out; a positive det means the ray runs
                // against it.
                hit = {d, det < 0.0f};
            }
        }
    }
    return hit;
}

} // namespace bake::models
