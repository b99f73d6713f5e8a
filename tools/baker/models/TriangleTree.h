#pragma once
// A bounding-volume tree over triangles, answering "does this ray hit anything
// within this distance": the query that ambient occlusion asks many times a vertex.
#include "core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace bake::models {

class TriangleTree {
public:
    TriangleTree(std::span<const core::Vec3> positions, std::span<const uint32_t> indices);

    struct Hit {
        // Negative when the ray meets nothing closer than its reach.
        float distance = -1.0f;
        // The ray met the triangle from behind: it started inside a closed part.
        bool backFace = false;
        explicit operator bool() const { return distance >= 0.0f; }
    };
    // The nearest hit along a unit direction within maxDistance; both sides count.
    Hit Cast(core::Vec3 origin, core::Vec3 direction, float maxDistance) const;

private:
    struct Node {
        core::Vec3 min, max;
        uint32_t first = 0, count = 0; // a leaf when count > 0
        uint32_t right = 0;            // the left child follows its parent
    };
    struct Tri {
        core::Vec3 a, edge1, edge2;
    };
    uint32_t Build(uint32_t first, uint32_t count, std::vector<core::Vec3>& centres);

    std::vector<Tri> triangles_;
    std::vector<Node> nodes_;
};

} // namespace bake::models
