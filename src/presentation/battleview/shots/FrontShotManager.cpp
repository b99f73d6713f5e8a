/*
 * Applies each batch of shot records to the views and keeps two structures in step: a list that
 * owns the shots and a table of plain pointers indexed by id. A new shot enters both, while a
 * removed one leaves the table at once and the list only when Update trims it. Between them, an
 * emitter's registered drawer is told of shots coming and going. The level supplies entities and
 * the frame window, and has to outlive the manager because only a pointer to it is kept.
 */
#include "presentation/battleview/shots/FrontShotManager.h"

#include "framework/statistic/MetricsController.h"
#include "presentation/battleview/destroy/DestroyableView.h"
#include "presentation/battleview/emitters/ShotEmitterView.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/pools/InstanceManager.h"
#include "presentation/battleview/shots/IShotDrawer.h"
#include "presentation/battleview/shots/ShotView.h"

#include <fmt/format.h>

namespace Tarvok::Battle::FrontEnd {

namespace {
using Nimbra::Statistic::CustomEventParam;
using Nimbra::Statistic::MetricsController;
} // namespace

FrontShotManager::FrontShotManager(LevelFrontEnd& level)
    : _level(&level) {
    _activeShots.reserve(kShotRoom);
    // One slot for each 16-bit id, 65536 in all, so Find can index without a range check.
    _shotsByID.assign(size_t{UINT16_MAX} + 1, nullptr);
    _shotsDrawers.reserve(kDrawerRoom);
}

FrontShotManager::~FrontShotManager() = default;

// The order matters. Additions come first, so that updates, hits and deletions in the same batch
// can find their shot; deletions come last, so that a hit can still use the shot's model
// transform. Records outside the level's window are skipped, and absent lists are allowed.
void FrontShotManager::Syncronize(const Core::ShotsUpdateData& data) {
    if (data.AddedShots)
        for (const Core::ShotAdded& record : *data.AddedShots)
            if (_level->InWindow(record.SpawnFrame)) AddShot(record);
    if (data.UpdatedShots)
        for (const Core::ShotUpdated& record : *data.UpdatedShots)
            if (_level->InWindow(record.UpdateFrame))
                if (ShotView* shot = Find(record.Id)) shot->Synchronize(record);
    if (data.Hits)
        for (const Core::ShotHit& record : *data.Hits)
            if (_level->InWindow(record.Frame)) ApplyHit(record);
    if (data.DeletedShots)
        for (const Core::ShotDeleted& record : *data.DeletedShots)
            if (_level->InWindow(record.DeleteFrame))
                if (ShotView* shot = Find(record.Id)) RemoveShot(*shot);
}

ShotView* FrontShotManager::Find(uint16_t id) const { return _shotsByID[id]; }

void FrontShotManager::ApplyHit(const Core::ShotHit& hit) {
    ShotView* shot = Find(hit.ShotId);
    // The hit part still takes its damage when the shot is unknown; it just receives a null
    // transform.
    if (shot) shot->Hit();
    EntityView* entity = _level->GetEntity(hit.EntityID);
    if (!entity) return;
    if (auto* destroyable = entity->GetComponentView<DestroyableView>(hit.DestroyablePUID)) {
        destroyable->Hited(static_cast<float>(hit.Health) / kHealthScale,
                           shot ? shot->ModelTransform() : nullptr);
    }
}

// Validates the entity and emitter before creating anything, so a bad record is logged and leaves
// the list and table untouched.
void FrontShotManager::AddShot(const Core::ShotAdded& record) {
    EntityView* entity = _level->GetEntity(record.EntityID);
    if (!entity) {
        MetricsController::LogCustomEvent(
            "debug_error",
            CustomEventParam(
                "MissedEntity",
                std::vector<CustomEventParam>{
                    CustomEventParam("Entity", static_cast<int>(record.EntityID)),
                    CustomEventParam("frame", static_cast<int>(record.SpawnFrame)),
                    CustomEventParam("LevelFrame", fmt::format("{}_{}", _level->Time().CurrentFrame,
                                                               _level->FullyProcessedFrame()))}));
        MetricsController::LogError(
            "Level/Missing/Entity", "try add shot to unknown entity",
            fmt::format("EntityId:{0} \n Level:{1}", record.EntityID, _level->LevelID()));
        return;
    }
    auto* emitter = entity->GetComponentView<ShotEmitterView>(record.EmitterPUID);
    if (!emitter) {
        MetricsController::LogError("Level/Missing/Emmitter", "try add shot to unknown emitter",
                                    fmt::format("Puid {0} \n Entity:{1}#{2} \n Level:{3}", record.EmitterPUID,
                                                record.EntityID, entity->PrefabID(), _level->LevelID()));
        return;
    }
    auto shot = core::Make<ShotView>(record.Id, emitter->ShotModel(), _level->Instances());
    shot->SetSpawnData(record.Position, record.Direction);
    emitter->Shot(record.EmitterBarrel, record.Direction);
    if (IShotDrawer* drawer = DrawerOf(*emitter)) {
        drawer->AddShot(*shot);
        // Only a shot handed to a drawer gets its emitter set here, and RemoveShot notifies a
        // drawer only through that emitter.
        shot->SetEmitter(emitter);
    }
    // Ids wrap: a live shot under the same id is released before its place is taken.
    if (ShotView* old = Find(record.Id)) RemoveShot(*old);
    // The plain pointer is taken before the move below, which would leave the local reference
    // empty.
    _shotsByID[record.Id] = shot.Get();
    ++_liveCount;
    _activeShots.push_back(std::move(shot));
}

// Leaves the shot in _activeShots, so the reference stays valid through the calls here and Update
// can release it later.
void FrontShotManager::RemoveShot(ShotView& shot) {
    // Clears the slot only if it still belongs to this shot. That protects a newer shot under the
    // same id and keeps _liveCount equal to the number of filled slots.
    if (_shotsByID[shot.Id()] == &shot) {
        _shotsByID[shot.Id()] = nullptr;
        --_liveCount;
    }
    shot.Remove();
    if (ShotEmitterView* emitter = shot.Emitter())
        if (IShotDrawer* drawer = DrawerOf(*emitter)) drawer->RemoveShot(shot);
}

void FrontShotManager::Update() {
    // A shot has nothing to do in a frame of its own (its model moves on records and
    // animates itself), so only the removed ones at the front are looked at.
    size_t leading = 0;
    while (leading < _activeShots.size() && _activeShots[leading]->Removed())
        ++leading;
    // For removed, removed, live, removed, the first two go in one erase and the last waits for
    // the live one. ActiveCount can therefore exceed LiveCount.
    if (leading)
        _activeShots.erase(_activeShots.begin(), _activeShots.begin() + static_cast<std::ptrdiff_t>(leading));
}

void FrontShotManager::RegisterShotDrawer(ShotEmitterView& emitter, IShotDrawer& drawer) {
    // emplace leaves an existing entry alone, so changing drawers means unregistering first. Both
    // pointers are borrowed and must stay valid until then.
    _shotsDrawers.emplace(&emitter, &drawer);
}

// Erasing an emitter that has no entry does nothing.
void FrontShotManager::UnRegisterShotDrawer(ShotEmitterView& emitter) { _shotsDrawers.erase(&emitter); }

IShotDrawer* FrontShotManager::DrawerOf(const ShotEmitterView& emitter) const {
    auto found = _shotsDrawers.find(&emitter);
    return found == _shotsDrawers.end() ? nullptr : found->second;
}

} // namespace Tarvok::Battle::FrontEnd
