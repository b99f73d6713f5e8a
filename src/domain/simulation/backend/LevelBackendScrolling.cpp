// Scrolling with its active band, the activation queue and the target searches.
#include "core/math/Vector.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/player/PlayerDataBack.h"

#include <algorithm>

namespace Tarvok::Battle::BackEnd {

namespace {
// At ScrollingSpeed 1 the level moves 10 units a second, so an interval of 0.02 adds 0.2 to the
// offset.
constexpr float kScrollUnitsPerSecond = 10.0f;
// Measured to each side of x = 0, before the entity's own safe zone widens it.
constexpr float kSideDeactivation = 85.0f;
} // namespace

void LevelBackend::InitScrolling(const Json& root) {
    Json head = Core::Required(root, "head");
    ScrollingOffset = static_cast<float>(Core::ReadInt(head, "startPosition", 0));
    ScrollingSpeed = Core::ReadFloat(head, "scrollSpeed", 1.0f);
    // Both bounds are relative to the scroll offset and stay fixed, so moving the band later takes
    // one addition per edge. With bounds of -30 and 40, an offset of 100 gives a band from 70 to
    // 140.
    _boundUp = CameraData::FrustumTop.z + CameraData::CAMERA_Z_OFFSET;
    _boundDown = CameraData::FrustumBottom.z + CameraData::CAMERA_Z_OFFSET;
    _activaBounds = ActiveBounds{ScrollingOffset + _boundDown, ScrollingOffset + _boundUp};
}

// Sorts the automatic entities by projected z, lowest first, which lets UpdateActivators look only
// at the front of the queue. The camera and the entities must exist before this runs.
void LevelBackend::PrepireEntities() {
    std::vector<EntityActivationBinding> bindings;
    bindings.reserve(256);
    for (const auto& entity : _entities) {
        // An entity without AutoActivation never enters the queue, so scrolling alone will not
        // switch it on.
        if (!entity->ActivationData.AutoActivation) continue;
        const core::Vec3 projected = _camera->ProjectActivationPoint(entity->ActivationData.ActivationPoint);
        bindings.push_back(EntityActivationBinding{entity.Get(), projected.z, projected});
    }
    // A stable sort keeps entities with equal thresholds in their order in _entities, so they
    // activate in the same order on each run.
    std::stable_sort(bindings.begin(), bindings.end(),
                     [](const auto& a, const auto& b) { return a.Threahold < b.Threahold; });
    _activatorsQueue.assign(bindings.begin(), bindings.end());
    _activeEntities.clear();
    _activeEntities.reserve(50);
}

// Until the players are ready neither the offset nor the activation queue moves, because
// UpdateActivators is driven from here.
void LevelBackend::UpdateScrolling() {
    if (!playersReady) return;
    ScrollingOffset += CurrentInterval.DeltaTime * kScrollUnitsPerSecond * ScrollingSpeed;
    _activaBounds.min = ScrollingOffset + _boundDown;
    _activaBounds.max = ScrollingOffset + _boundUp;
    UpdateActivators();
}

void LevelBackend::UpdateActivators() {
    // A threshold exactly on the upper edge counts as reached, and one update may activate several
    // entities. Each binding leaves the queue before Activate runs, so it is used once.
    while (!_activatorsQueue.empty() && _activatorsQueue.front().Threahold <= _activaBounds.max) {
        EntityBack* entity = _activatorsQueue.front().Entity;
        _activatorsQueue.pop_front();
        entity->Activate();
    }
    // Walks by index because EntityActivated may append to this vector while Deactivate notifies
    // its listeners, which would invalidate iterators.
    for (size_t i = 0; i < _activeEntities.size(); ++i) {
        EntityBack* entity = _activeEntities[i];
        if (!entity->IsActivated() || !entity->ActivationData.AutoDeactivation) continue;
        const core::Vec3 v = _camera->ProjectPoint(entity->RootPosition());
        const float s = entity->ActivationData.DeactivationSafeZone;
        // Only the lower edge and the sides switch an entity off; one above the upper edge stays
        // on. With a band minimum of 70 and a safe zone of 5, the limits are z below 65 and x
        // beyond 90 either way.
        if (v.z < _activaBounds.min - s || v.x > kSideDeactivation + s || v.x < -kSideDeactivation - s) {
            entity->Deactivate();
        }
    }
}

bool LevelBackend::CheckCenterInFrame(core::Vec3 center) const {
    if (!_camera->CheckSideFurstrum(center)) return false;
    const float z = _camera->ProjectPoint(center).z;
    return z >= _activaBounds.min && z <= _activaBounds.max;
}

// Expects a point that is already projected and tests z alone, whereas CheckCenterInFrame takes a
// world position and tests the sides too.
bool LevelBackend::CheckCenterInActiveZone(core::Vec3 centerProjection) const {
    return centerProjection.z >= _activaBounds.min && centerProjection.z <= _activaBounds.max;
}

// Returns the nearest living target in frame, or null. Squared distances are enough for comparing,
// and the strict comparison keeps the first of two equally near candidates.
BackendObject* LevelBackend::FindEnemyAsTarget(core::Vec3 pos) const {
    BackendObject* best = nullptr;
    float bestDistance = 0.0f;
    for (DestroyableEnemy* enemy : _collision->Enemies()) {
        if (!enemy || !enemy->IsActive() || enemy->Hp <= 0) continue;
        const core::Vec3 at = enemy->Owner()->WorldPosition();
        if (!CheckCenterInFrame(at)) continue;
        const float d = core::SqrMagnitude(at - pos);
        if (!best || d < bestDistance) {
            best = enemy->Owner();
            bestDistance = d;
        }
    }
    if (best) return best;
    // Reached only when the enemy list gave nothing: any destroyable of an active entity will then
    // do, except on allied shots.
    for (EntityBack* entity : _activeEntities) {
        if (entity->EntityType == ShotType::AlliedShot || !entity->IsActivated()) continue;
        if (!CheckCenterInFrame(entity->RootPosition())) continue;
        auto* destroyable = entity->GetComponent<Destroyable>();
        if (!destroyable || destroyable->Hp <= 0 || !destroyable->IsActive()) continue;
        const float d = core::SqrMagnitude(destroyable->Owner()->WorldPosition() - pos);
        if (!best || d < bestDistance) {
            best = destroyable->Owner();
            bestDistance = d;
        }
    }
    return best;
}

BackendObject* LevelBackend::FindPlayerAsTarget(core::Vec3 pos, core::Vec3 dir, float trackingLimit) const {
    BackendObject* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& player : _players) {
        if (!player->PlaneEntity) continue;
        const core::Vec3 d = player->PlaneEntity->RootPosition() - pos;
        // The limit is a cosine: 0.5 accepts planes less than 60 degrees off dir, and 1 or more
        // turns the angle test off.
        if (trackingLimit < 1.0f && glm::dot(core::Normalized(dir), core::Normalized(d)) <= trackingLimit)
            continue;
        const float distance = core::SqrMagnitude(d);
        if (!best || distance < bestDistance) {
            best = player->PlaneEntity->RootObject();
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Tarvok::Battle::BackEnd
