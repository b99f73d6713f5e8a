#pragma once
// A collider hangs on one back-end object and, once per collision pass, turns itself
// into a convex shape of the battle plane by projecting its points through the
// back camera. Boxes become four-sided polygons, circles circles.
#include "core/Math.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "core/json/Json.h"
#include "domain/simulation/collision/ColliderProjection.h"

#include <memory>

namespace Tarvok::Battle::BackEnd {

class BackCamera;
class BackendObject;

enum class ColliderType : int32_t { Point = 0, Circle = 1, Rect = 2, Poly = 3 };

class BackCollider : public core::Object {
public:
    static core::Ref<BackCollider> Parse(const core::Json& json);

    void SetOwner(BackendObject* owner) {
        Owner = owner;
        OwnerChanged();
    }
    const ColliderProjection& GetProjection();
    core::Vec3 WorldCenter() const;
    virtual void UpdateProjection(const BackCamera& camera) = 0;

    BackendObject* Owner = nullptr;
    int32_t Puid = 0;
    core::Vec3 Offset{0.0f};
    bool IsTrigger = false;

protected:
    virtual void OwnerChanged() {}
    virtual std::unique_ptr<ColliderProjection> CreateProjection() = 0;
    void ReadCommon(const core::Json& json);

    std::unique_ptr<ColliderProjection> _projection;
};

class BoxCollider : public BackCollider {
public:
    explicit BoxCollider(const core::Json& json);
    void UpdateProjection(const BackCamera& camera) override;

protected:
    void OwnerChanged() override { ComputePoints(); }
    std::unique_ptr<ColliderProjection> CreateProjection() override;

private:
    void ComputePoints();
    float _width = 0.0f;
    float _height = 0.0f;
    core::Vec3 _angle{0.0f};
    core::Vec3 _localPoints[4];
};

class CircleCollider : public BackCollider {
public:
    explicit CircleCollider(const core::Json& json);
    CircleCollider(float radius, core::Vec3 offset);
    void UpdateProjection(const BackCamera& camera) override;
    float Radius() const { return _radius; }

protected:
    std::unique_ptr<ColliderProjection> CreateProjection() override;

private:
    float _radius = 0.0f;
};

} // namespace Tarvok::Battle::BackEnd
