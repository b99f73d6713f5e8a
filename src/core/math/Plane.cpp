/*
 * Builds planes with unit normals and finds where rays meet them.
 */
#include "core/math/Plane.h"

#include <cmath>

namespace core {

// The normal member is initialised before distance, so the dot product uses the unit normal.
Plane::Plane(Vec3 normal_, Vec3 point)
    : normal(Normalized(normal_))
    , distance(-glm::dot(normal, point)) {}

Plane::Plane(Vec3 normal_, float distance_)
    : normal(Normalized(normal_))
    , distance(distance_) {}

Plane Plane::FromPoints(Vec3 a, Vec3 b, Vec3 c) { return Plane(glm::cross(b - a, c - a), a); }

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = glm::dot(ray.direction, normal);
    // This is the origin's negated signed distance. For the plane y = 0, an origin at height 5 and
    // a downward ray, -5 / -1 gives 5.
    float from = -glm::dot(ray.origin, normal) - distance;
    if (std::fabs(along) < 1e-7f) {
        enter = 0.0f;
        return false;
    }
    enter = from / along;
    return enter > 0.0f;
}

std::optional<Vec3> Plane::Intersect(const Ray& ray) const {
    float enter = 0.0f;
    if (!Raycast(ray, enter)) return std::nullopt;
    return ray.GetPoint(enter);
}

} // namespace core
