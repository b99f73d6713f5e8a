#pragma once
// An axis-aligned box kept as centre and half-size, as meshes, culling and
// hit tests use it.
#include "core/math/Ray.h"

#include <optional>

namespace core {

struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};

    Bounds() = default;
    Bounds(Vec3 center_, Vec3 size)
        : center(center_)
        , extents(size * 0.5f) {}
    static Bounds FromMinMax(Vec3 min, Vec3 max);

    Vec3 Size() const { return extents * 2.0f; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    void SetMinMax(Vec3 min, Vec3 max);

    // Grows to include the point or the other box.
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    // Grows by `amount` in total along every axis.
    void Expand(float amount) { extents += Vec3(amount * 0.5f); }

    // Boundaries count as inside.
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    // The distance along the ray to where it enters the box (0 when it starts inside).
    std::optional<float> IntersectRay(const Ray& ray) const;
};

// The box around `local` after moving it by m (corners transformed).
Bounds TransformBounds(const Mat4& m, const Bounds& local);

} // namespace core
