/*
 * Parses collider types and places shapes in the world by adding the owner's position at the time
 * of the call, so a moved owner needs no update here. Key frames replace the local shape through
 * ChangeColliderProjection.
 */
#include "apart/netcore/world/Collider.h"

#include "apart/netcore/world/AnimationClip.h"
#include "apart/netcore/world/GameObject.h"
#include "core/text/NumberParse.h"

#include <stdexcept>
#include <string>

namespace Tarvok::Core::Battle {

E2DColliderType ParseColliderType(std::string_view text) {
    static constexpr std::string_view kNames[] = {"e2ct_point", "e2ct_circle", "e2ct_rect", "e2ct_poly",
                                                  "e2ct_ray"};
    // The index becomes the enum value, so the names must stay in the enum's order.
    for (int i = 0; i < 5; ++i)
        if (text == kNames[i]) return static_cast<E2DColliderType>(i);
    if (auto number = core::ParseInt64(text); number && *number >= 0 && *number <= 4)
        return static_cast<E2DColliderType>(*number);
    throw std::invalid_argument("unknown collider type \"" + std::string(text) + "\"");
}

core::Vec2 Base2DCollider::Center2World() const {
    return Owner ? Center + core::Vec2(Owner->Position.x, Owner->Position.z) : Center;
}

std::vector<core::Vec2> Base2DCollider::Shape2World() const {
    // The plane's second coordinate is the owner's z, not its y. Without an owner, local
    // coordinates are returned unchanged.
    const core::Vec2 offset = Owner ? core::Vec2(Owner->Position.x, Owner->Position.z) : core::Vec2(0);
    std::vector<core::Vec2> out;
    out.reserve(Shape->size());
    for (const core::Vec2& v : *Shape)
        out.push_back(v + offset);
    return out;
}

void Base2DCollider::ChangeColliderProjection(const ColliderAnimation& collAnim) {
    Center = collAnim.CenterPosition;
    Radius = collAnim.CircleRadius;
    // Shares the key frame's vertices without copying; a record without any keeps the current
    // shape.
    if (collAnim.Vertices) Shape = collAnim.Vertices;
}

} // namespace Tarvok::Core::Battle
