#pragma once
// An infinite plane: the points p with dot(normal, p) + distance = 0.
#include "core/math/Ray.h"

#include <optional>

namespace core {

struct Plane {
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    // The plane through `point` facing `normal` (normalised).
    Plane(Vec3 normal_, Vec3 point);
    Plane(Vec3 normal_, float distance_);
    static Plane FromPoints(Vec3 a, Vec3 b, Vec3 c);

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vec3 point) const { return glm::dot(normal, point) + distance; }
    bool GetSide(Vec3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vec3 ClosestPointOnPlane(Vec3 point) const { return point - normal * GetDistanceToPoint(point); }
    Plane Flipped() const { return Plane(-normal, -distance); }

    // True when the ray meets the plane ahead of its origin; `enter` is the distance
    // along the ray, negative when the plane lies behind, 0 when the ray runs parallel.
    bool Raycast(const Ray& ray, float& enter) const;
    // The hit point ahead of the origin, if any.
    std::optional<Vec3> Intersect(const Ray& ray) const;
};

} // namespace core
