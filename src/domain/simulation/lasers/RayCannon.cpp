/*
 * Spins a set of rays around a cone and shows them in the plane as beams whose ends swing
 * sideways. Each update turns the angles, rebuilds the full-length ends, bounds them by the active
 * top, lets collisions shorten them and sends the result. The ends are relative to _ownerPos,
 * which therefore has to be computed first.
 */
#include "domain/simulation/lasers/RayCannon.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/player/PlayerPlane.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::Battle::BackEnd {

namespace {
constexpr float kTwoPi = 6.2831855f;
constexpr float kRadiansPerDegree = 0.017453292f;
} // namespace

RayCannon::RayCannon(const Json& root)
    : ZoneAffectedWeapon(root)
    , _rayCount(Core::ReadInt(root, "rayCount", 0))
    , _rayAngularSpeed(Core::ReadFloat(root, "rayAngularSpeed", 0.0f) * kRadiansPerDegree)
    , _baseConeRadius(Core::ReadFloat(root, "baseConeRadius", 0.0f))
    , _raySideIntencivity(Core::ReadFloat(root, "raySideIntencivity", 0.0f))
    , _cannonOffset(Core::ReadVec3(root, "startOffset")) {
    // A negative count would become a huge size after the cast.
    const size_t count = static_cast<size_t>(std::max(_rayCount, 0));
    _syncData.Points.assign(count, core::Vec2(0.0f));
    _points.reserve(count);
    _pointsAngles.reserve(count);
}

void RayCannon::CustomStartAction() {
    BackendObject* parent = Owner() ? Owner()->Parent : nullptr;
    PlayerPlane* plane = parent ? parent->OwnerEntity->GetComponent<PlayerPlane>() : nullptr;
    if (plane) {
        // The observer holds a weak reference, so a change arriving after the cannon is gone does
        // nothing.
        plane->AttackTimeValue().BindObserver(
            [weak = core::Weak<RayCannon>(this)](Nimbra::Common::ObservableValueChanged<float>& e) {
                // A smaller attack time spins the rays faster: 0.5 gives 1.5, and 1 gives the
                // normal speed.
                if (RayCannon* self = weak.Get()) self->_rotationSpeedMultiplayer = 2.0f - e.Value();
            });
    }
    _rotationSpeedMultiplayer = 1.0f;
}

void RayCannon::Update() {
    const float dT = BackLevel().CurrentInterval.DeltaTime;
    _ownerPos = ProjectToPlane(Owner()->WorldPosition() + _cannonOffset);
    UpdatePosition(dT);
    UpdateBounds(dT, _ownerPos);
    if (_rayCount > 0) CheckCollisions(dT, _ownerPos);
    SyncData();
}

void RayCannon::UpdatePosition(float dT) {
    const size_t count = static_cast<size_t>(std::max(_rayCount, 0));
    // Angles are spread evenly only when the count changes, so a running spin is not restarted.
    // Four rays start at 0, 90, 180 and 270 degrees, in radians.
    if (_points.size() != count) {
        _points.resize(count);
        _pointsAngles.resize(count);
        for (size_t i = 0; i < count; ++i) {
            _pointsAngles[i] = kTwoPi / static_cast<float>(count) * static_cast<float>(i);
            _points[i] = core::Vec2(std::sin(_pointsAngles[i]) * _baseConeRadius, RAY_LENGTH);
        }
    }
    for (size_t i = 0; i < count; ++i) {
        _pointsAngles[i] += _rayAngularSpeed * _rotationSpeedMultiplayer * dT;
        // Rebuilding the end also undoes the shortening by last update's hit.
        _points[i] = core::Vec2(std::sin(_pointsAngles[i]) * _baseConeRadius, RAY_LENGTH);
    }
}

void RayCannon::UpdateBounds(float, core::Vec2 ownerPos) {
    const float h = ActiveTop() - ownerPos.y;
    float minX = 0.0f, maxX = 0.0f, maxY = ownerPos.y;
    for (size_t i = 0; i < _points.size(); ++i) {
        const core::Vec2 p = _points[i];
        // A ray passing the top is cut there in proportion: with h 20, the end (2, 40) becomes (1,
        // 20) before the owner position is added.
        const core::Vec2 end = p.y > h ? core::Vec2(ownerPos.x + h * p.x / p.y, ownerPos.y + h)
                                       : core::Vec2(ownerPos.x + p.x, ownerPos.y + p.y);
        // The first ray sets the limits, so the initial zeros do not widen the box.
        if (i == 0 || end.x < minX) minX = end.x;
        if (i == 0 || end.x > maxX) maxX = end.x;
        if (i == 0 || end.y > maxY) maxY = end.y;
    }
    _bottomLeft = core::Vec2(minX, ownerPos.y);
    _topRight = core::Vec2(maxX, maxY);
}

void RayCannon::CheckHitHandler(core::Vec3 spoint, core::Vec2 ownerPos) {
    const core::Vec2 start(spoint.x, spoint.z);
    for (size_t i = 0; i < _points.size(); ++i) {
        // Each ray looks for its own nearest enemy; without the reset, a hit of the previous ray
        // would count for this one too.
        ResetNearest();
        const core::Vec2 end = ownerPos + _points[i];
        _rayProjection.Set(start, end);
        for (DestroyableEnemy* enemy : _potentialEnemies)
            CheckNearest(*enemy);
        if (!_hitEnemy) continue;
        const float full = static_cast<float>(_damage);
        // Damage follows the cosine of the ray's angle but is at least 1: with damage 10, a ray at
        // 60 degrees deals about 5, and one on the far half of the turn deals 1.
        const float dealt = std::max(1.0f, std::min(std::cos(_pointsAngles[i]) * full, full));
        Strike(*_hitEnemy, static_cast<int32_t>(std::trunc(dealt)));
        // The shortened end lasts until the next UpdatePosition and is what SyncDataHandler sends.
        _points[i] = CalculateHitPoint(start, end) - ownerPos;
    }
}

Core::EventPayload RayCannon::SyncDataHandler() {
    _syncData.ActiveRays = static_cast<uint8_t>(std::clamp(_rayCount, 0, 255));
    _syncData.Points.resize(_points.size());
    for (size_t i = 0; i < _points.size(); ++i)
        _syncData.Points[i] = _ownerPos + _points[i];
    return _syncData;
}

} // namespace Tarvok::Battle::BackEnd
