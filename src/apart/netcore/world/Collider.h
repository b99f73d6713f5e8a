#pragma once
// One collision shape of an object, placed relative to the owner's position in the
// x/z plane; shapes do not turn with the owner.
#include "core/Math.h"

#include <memory>
#include <vector>

namespace Tarvok::Core::Battle {

class ABaseGameObject;
struct ColliderAnimation;

enum class E2DColliderType { e2ct_point = 0, e2ct_circle = 1, e2ct_rect = 2, e2ct_poly = 3, e2ct_ray = 4 };
// The member's name or its number; throws std::invalid_argument on anything else.
E2DColliderType ParseColliderType(std::string_view text);

class Base2DCollider {
public:
    core::Vec2 Center2World() const;
    std::vector<core::Vec2> Shape2World() const;
    // A rectangle has no stored size.
    float Width() const { return ShapeType == E2DColliderType::e2ct_rect ? 0.0f : -1.0f; }
    float Height() const { return Width(); }
    void ChangeColliderProjection(const ColliderAnimation& collAnim);

    E2DColliderType ShapeType = E2DColliderType::e2ct_point;
    std::shared_ptr<const std::vector<core::Vec2>> Shape = std::make_shared<std::vector<core::Vec2>>();
    core::Vec2 Center{0};
    float Radius = 0;
    ABaseGameObject* Owner = nullptr;
};

} // namespace Tarvok::Core::Battle
