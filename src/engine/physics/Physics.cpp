/*
 * Keeps a list of weak references to enabled colliders and finds the nearest one a ray hits.
 * Enabling adds a collider and disabling removes it; a cast walks the list, filters by state and
 * layer, and asks each collider left for its distance. Both shapes solve in their object's own
 * space and scale the result back to world length, so distances from differently scaled objects
 * can be compared.
 */
#include "engine/physics/Physics.h"

#include "core/Statics.h"
#include "core/math/Ray.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {
// The enabled colliders, in the order they were enabled.
std::vector<core::Weak<PhysicsCollider>> gColliders;
core::ResetHook gReset([] { gColliders.clear(); });

// Dead entries go too, so each enable or disable also tidies the list.
void Forget(const PhysicsCollider* collider) {
    std::erase_if(gColliders, [collider](const core::Weak<PhysicsCollider>& weak) {
        return weak.Dead() || weak.Get() == collider;
    });
}

// The ray in the object's own space, and the factor from its lengths to world ones.
core::Ray LocalRay(const SceneObject& object, const core::Ray& ray, float& worldPerLocal) {
    const core::Vec3 origin = object.InverseTransformPoint(ray.origin);
    const core::Vec3 along = object.InverseTransformVector(ray.direction);
    const float length = glm::length(along);
    // A local direction of length 0.5 gives 2, so a local distance of 3 is 6 in the world. Zero
    // length gives 0 instead of a division by zero.
    worldPerLocal = length > 0.0f ? 1.0f / length : 0.0f;
    return core::Ray(origin, along);
}
} // namespace

void PhysicsCollider::OnEnable() {
    // Removing first keeps a collider from being listed twice.
    Forget(this);
    gColliders.emplace_back(this);
}

void PhysicsCollider::OnDisable() { Forget(this); }

std::optional<float> SphereCollider::Intersect(const core::Ray& ray) const {
    float worldPerLocal = 0.0f;
    const core::Ray local = LocalRay(Owner(), ray, worldPerLocal);
    const core::Vec3 offset = local.origin - center;
    const float b = glm::dot(offset, local.direction);
    const float c = glm::dot(offset, offset) - radius * radius;
    // The origin is outside the sphere (c > 0) and the ray points away from its centre (b > 0).
    if (c > 0.0f && b > 0.0f) return std::nullopt;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    // The nearer root: radius 0.5 seen from 2 away gives b = -2, c = 3.75, a discriminant of 0.25
    // and t = 1.5. From inside, the root is negative and becomes 0.
    const float t = std::max(0.0f, -b - std::sqrt(discriminant));
    return t * worldPerLocal;
}

std::optional<float> BoxCollider::Intersect(const core::Ray& ray) const {
    float worldPerLocal = 0.0f;
    const core::Ray local = LocalRay(Owner(), ray, worldPerLocal);
    const core::Vec3 low = center - size * 0.5f;
    const core::Vec3 high = center + size * 0.5f;
    // Starting at 0 rejects a box behind the origin and gives 0 from inside.
    float tNear = 0.0f;
    float tFar = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = local.origin[axis];
        const float d = local.direction[axis];
        // Nearly parallel to these two faces: no division, the origin just has to lie between
        // them.
        if (std::fabs(d) < 1e-8f) {
            if (o < low[axis] || o > high[axis]) return std::nullopt;
            continue;
        }
        float t0 = (low[axis] - o) / d;
        float t1 = (high[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return std::nullopt;
    }
    return tNear * worldPerLocal;
}

namespace Physics {

std::optional<RaycastHit> Raycast(const core::Ray& ray, float maxDistance, uint32_t layerMask) {
    std::optional<RaycastHit> best;
    for (const core::Weak<PhysicsCollider>& weak : gColliders) {
        PhysicsCollider* collider = weak.Get();
        if (!collider || !collider->IsAlive() || !collider->Enabled()) continue;
        SceneObject& object = collider->Owner();
        if (!object.ActiveInHierarchy() || !(LayerMask(object.Layer()) & layerMask)) continue;
        const std::optional<float> distance = collider->Intersect(ray);
        // At equal distances the collider enabled earlier wins.
        if (!distance || *distance > maxDistance || (best && *distance >= best->distance)) continue;
        best = RaycastHit{collider, &object, *distance, ray.GetPoint(*distance)};
    }
    return best;
}

} // namespace Physics
} // namespace engine
