#pragma once
// An axis-aligned box. An empty box (no point added yet) contains nothing, and a
// renderer treats an item with empty bounds as always visible.
#include "core/Math.h"

#include <limits>

namespace engine {

struct Bounds {
    core::Vec3 min{std::numeric_limits<float>::max()};
    core::Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds FromCenterSize(const core::Vec3& center, const core::Vec3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    bool Empty() const { return min.x > max.x; }
    core::Vec3 Center() const { return (min + max) * 0.5f; }
    core::Vec3 Size() const { return Empty() ? core::Vec3(0.0f) : max - min; }
    core::Vec3 Extents() const { return Size() * 0.5f; }

    void Encapsulate(const core::Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Bounds& b) {
        if (b.Empty()) return;
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
    bool Contains(const core::Vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }

    // The box around this one after a transform: the eight corners, re-boxed.
    Bounds Transformed(const core::Mat4& m) const {
        if (Empty()) return {};
        Bounds out;
        for (int i = 0; i < 8; ++i) {
            core::Vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
            out.Encapsulate(core::Vec3(m * core::Vec4(corner, 1.0f)));
        }
        return out;
    }
};

} // namespace engine
