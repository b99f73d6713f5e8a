/*
 * Declares collider shapes as scene components over one abstract base that holds the offset,
 * trigger flag and id. Each shape adds its own dimensions and reports its kind as a number through
 * ColliderType(), so code holding the base can tell shapes apart without a cast.
 */
#pragma once
// Authored colliders: the shapes the export writes into an entity template's
// "colliders" list. A ray collider has type 4, which the battle's collider kinds do
// not name.
#include "core/Math.h"
#include "domain/authoring/markup/EditorOnlyComponent.h"

namespace Tarvok::Battle::Authoring {

class RC_Collider : public EditorOnlyComponent {
public:
    const core::Vec3& Offset() const { return _offset; }
    // Replaces whatever id is held, unlike PuidSource::SetPuid, which throws on a second call.
    void SetPuid(int puid) { _puid = puid; }
    virtual int ColliderType() const = 0;

    core::Vec3 _offset{0.0f};
    bool _isTrigger = false;
    // Absent from the `kFields` of all three shapes; it stays 0 until SetPuid() is called.
    int _puid = 0;
};

class CircleCollider : public engine::ComponentOf<CircleCollider, RC_Collider> {
public:
    int ColliderType() const override { return 1; }
    float _radius = 1.0f;
    // The base declares no field table, so each shape lists the inherited `_offset` and
    // `_isTrigger` itself; a field added to the base must be added to every shape's table to
    // appear there.
    static constexpr auto kFields = core::Fields(core::Field("_offset", &CircleCollider::_offset),
                                                 core::Field("_isTrigger", &CircleCollider::_isTrigger),
                                                 core::Field("_radius", &CircleCollider::_radius));
};

class RectCollider : public engine::ComponentOf<RectCollider, RC_Collider> {
public:
    int ColliderType() const override { return 2; }
    float _width = 1.0f;
    float _height = 1.0f;
    core::Vec3 _angle{0.0f};
    static constexpr auto kFields = core::Fields(
        core::Field("_offset", &RectCollider::_offset), core::Field("_isTrigger", &RectCollider::_isTrigger),
        core::Field("_width", &RectCollider::_width), core::Field("_height", &RectCollider::_height),
        core::Field("_angle", &RectCollider::_angle));
};

class RayCollider : public engine::ComponentOf<RayCollider, RC_Collider> {
public:
    int ColliderType() const override { return 4; }
    // Both ends default to the origin, so a new ray has zero length until they are set.
    core::Vec3 _startPoint{0.0f};
    core::Vec3 _endPoint{0.0f};
    static constexpr auto kFields = core::Fields(core::Field("_offset", &RayCollider::_offset),
                                                 core::Field("_isTrigger", &RayCollider::_isTrigger),
                                                 core::Field("_startPoint", &RayCollider::_startPoint),
                                                 core::Field("_endPoint", &RayCollider::_endPoint));
};

} // namespace Tarvok::Battle::Authoring
