/*
 * Lays one ray from the muzzle through the battle plane and cuts it at the touched collider with
 * the lowest world z. CheckCollisions gathers candidates from the zone that UpdateBounds set, then
 * CheckHitHandler tests them, strikes if Valley armed a hit, and stores the ray's end in _c_point
 * relative to the owner. UpdateBounds reads the same _c_point, so a cut made in one check shortens
 * the zone built after it. Plane vectors carry world z in their y.
 */
#include "domain/simulation/lasers/ZoneAffectedWeapon.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/collision/BackCollider.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/damage/DestroyableEnemy.h"

namespace Tarvok::Battle::BackEnd {

ZoneAffectedWeapon::ZoneAffectedWeapon(const Json& root)
    : BackComponent(root) {
    _potentialEnemies.reserve(30);
}

// _valley is a flag, not a count: two volleys before a contact still give one strike in
// CheckHitHandler, and an unspent one waits until the ray meets an enemy. The first call also sets
// the ray to full length; later calls keep the current cut.
void ZoneAffectedWeapon::Valley() {
    _valley = true;
    if (!_startred) {
        _startred = true;
        _c_point = core::Vec2(0.0f, RAY_LENGTH);
    }
}

core::Vec2 ZoneAffectedWeapon::ProjectToPlane(core::Vec3 world) const {
    return BackLevel().Camera().ProjectPoint2d(world);
}

core::Vec3 ZoneAffectedWeapon::Muzzle() const { return Owner()->WorldPosition() + _offset; }

float ZoneAffectedWeapon::ActiveTop() const { return BackLevel().ActivaBounds().max; }

void ZoneAffectedWeapon::UpdateBounds(float, core::Vec2 ownerPos) {
    _bottomLeft = core::Vec2(ownerPos.x - _rayWidth, ownerPos.y);
    // With the owner at y 20, a ray end of 300 and an active top of 100, the upper edge is 20 +
    // min(300, 80) = 100.
    _topRight =
        core::Vec2(ownerPos.x + _rayWidth, ownerPos.y + std::min(_c_point.y, ActiveTop() - ownerPos.y));
}

void ZoneAffectedWeapon::SyncData() {
    BackLevel().RegisterComponentEvent(*this, Core::ComponentEvents::kBeam, SyncDataHandler());
}

void ZoneAffectedWeapon::ResetNearest() {
    _hitEnemy = nullptr;
    _hitProjection = nullptr;
    _hitDistance = kNoHitDistance;
}

void ZoneAffectedWeapon::CheckCollisions(float, core::Vec2 ownerPos) {
    (void)ownerPos;
    _keepTrg = false;
    _zoneProjection.SetVertex(0, core::Vec2(_topRight.x, _topRight.y));
    _zoneProjection.SetVertex(1, core::Vec2(_topRight.x, _bottomLeft.y));
    _zoneProjection.SetVertex(2, core::Vec2(_bottomLeft.x, _bottomLeft.y));
    _zoneProjection.SetVertex(3, core::Vec2(_bottomLeft.x, _topRight.y));
    _potentialEnemies.clear();
    BackLevel().Collision().GetEnemiesInArea(_potentialEnemies, _zoneProjection);
    ResetNearest();
    // Undoes the previous cut, so the ray is tested at full length and stays uncut when the zone
    // holds no candidates.
    _c_point.y = RAY_LENGTH;
    if (!_potentialEnemies.empty()) CheckHitHandler(Muzzle(), ownerPos);
}

void ZoneAffectedWeapon::CheckHitHandler(core::Vec3 spoint, core::Vec2 ownerPos) {
    const core::Vec2 start(spoint.x, spoint.z);
    const core::Vec2 end = ownerPos + _c_point;
    _rayProjection.Set(start, end);
    for (DestroyableEnemy* enemy : _potentialEnemies)
        CheckNearest(*enemy);
    if (!_hitEnemy) return;
    if (_valley) {
        Strike(*_hitEnemy, _damage);
        _valley = false;
    }
    _c_point = CalculateHitPoint(start, end) - ownerPos;
}

bool ZoneAffectedWeapon::CheckNearest(DestroyableEnemy& enemy) {
    GJK_Solver& solver = BackLevel().Collision().Solver();
    bool met = false;
    for (BackCollider* collider : enemy.Colliders()) {
        const ColliderProjection& shape = collider->GetProjection();
        if (!solver.CheckCollisionExist(_rayProjection, shape)) continue;
        met = true;
        const float z = collider->WorldCenter().z;
        // _hitDistance holds a world z, not a length along the ray. Its starting value of
        // kNoHitDistance admits the first contact, and on a tie the later collider wins.
        if (z <= _hitDistance) {
            _hitEnemy = &enemy;
            _keepTrg = &enemy == _prevEnemy.Get();
            _prevEnemy = core::Weak<DestroyableEnemy>(&enemy);
            _hitProjection = &shape;
            _hitDistance = z;
        }
    }
    return met;
}

// Returns a fraction of the segment, stepping back after a contact and forward after a miss. With
// first contact at 0.3, five rounds give 0.25, 0.375, 0.3125, 0.28125 and 0.296875, so the error
// stays within 1/64; four rounds stay within 1/32. Without a hit collider the result is 1, the
// whole segment.
float ZoneAffectedWeapon::Halve(core::Vec2 start, core::Vec2 end, int rounds) {
    float a = 0.5f;
    float b = 0.5f;
    if (!_hitProjection) return 1.0f;
    GJK_Solver& solver = BackLevel().Collision().Solver();
    RayProjection part;
    for (int i = 0; i < rounds; ++i) {
        part.Set(start, start + (end - start) * a);
        const bool contact = solver.CheckCollisionExist(part, *_hitProjection);
        b *= 0.5f;
        a += contact ? -b : b;
    }
    return a;
}

core::Vec2 ZoneAffectedWeapon::CalculateHitPoint(core::Vec2 start, core::Vec2 end) {
    return start + (end - start) * Halve(start, end, 5);
}

float ZoneAffectedWeapon::CalculateLastSegmentProgress(core::Vec2 start, core::Vec2 end) {
    return Halve(start, end, 4);
}

void ZoneAffectedWeapon::Strike(DestroyableEnemy& enemy, int32_t damage) { enemy.Hit(damage, nullptr); }

} // namespace Tarvok::Battle::BackEnd
