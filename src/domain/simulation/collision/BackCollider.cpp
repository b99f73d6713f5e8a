/*
 * Builds box and circle colliders from Json and refreshes their shapes on the battle plane. Parse
 * picks the class, ReadCommon fills the shared fields, and GetProjection creates the shape on
 * first use. UpdateProjection then rewrites that same shape from the owner's current placement, so
 * it has to run before the shape is tested.
 */
#include "domain/simulation/collision/BackCollider.h"

#include "core/math/Rotation.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/core/JsonRead.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/entities/BackendObject.h"

namespace Tarvok::Battle::BackEnd {

core::Ref<BackCollider> BackCollider::Parse(const core::Json& json) {
    const int32_t type = Core::ReadInt(json, "type", 0);
    // Only Rect (2) and Circle (1) can be built. Type 3 is reported as "Poly", and an unlisted
    // value such as 7 by its number.
    if (type == static_cast<int32_t>(ColliderType::Rect)) return core::Make<BoxCollider>(json);
    if (type == static_cast<int32_t>(ColliderType::Circle)) return core::Make<CircleCollider>(json);
    static const char* names[] = {"Point", "Circle", "Rect", "Poly"};
    const std::string name = type >= 0 && type <= 3 ? names[type] : std::to_string(type);
    throw Core::LoadError("Unknon collider type " + name);
}

void BackCollider::ReadCommon(const core::Json& json) {
    Puid = Core::ReadInt(json, "puid", 0);
    Offset = Core::ReadVec3(json, "offset");
    IsTrigger = Core::ReadInt(json, "isTrigger", 0) > 0;
}

const ColliderProjection& BackCollider::GetProjection() {
    // Created here and not in the base constructor, where the virtual CreateProjection could not
    // reach the derived class. Later calls reuse the object, so a reference to it stays valid
    // while the collider lives.
    if (!_projection) _projection = CreateProjection();
    return *_projection;
}

// Without an owner the offset itself is taken as the world position.
core::Vec3 BackCollider::WorldCenter() const { return Owner ? Owner->LocalToWorldPosition(Offset) : Offset; }

BoxCollider::BoxCollider(const core::Json& json) {
    ReadCommon(json);
    _width = Core::ReadFloat(json, "width", 0.0f);
    _height = Core::ReadFloat(json, "height", 0.0f);
    _angle = Core::ReadVec3Strict(json, "angle");
    ComputePoints();
}

void BoxCollider::ComputePoints() {
    const core::Quat r = core::Euler(_angle);
    const float w = _width / 2.0f;
    const float h = _height / 2.0f;
    // The corners go round the box in order, in the owner's local space. Width 4 and height 2
    // without rotation give (2, 1), (2, -1), (-2, -1) and (-2, 1) in x and z around Offset.
    _localPoints[0] = Offset + core::Rotate(r, core::Vec3(w, 0.0f, h));
    _localPoints[1] = Offset + core::Rotate(r, core::Vec3(w, 0.0f, -h));
    _localPoints[2] = Offset + core::Rotate(r, core::Vec3(-w, 0.0f, -h));
    _localPoints[3] = Offset + core::Rotate(r, core::Vec3(-w, 0.0f, h));
}

std::unique_ptr<ColliderProjection> BoxCollider::CreateProjection() {
    return std::make_unique<PoligoneProjection>(4);
}

void BoxCollider::UpdateProjection(const BackCamera& camera) {
    ComputePoints();
    // The cast relies on CreateProjection of this class returning a PoligoneProjection; change the
    // two together. The loop below also needs Owner to be set.
    auto& poly = static_cast<PoligoneProjection&>(const_cast<ColliderProjection&>(GetProjection()));
    for (size_t i = 0; i < 4; ++i)
        poly.SetVertex(i, camera.ProjectPoint2d(Owner->LocalToWorldPosition(_localPoints[i])));
}

CircleCollider::CircleCollider(const core::Json& json) {
    ReadCommon(json);
    _radius = Core::ReadFloat(json, "radius", 0.0f);
}

CircleCollider::CircleCollider(float radius, core::Vec3 offset)
    : _radius(radius) {
    Offset = offset;
}

std::unique_ptr<ColliderProjection> CircleCollider::CreateProjection() {
    return std::make_unique<CircleProjection>();
}

void CircleCollider::UpdateProjection(const BackCamera& camera) {
    const core::Vec3 c = WorldCenter();
    const core::Vec3 projected = camera.ProjectPoint(c);
    const float cameraY = camera.Position.y;
    // Scales the radius by the ratio of the distances below the camera. With the camera at 336 and
    // the centre at 218, -236 / -118 doubles it; a centre at height 100 keeps it unchanged.
    const float radius = (100.0f - cameraY) / (c.y - cameraY) * _radius;
    auto& circle = static_cast<CircleProjection&>(const_cast<ColliderProjection&>(GetProjection()));
    circle.Set(core::Vec2(projected.x, projected.z), radius);
}

} // namespace Tarvok::Battle::BackEnd
