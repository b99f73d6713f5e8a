/*
 * Keeps the laser's nodes in a ring of twenty and turns them into bounds, hits and synchronised
 * points. A normal update lays a node, carries the nodes ahead, measures the active part, tests it
 * for collisions and then sends the result; this order matters because each step reads what the
 * one before it wrote. Ribbon nodes are stored in plane coordinates and used with a zero owner
 * position, while PulseLaserWave stores them relative to the muzzle and passes that point as the
 * owner position.
 */
#include "domain/simulation/lasers/FlexableLaser.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/damage/DestroyableEnemy.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::Battle::BackEnd {

namespace {
constexpr float kTwoPi = 6.2831855f;
// Nodes not laid yet wait this far ahead; _maxSegmentsCount keeps them out of the active part.
constexpr float kUnlaidNodeY = 1000.0f;
} // namespace

FlexableLaser::FlexableLaser(const Json& root)
    : ZoneAffectedWeapon(root) {
    _points.fill(core::Vec2(0.0f, kUnlaidNodeY));
    _offset = core::Vec3(0.0f, 0.0f, 9.0f);
}

void FlexableLaser::Valley() {
    ZoneAffectedWeapon::Valley();
    // Movement is measured from here, so the next shift does not include what the owner travelled
    // before the volley.
    _pastZPosition = Owner()->WorldPosition().z;
}

void FlexableLaser::CheckSpawn(float dT) {
    _spawnDelay -= dT;
    if (_spawnDelay > 0.0f) return;
    // Adding the delay keeps the remainder: from 0, a dT of 0.016 lays a node and leaves 0.044.
    // One call lays at most one node, so after a long dT the following calls catch up.
    _spawnDelay += SPAWN_DELAY;
    ++_maxSegmentsCount;
    // The start steps backwards, from 20 or 0 to 19, so the new node becomes Node(0) and the
    // others move one place on. Once the ring is full, the new node overwrites the oldest.
    _startNodeIndex = _startNodeIndex <= 0 ? SEGMENTS_COUNT - 1 : _startNodeIndex - 1;
    _points[static_cast<size_t>(_startNodeIndex)] = ProjectToPlane(Muzzle());
}

void FlexableLaser::UpdatePosition(float dT) {
    const float z = Owner()->WorldPosition().z;
    // On top of its own speed the ribbon follows 80 percent of the owner's forward movement: a
    // step of 1.0 in z carries the nodes 0.8 further.
    const float shift = RAY_LENGTH * dT + 0.8f * (z - _pastZPosition);
    for (core::Vec2& node : _points)
        node.y += shift;
    _pastZPosition = std::max(z, 0.0f);
}

void FlexableLaser::UpdateBounds(float dT, core::Vec2 ownerPos) {
    const float top = ActiveTop();
    // Smoothing depends on the time step: dT 0.016 gives 0.16, and from 0.09 upwards it stays at
    // 0.9, so x never passes the previous value.
    const float smoothing = std::min(10.0f * dT, 0.9f);
    float previousX = ProjectToPlane(Owner()->WorldPosition()).x;
    float minX = previousX, maxX = previousX, minY = ownerPos.y, maxY = ownerPos.y;
    bool any = false;
    int32_t count = 0;
    int32_t beyond = 0;
    for (int32_t k = 0; k < SEGMENTS_COUNT; ++k) {
        const core::Vec2 node = ownerPos + Node(k);
        ++count;
        // One node past the top is kept so that the segment crossing the edge counts. With top 20
        // and nodes at y 5, 12, 21 and 30, the box covers the first three and count ends at 4.
        if (node.y > top && ++beyond == 2) break;
        const float x = node.x + smoothing * (previousX - node.x);
        previousX = x;
        if (!any) {
            minX = maxX = x;
            minY = maxY = node.y;
            any = true;
        } else {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, node.y);
            maxY = std::max(maxY, node.y);
        }
    }
    _bottomLeft = core::Vec2(minX, minY);
    _topRight = core::Vec2(maxX, maxY);
    // _maxSegmentsCount goes on growing with each laid node; the count of at most twenty bounds it
    // here.
    _activeSegmentsCount = std::min(count, _maxSegmentsCount);
}

