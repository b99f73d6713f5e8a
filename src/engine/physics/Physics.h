#pragma once
// Ray casts against the colliders of the scene: the nearest hit of a ray within a
// distance, among the objects whose layer is in a mask.
#include "core/Math.h"

#include <cstdint>
#include <optional>

namespace core {
struct Ray;
}

namespace engine {

class PhysicsCollider;
class SceneObject;

struct RaycastHit {
    PhysicsCollider* collider = nullptr;
    SceneObject* object = nullptr;
    float distance = 0.0f;
    core::Vec3 point{0.0f};
};

namespace Physics {

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t LayerMask(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

std::optional<RaycastHit> Raycast(const core::Ray& ray, float maxDistance, uint32_t layerMask = kAllLayers);

} // namespace Physics
} // namespace engine
