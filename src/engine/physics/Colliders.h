#pragma once
// Shapes that ray casts can hit: a sphere or a box placed on a scene object, in the
// object's own space. Only active colliders on active objects take part; the layer of
// the object decides which casts see it.
#include "core/Math.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"

#include <optional>

namespace core {
struct Ray;
}

namespace engine {

class PhysicsCollider : public Component {
public:
    // The distance along the ray to the shape's surface, if the ray meets it ahead of
    // its origin.
    virtual std::optional<float> Intersect(const core::Ray& ray) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SphereCollider : public ComponentOf<SphereCollider, PhysicsCollider> {
public:
    std::optional<float> Intersect(const core::Ray& ray) const override;

    core::Vec3 center{0.0f};
    float radius = 0.5f;
    static constexpr auto kFields = core::Fields(core::Field("center", &SphereCollider::center),
                                                 core::Field("radius", &SphereCollider::radius));
};

class BoxCollider : public ComponentOf<BoxCollider, PhysicsCollider> {
public:
    std::optional<float> Intersect(const core::Ray& ray) const override;

    core::Vec3 center{0.0f};
    core::Vec3 size{1.0f};
    static constexpr auto kFields =
        core::Fields(core::Field("center", &BoxCollider::center), core::Field("size", &BoxCollider::size));
};

} // namespace engine
