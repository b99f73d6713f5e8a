/*
 * Burns a straight beam from the muzzle while _ttl_timer runs, shortening it at the nearest enemy
 * and striking when a volley is armed. The beam's end, _c_point, is stored relative to the
 * projected muzzle, so it moves along with the owner between updates and is made absolute again
 * for synchronisation.
 */
#include "domain/simulation/lasers/PulseLaser.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/damage/DestroyableEnemy.h"

#include <cmath>

namespace Tarvok::Battle::BackEnd {

PulseLaser::PulseLaser(const Json& root)
    : ZoneAffectedWeapon(root)
    , _rayTTL(Core::ReadFloat(root, "rayTTL", 0.0f))
    , _damMult(Core::ReadFloat(root, "damMult", 0.0f)) {
    _rayWidth = Core::ReadFloat(root, "rayWidth", 0.0f);
    _offset = Core::ReadVec3(root, "startOffset");
}

void PulseLaser::Valley() {
    ZoneAffectedWeapon::Valley();
    // A volley during a burn does not lengthen it.
    if (_ttl_timer <= 0.0f) _ttl_timer = _rayTTL;
}

void PulseLaser::Update() {
    const float dT = BackLevel().CurrentInterval.DeltaTime;
    if (_ttl_timer > 0.0f) {
        project = ProjectToPlane(Muzzle());
        // With no enemy held from the last test the beam returns to full length; otherwise it
        // keeps its shortened end.
        if (!_hitEnemy) _c_point = core::Vec2(0.0f, RAY_LENGTH);
        _c_point.x = 0.0f;
        UpdateBounds(dT, project);
        CheckCollisions(dT, project);
        _ttl_timer -= dT;
    } else {
        _startred = false;
        _valley = false;
        _c_point = core::Vec2(0.0f);
        _hitCounter = 0;
    }
    SyncData();
}

void PulseLaser::CheckHitHandler(core::Vec3 spoint, core::Vec2 ownerPos) {
    const core::Vec2 start(spoint.x, spoint.z);
    const core::Vec2 end = ownerPos + _c_point;
    _rayProjection.Set(start, end);
    for (DestroyableEnemy* enemy : _potentialEnemies)
        CheckNearest(*enemy);
    // The reset comes before the bonus is computed, so a broken streak deals plain damage.
    if (!_keepTrg) _hitCounter = 0;
    if (!_hitEnemy) return;
    if (_valley) {
        // For damage 10, damMult 0.5 and a count of 3 the bonus is 15.
        const float bonus =
            std::trunc(_damMult * static_cast<float>(_damage) * static_cast<float>(_hitCounter));
        Strike(*_hitEnemy, _damage + static_cast<int32_t>(bonus));
        _valley = false;
        if (_keepTrg && _hitCounter < 255) ++_hitCounter;
    }
    _c_point = CalculateHitPoint(start, end) - ownerPos;
}

Core::EventPayload PulseLaser::SyncDataHandler() {
    _syncData.Point = project + _c_point;
    _syncData.Active = _startred ? 1 : 0;
    _syncData.HitCounter = _hitCounter;
    return _syncData;
}

} // namespace Tarvok::Battle::BackEnd
