#pragma once
// The base of the player's beam weapons. They are components, not shots: each update
// they lay rays through the battle plane from a muzzle on their object, look for
// enemies inside a zone round the rays, cut a ray at the nearest enemy it touches and
// report their geometry to the view. The weapon equipment sets their damage and arms
// one hit with each volley.
#include "core/Ref.h"
#include "domain/simulation/collision/ColliderProjection.h"
#include "domain/simulation/core/ChangeRecords.h"
#include "domain/simulation/entities/BackComponent.h"
#include "domain/simulation/shots/ShotController.h"

#include <array>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class DestroyableEnemy;

class ZoneAffectedWeapon : public BackComponent, public IWeaponController {
public:
    static constexpr float RAY_LENGTH = 300.0f;
    static constexpr float kNoHitDistance = 99999.0f;

    explicit ZoneAffectedWeapon(const Json& root);

    void SetDamage(int32_t damage) override { _damage = damage; }
    void Valley() override;

    bool Started() const { return _startred; }
    bool Armed() const { return _valley; }
    DestroyableEnemy* HitEnemy() const { return _hitEnemy; }

protected:
    virtual void UpdatePosition(float dT) = 0;
    // The rectangle zone: the muzzle's width to either side, up to the ray's end or
    // the top of the active band, whichever is nearer.
    virtual void UpdateBounds(float dT, core::Vec2 ownerPos);
    virtual Core::EventPayload SyncDataHandler() = 0;
    void SyncData();
    void CheckCollisions(float dT, core::Vec2 ownerPos);
    virtual void CheckHitHandler(core::Vec3 spoint, core::Vec2 ownerPos);

    // Tests every collider of enemy against the ray under test and keeps the nearest.
    bool CheckNearest(DestroyableEnemy& enemy);
    void ResetNearest();
    // Where the segment first meets the collider that was hit, by halving.
    core::Vec2 CalculateHitPoint(core::Vec2 start, core::Vec2 end);
    float CalculateLastSegmentProgress(core::Vec2 start, core::Vec2 end);
    core::Vec2 ProjectToPlane(core::Vec3 world) const;
    core::Vec3 Muzzle() const;
    float ActiveTop() const;
    void Strike(DestroyableEnemy& enemy, int32_t damage);

    PoligoneProjection _zoneProjection{4};
    RayProjection _rayProjection;
    std::vector<DestroyableEnemy*> _potentialEnemies;
    int32_t _damage = 0;
    bool _startred = false;
    bool _valley = false;
    core::Vec3 _offset{0.0f};
    float _rayWidth = 0.1f;
    core::Vec2 _c_point{0.0f};
    core::Vec2 _topRight{0.0f};
    core::Vec2 _bottomLeft{0.0f};
    core::Weak<DestroyableEnemy> _prevEnemy;
    bool _keepTrg = false;
    DestroyableEnemy* _hitEnemy = nullptr;
    const ColliderProjection* _hitProjection = nullptr;
    float _hitDistance = kNoHitDistance;

private:
    float Halve(core::Vec2 start, core::Vec2 end, int rounds);
};

} // namespace Tarvok::Battle::BackEnd
