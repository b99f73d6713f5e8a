/*
 * Box operations work on the corners derived from centre and half-size; those that grow the box
 * convert back through SetMinMax. The tests compare axis by axis.
 */
#include "core/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

Bounds Bounds::FromMinMax(Vec3 min, Vec3 max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

void Bounds::SetMinMax(Vec3 min, Vec3 max) {
    // Corners are not reordered: a min above max gives negative extents, and Contains is then
    // false for every point.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

// A default box is a point at the origin, so growing it also takes in the origin. Start from the
// first point instead.
void Bounds::Encapsulate(Vec3 point) { SetMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(Vec3 point) const {
    Vec3 lo = Min();
    Vec3 hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vec3 lo = Min();
    Vec3 hi = Max();
    Vec3 otherLo = other.Min();
    Vec3 otherHi = other.Max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

Vec3 Bounds::ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    // Slab test: the ray is inside the box between the latest entry and the earliest exit.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    Vec3 lo = Min();
    Vec3 hi = Max();
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis];
        float direction = ray.direction[axis];
        // A ray nearly parallel to this slab is not divided by its tiny direction; it can hit only
        // if its origin already lies between the planes.
        if (std::fabs(direction) < 1e-8f) {
            if (origin < lo[axis] || origin > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - origin) / direction;
        float t1 = (hi[axis] - origin) / direction;
        // A negative direction meets the high plane first. From 5 with direction -1, the slab 2 to
        // 4 gives 3 and 1, swapped to enter at 1.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        // `enter` starts at 0, so a box wholly behind the origin has a negative exit and is
        // rejected here.
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

Bounds TransformBounds(const Mat4& m, const Bounds& local) {
    // The new half-size sums the absolute contributions of each old axis.
    Vec3 center = Vec3(m * Vec4(local.center, 1.0f));
    Vec3 extents(0.0f);
    // The absolute values keep the half-size positive under rotation: a quarter turn about z takes
    // extents (1, 2, 3) to (2, 1, 3). Translation affects only the centre.
    for (int column = 0; column < 3; ++column)
        extents += glm::abs(Vec3(m[column])) * local.extents[column];
    Bounds result;
    result.center = center;
    result.extents = extents;
    return result;
}

} // namespace core