void FlexableLaser::Update() {
    const float dT = BackLevel().CurrentInterval.DeltaTime;
    CheckSpawn(dT);
    UpdatePosition(dT);
    UpdateBounds(dT, core::Vec2(0.0f));
    // A segment needs two nodes.
    if (_activeSegmentsCount > 1) CheckCollisions(dT, core::Vec2(0.0f));
    SyncData();
}

bool FlexableLaser::CutAtFirstHit(core::Vec2 ownerPos, bool countHits) {
    _lastSegmentProgress = 1.0f;
    // Segments are tested from the newest node outwards, so the first one with a hit is the
    // nearest along the ribbon.
    for (int32_t k = 0; k + 1 < _activeSegmentsCount; ++k) {
        const core::Vec2 start = ownerPos + Node(k);
        const core::Vec2 end = ownerPos + Node(k + 1);
        _rayProjection.Set(start, end);
        bool met = false;
        // CheckNearest stands left of the ||, so it runs for every enemy; the other order would
        // stop testing after the first success.
        for (DestroyableEnemy* enemy : _potentialEnemies)
            met = CheckNearest(*enemy) || met;
        if (countHits) AfterSegmentTest();
        if (!met || !_hitEnemy) continue;
        // Without an armed volley the enemy still cuts the ribbon but takes no damage.
        if (_valley) {
            Strike(*_hitEnemy, HitDamage());
            _valley = false;
            AfterArmedHit();
        }
        // A hit on segment 3 lies between nodes 3 and 4, so five nodes stay. Lowering the maximum
        // as well stops the part behind the enemy from coming back at once; it regrows as
        // CheckSpawn lays nodes.
        _activeSegmentsCount = _maxSegmentsCount = k + 2;
        _lastSegmentProgress = CalculateLastSegmentProgress(start, end);
        return true;
    }
    return false;
}

void FlexableLaser::CheckHitHandler(core::Vec3, core::Vec2 ownerPos) { CutAtFirstHit(ownerPos, false); }

void FlexableLaser::FillPoints(core::Vec2 ownerPos, std::array<core::Vec2, 20>& points) const {
    const int32_t count = std::clamp(_activeSegmentsCount, 0, SEGMENTS_COUNT);
    for (int32_t k = 0; k < count; ++k)
        points[static_cast<size_t>(k)] = ownerPos + Node(k);
    if (count >= 2) {
        const core::Vec2 a = points[static_cast<size_t>(count - 2)];
        const core::Vec2 b = points[static_cast<size_t>(count - 1)];
        // The last point is pulled back to the cut: from (0, 10) to (0, 14) with progress 0.25 it
        // becomes (0, 11). Entries past count keep their old values.
        points[static_cast<size_t>(count - 1)] = a + (b - a) * std::clamp(_lastSegmentProgress, 0.0f, 1.0f);
    }
}

Core::EventPayload FlexableLaser::SyncDataHandler() {
    _syncData.ActiveSegments = static_cast<uint8_t>(std::clamp(_activeSegmentsCount, 0, 255));
    _syncData.LastSegmentProgress = static_cast<uint8_t>(std::trunc(_lastSegmentProgress * 255.0f + 0.5f));
    FillPoints(core::Vec2(0.0f), _syncData.Points);
    return _syncData;
}

// _angleStep is computed from _waveCount, which must therefore stay declared before it. A
// waveCount of 3 gives 3 / 0.06 = 50 turns per unit of time, or three per spawn delay.
FlexibleLaserWave::FlexibleLaserWave(const Json& root)
    : FlexableLaser(root)
    , _waveWidth(Core::ReadFloat(root, "waveWidth", 0.0f))
    , _waveCount(static_cast<float>(Core::ReadInt(root, "waveCount", 0)))
    , _angleStep(_waveCount / SPAWN_DELAY * 2.0f * 3.1415927f) {
    _offset = Core::ReadVec3(root, "startOffset");
}

void FlexibleLaserWave::Update() {
    const float dT = BackLevel().CurrentInterval.DeltaTime;
    CheckSpawn(dT);
    // This follows CheckSpawn so that a node just laid gets the push; it goes on being pushed
    // until the next one replaces it as newest.
    _points[NodeIndex(0)].x += std::sin(_pointsAngle) * _waveWidth;
    _pointsAngle = std::fmod(_pointsAngle + dT * _angleStep, kTwoPi);
    UpdatePosition(dT);
    UpdateBounds(dT, core::Vec2(0.0f));
    if (_activeSegmentsCount > 1) CheckCollisions(dT, core::Vec2(0.0f));
    SyncData();
}

