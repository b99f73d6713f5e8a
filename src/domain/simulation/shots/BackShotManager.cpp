/*
 * Spawns, moves and retires shots, and logs each change with its frame number. SpawnShot builds a
 * shot from its emitter and enters it in the active list and the collision manager. Update steps
 * the active shots and writes their new positions, while RemoveShot and RegisterHit only append
 * records. RemoveProcessed later trims those records and the finished shots, so a removed shot can
 * stay in the active list for a while and must be skipped there.
 */
#include "domain/simulation/shots/BackShotManager.h"

#include "core/math/Vector.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/damage/Destroyable.h"
#include "domain/simulation/shots/ShotEmitter.h"

#include <algorithm>

namespace Tarvok::Battle::BackEnd {

BackShotManager::BackShotManager(LevelBackend& level)
    : _level(&level) {
    // Reserving avoids reallocations in normal play but sets no limit; the vectors still grow past
    // these sizes.
    _activeShots.reserve(kShotCapacity);
    _shotsUpdate.reserve(kShotCapacity);
    _addedShot.reserve(kShotCapacity);
    _deletedShots.reserve(kShotCapacity);
    _hits.reserve(64);
    // Holds pointers to the vectors themselves, not to their elements, so it stays valid when they
    // grow or are cleared. It would not follow the vectors to another manager object.
    _updateData = Core::ShotsUpdateData{&_addedShot, &_hits, &_deletedShots, &_shotsUpdate};
}

core::Vec2 BackShotManager::ProjectPosition(core::Vec3 pos) const {
    return _level->Camera().ProjectPoint2d(pos);
}

Shot& BackShotManager::SpawnShot(ShotEmitter& emitter, uint8_t barrel, core::Vec3 wordPos,
                                 core::Vec3 wordDirection) {
    // The counter starts at 1 and is raised before use, so the first shot gets id 2.
    ++_nextShotID;
    ShotInitData data;
    data.Id = _nextShotID;
    data.SpawnFrame = _level->CurrentFrame;
    data.SpawnPosition = ProjectPosition(wordPos);
    // The flat direction takes world x and z and drops the height, then is normalized, so the
    // length of the direction passed in does not matter.
    data.SpawnDirection = core::Normalized(core::Vec2(wordDirection.x, wordDirection.z));
    data.Damage = emitter.Damage;
    data.PenetrationAbility = emitter.PenetrationAbility;
    data.SpeedMultupler = emitter.SpeedMultipler;
    data.type = emitter._shotType;
    data.EntityID = static_cast<int16_t>(emitter.OwnerEntity().InstanceID);
    data.EmitterPuid = static_cast<uint16_t>(emitter.Puid());
    core::Ref<Shot> shot = Shot::Create(emitter.ControllerData);
    // Init runs before the shot is handed to the emitter, the active list and collision, so none
    // of them receives an uninitialized one.
    shot->Init(*this, data);
    emitter.SetLastShot(shot);
    _addedShot.push_back(Core::ShotAdded{data.EntityID, data.EmitterPuid, barrel, data.Id, data.SpawnFrame,
                                         data.SpawnDirection, data.SpawnPosition});
    _activeShots.push_back(shot);
    // Every type other than AlliedShot is registered as an enemy shot.
    if (data.type == ShotType::AlliedShot) {
        _level->Collision().RegisterAlliedShot(shot);
    } else {
        _level->Collision().RegisterEnemyShot(shot);
    }
    return *shot;
}

// Only logs the deletion. The shot stays in _activeShots until RemoveProcessed finds its Removed
// flag set.
void BackShotManager::RemoveShot(Shot& shot) {
    _deletedShots.push_back(Core::ShotDeleted{shot.SpawnData.Id, _level->CurrentFrame});
}

void BackShotManager::RegisterHit(Destroyable& destroyable, Shot* shot) {
    // A MaxHP of zero gives 0 instead of a division by zero. With Hp 30 of 120 the fraction is
    // 0.25, stored as a quarter of kShotHitHealthScale with decimals cut off. The clamp keeps
    // negative or excess Hp within 0 to 1.
    float fraction = destroyable.MaxHP > 0
                         ? static_cast<float>(destroyable.Hp) / static_cast<float>(destroyable.MaxHP)
                         : 0.0f;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    Core::ShotHit hit;
    // A null shot is allowed and marks a hit that no shot caused.
    hit.ShotId = shot ? shot->SpawnData.Id : Core::ShotHit::kNoShot;
    hit.EntityID = static_cast<int16_t>(destroyable.OwnerEntity().InstanceID);
    hit.DestroyablePUID = static_cast<int16_t>(destroyable.Puid());
    hit.Frame = _level->CurrentFrame;
    hit.Health = static_cast<uint16_t>(fraction * Core::kShotHitHealthScale);
    _hits.push_back(hit);
}

void BackShotManager::Update() {
    const int32_t frame = _level->CurrentFrame;
    const int32_t steps = _level->CurrentInterval.Steps;
    _shotsUpdate.clear();
    // Shots spawned during the walk (splits, ricochets) move from the next update on.
    const size_t count = _activeShots.size();
    // Walks by index because a spawn inside shot.Update can reallocate the vector and would
    // invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        Shot& shot = *_activeShots[i];
        if (shot.Removed) continue;
        shot.Update(steps);
        _shotsUpdate.push_back(Core::ShotUpdated{shot.SpawnData.Id, frame, shot.Position});
    }
}

void BackShotManager::RemoveProcessed(int32_t fromFrame) {
    // Each record type keeps its frame in a different field, hence the small getters. _shotsUpdate
    // is not trimmed here because Update clears it on each call.
    Core::RemoveExpiredBy(_addedShot, fromFrame, [](const Core::ShotAdded& r) { return r.SpawnFrame; });
    Core::RemoveExpiredBy(_hits, fromFrame, [](const Core::ShotHit& r) { return r.Frame; });
    Core::RemoveExpiredBy(_deletedShots, fromFrame, [](const Core::ShotDeleted& r) { return r.DeleteFrame; });
    size_t dead = 0;
    // Drops only the unbroken run of removed shots at the front. With removed, removed, live,
    // removed, the first two go and the last waits until the live one before it is removed; Update
    // skips it meanwhile.
    while (dead < _activeShots.size() && _activeShots[dead]->Removed)
        ++dead;
    if (dead)
        _activeShots.erase(_activeShots.begin(), _activeShots.begin() + static_cast<std::ptrdiff_t>(dead));
}

} // namespace Tarvok::Battle::BackEnd