PulseLaserWave::PulseLaserWave(const Json& root)
    : FlexableLaser(root)
    , _waveWidth(Core::ReadFloat(root, "waveWidth", 0.0f))
    , _waveCount(std::clamp(Core::ReadInt(root, "waveCount", 10), 0, 10))
    , _rayTTL(Core::ReadFloat(root, "rayTTL", 0.0f))
    , _damMult(Core::ReadFloat(root, "damMult", 0.0f)) {
    _offset = Core::ReadVec3(root, "startOffset");
}

void PulseLaserWave::Valley() {
    // The zig-zag is laid only when no burn is running; a volley during a burn goes straight to
    // the base and does not restart the timer.
    if (!_startred && _ttl_timer <= 0.0f) {
        // Both divisions drop the fraction: a quotient of 11.7 becomes 11, then 2, and the nodes
        // lie at y 2, 4, 6 and so on.
        const int32_t step =
            _waveCount > 0 ? static_cast<int32_t>(RAY_LENGTH / static_cast<float>(_waveCount)) / 4 : 0;
        for (int32_t k = 0; k < SEGMENTS_COUNT; ++k)
            _points[static_cast<size_t>(k)] =
                core::Vec2(k % 2 == 0 ? -_waveWidth : _waveWidth, static_cast<float>(step * (k + 1)));
        _pulseAngle = 0.0f;
        // Twenty wraps to index 0, so Node(k) is _points[k] here.
        _startNodeIndex = SEGMENTS_COUNT;
        _ttl_timer = _rayTTL;
    }
    FlexableLaser::Valley();
}

void PulseLaserWave::Update() {
    const float dT = BackLevel().CurrentInterval.DeltaTime;
    if (_ttl_timer > 0.0f) {
        project = ProjectToPlane(Muzzle());
        // Restoring the full count undoes the cut of the previous update, since this beam lays no
        // new nodes to regrow.
        _maxSegmentsCount = SEGMENTS_COUNT;
        _ttl_timer -= dT;
        _pulseAngle += PULSE_SPEED * dT;
        const float s = std::sin(_pulseAngle);
        for (int32_t k = 0; k < SEGMENTS_COUNT; ++k)
            _points[static_cast<size_t>(k)].x = (k % 2 == 0 ? -s : s) * _waveWidth;
        UpdateBounds(dT, project);
        CheckCollisions(dT, project);
    } else {
        _startred = false;
        // An armed hit that found no enemy ends with the burn.
        _valley = false;
        _hitCounter = 0;
    }
    SyncData();
}

void PulseLaserWave::CheckHitHandler(core::Vec3, core::Vec2 ownerPos) { CutAtFirstHit(ownerPos, true); }

void PulseLaserWave::AfterSegmentTest() {
    if (!_keepTrg) _hitCounter = 0;
}

int32_t PulseLaserWave::HitDamage() const {
    // With damage 10, damMult 0.25 and three counted hits, the bonus 7.5 is cut to 7 and the hit
    // deals 17.
    const float bonus = std::trunc(_damMult * static_cast<float>(_damage) * static_cast<float>(_hitCounter));
    return _damage + static_cast<int32_t>(bonus);
}

void PulseLaserWave::AfterArmedHit() {
    // The counter is one byte; stopping at 255 keeps it from wrapping to 0 and losing the bonus.
    if (_keepTrg && _hitCounter < 255) ++_hitCounter;
}

Core::EventPayload PulseLaserWave::SyncDataHandler() {
    _waveData.ActiveSegments = static_cast<uint8_t>(std::clamp(_activeSegmentsCount, 0, 255));
    _waveData.LastSegmentProgress = static_cast<uint8_t>(std::trunc(_lastSegmentProgress * 255.0f + 0.5f));
    FillPoints(project, _waveData.Points);
    _waveData.Active = _startred ? 1 : 0;
    _waveData.HitCounter = _hitCounter;
    return _waveData;
}

} // namespace Tarvok::Battle::BackEnd
