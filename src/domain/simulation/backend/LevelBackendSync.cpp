// The level's change records and the synchronisation that refills the bundle.
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/connection/PlayerSocket.h"
#include "domain/simulation/pickups/BackPickupManager.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/shots/BackShotManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Tarvok::Battle::BackEnd {

namespace {
// Ids below 10 are closed to callers; RegisterComponentActivation uses 1 itself. So 9 throws and
// 10 passes, before any record is stored.
void CheckOwnEvent(uint8_t eventID) {
    if (eventID < 10) throw std::invalid_argument("eventID must be more then 9");
}
} // namespace

// The grouped structures hold pointers to the level's own lists, so they are wired once and follow
// each later change of those lists. They stay valid only while this level stays alive at the same
// address.
void LevelBackend::InitSynch() {
    _transformUpdates.reserve(64);
    _entitiesUpdateData = Core::EntitiesUpdateData{&_entityActivation, &_entityDeactivated, &_entityAdded};
    _componentUpdateData = Core::ComponentUpdateData{&_compAdded, &_compRemove};
    _eventsData = Core::BackendEventsData{&_simpleActions};
}

void LevelBackend::EntityAdded(EntityBack& entity) {
    Core::EntityAdded record;
    record.PrefabID = entity.PrefabID;
    record.EntityID = static_cast<int16_t>(entity.InstanceID);
    record.Frame = CurrentFrame;
    // The parent is named by its entity id together with the object's PUID inside that entity.
    // Without a parent both fields keep the record's defaults.
    if (BackendObject* parent = entity.RootObject()->Parent) {
        record.ParentEntityID = static_cast<int16_t>(parent->OwnerEntity->InstanceID);
        record.ParentObjectPUID = static_cast<uint16_t>(parent->Puid);
    }
    _entityAdded.push_back(std::move(record));
}

// Stores a record on each call, but lists the entity in _activeEntities just once, since a double
// entry would send its transforms twice.
void LevelBackend::EntityActivated(EntityBack& entity) {
    _entityActivation.push_back(
        Core::EntityActivateChanged{static_cast<int16_t>(entity.InstanceID), CurrentFrame});
    // Switched off and on again before the next walk: it is listed already.
    if (std::find(_activeEntities.begin(), _activeEntities.end(), &entity) == _activeEntities.end()) {
        _activeEntities.push_back(&entity);
    }
}

// The entity stays in _activeEntities here, which is why walks over that list test IsActivated
// where it matters. Listeners are called after the record is stored.
void LevelBackend::EntityDeactivated(EntityBack& entity) {
    _entityDeactivated.push_back(
        Core::EntityActivateChanged{static_cast<int16_t>(entity.InstanceID), CurrentFrame});
    OnEntityDeactivate.Raise(entity);
}

// A component is addressed by three ids: its entity, the object that carries it, and its own PUID.
// The frame stamp decides later when the record may be dropped.
void LevelBackend::ComponentAdd(BackComponent& component, Core::EventPayload customData) {
    Core::ComponentAdded record;
    record.EntityID = static_cast<int16_t>(component.OwnerEntity().InstanceID);
    record.OwnerObjectPUID = static_cast<uint16_t>(component.Owner()->Puid);
    record.ComponentPUID = static_cast<uint16_t>(component.Puid());
    record.ComponentTypeId = static_cast<int16_t>(component.GetComponentType());
    record.CustomData = std::move(customData);
    record.Frame = CurrentFrame;
    _compAdded.push_back(std::move(record));
}

// Takes plain ids for the object and the component, so the component itself need not exist any
// more when its removal is recorded.
void LevelBackend::ComponentRemove(EntityBack& entity, int32_t objPUID, int32_t compPUID) {
    _compRemove.push_back(Core::ComponentRemoved{static_cast<int16_t>(entity.InstanceID),
                                                 static_cast<uint16_t>(objPUID),
                                                 static_cast<uint16_t>(compPUID), CurrentFrame});
}

void LevelBackend::RegisterComponentActivation(BackComponent& component) {
    Core::ComponentEvent e;
    e.EntityIID = static_cast<uint16_t>(component.OwnerEntity().InstanceID);
    e.ComponentPUID = static_cast<uint16_t>(component.Puid());
    // Written directly instead of through PackData. Callers of the eventID overloads cannot pass
    // this value, as CheckOwnEvent refuses it.
    e.Id = 1;
    e.Frame = CurrentFrame;
    _simpleActions.push_back(std::move(e));
}

// The plain form: Id keeps the record's default and no data travels with the event.
void LevelBackend::RegisterComponentEvent(BackComponent& component) {
    Core::ComponentEvent e;
    e.EntityIID = static_cast<uint16_t>(component.OwnerEntity().InstanceID);
    e.ComponentPUID = static_cast<uint16_t>(component.Puid());
    e.Frame = CurrentFrame;
    _simpleActions.push_back(std::move(e));
}

void LevelBackend::RegisterComponentEvent(BackComponent& component, uint8_t eventID) {
    CheckOwnEvent(eventID);
    Core::ComponentEvent e;
    e.EntityIID = static_cast<uint16_t>(component.OwnerEntity().InstanceID);
    e.ComponentPUID = static_cast<uint16_t>(component.Puid());
    // The packed id carries the event number together with a mark for the kind of data that
    // follows, here none.
    e.Id = Core::ComponentEvent::PackData(eventID, Core::ComponentEvent::PackedData::None);
    e.Frame = CurrentFrame;
    _simpleActions.push_back(std::move(e));
}

void LevelBackend::RegisterComponentEvent(BackComponent& component, uint8_t eventID, int32_t customInt) {
    CheckOwnEvent(eventID);
    Core::ComponentEvent e;
    e.EntityIID = static_cast<uint16_t>(component.OwnerEntity().InstanceID);
    e.ComponentPUID = static_cast<uint16_t>(component.Puid());
    // The mark tells a reader that CustomInt is filled in.
    e.Id = Core::ComponentEvent::PackData(eventID, Core::ComponentEvent::PackedData::CustomInt);
    e.CustomInt = customInt;
    e.Frame = CurrentFrame;
    _simpleActions.push_back(std::move(e));
}

void LevelBackend::RegisterComponentEvent(BackComponent& component, uint8_t eventID,
                                          Core::EventPayload customData) {
    CheckOwnEvent(eventID);
    Core::ComponentEvent e;
    e.EntityIID = static_cast<uint16_t>(component.OwnerEntity().InstanceID);
    e.ComponentPUID = static_cast<uint16_t>(component.Puid());
    e.Id = Core::ComponentEvent::PackData(eventID, Core::ComponentEvent::PackedData::CustomInt);
    e.CustomData = std::move(customData);
    e.Frame = CurrentFrame;
    _simpleActions.push_back(std::move(e));
}

// The slowest socket decides: with players at frames 120 and 117 the result is 117, so records the
// second player still needs are kept. While waiting for players the answer is 0, whatever the
// sockets hold. With no players at all it is the largest int32_t.
int32_t LevelBackend::GetFullyProcessedFrame() const {
    if (_state == Core::LevelState::WaitPlayers) return 0;
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (const auto& player : _players)
        lowest = std::min(lowest, player->Socket->LastProcessedFrame);
    return lowest;
}

// The order matters. Removal sets _fullyProcessedFrame, which the refill uses to choose
// transforms, and the sockets must receive the bundle only once it is complete.
void LevelBackend::UpdateSynchronization() {
    RemoveProcessedData();
    RefillUpdateData();
    SendUpdateData();
}

void LevelBackend::RemoveProcessedData() {
    // Read once and used for every list below and for the refill, so the whole bundle is cut at
    // the same frame.
    _fullyProcessedFrame = GetFullyProcessedFrame();
    // Transforms are not expired by frame like the other lists; they are rebuilt from the objects
    // on each update.
    _transformUpdates.clear();
    _shotManager->RemoveProcessed(_fullyProcessedFrame);
    _pickups->RemoveProcessed(_fullyProcessedFrame);
    _entityActivation.RemoveExpired(_fullyProcessedFrame);
    _entityDeactivated.RemoveExpired(_fullyProcessedFrame);
    _entityAdded.RemoveExpired(_fullyProcessedFrame);
    _compAdded.RemoveExpired(_fullyProcessedFrame);
    _compRemove.RemoveExpired(_fullyProcessedFrame);
    _simpleActions.RemoveExpired(_fullyProcessedFrame);
}

void LevelBackend::RefillUpdateData() {
    for (EntityBack* entity : _activeEntities) {
        for (const auto& obj : entity->AllObjects()) {
            // An object is sent again on each update until the slowest socket has caught up with
            // its change. If that socket is at 117, a move made in frame 118 is still included.
            if (!obj->IsChangedSince(_fullyProcessedFrame)) continue;
            Core::TrandformUpdateData t;
            t.EntityID = static_cast<int16_t>(entity->InstanceID);
            t.ObjectId = static_cast<uint8_t>(obj->Puid);
            // Carries the frame in which the object changed, not the current one, so a repeated
            // record still shows when its change took place.
            t.Frame = obj->DurtyFrame();
            t.Position = obj->LocalPosition;
            t.Rotation = obj->LocalRotation;
            _transformUpdates.push_back(t);
        }
    }
    Core::StateSnapshot& snapshot = _updateData.Snapshot;
    snapshot.Frame = CurrentFrame;
    snapshot.State = _state;
    snapshot.Time = CurrentTime;
    snapshot.Scrolling = ScrollingOffset;
    // The progress object may be absent; the counters are then 0 and the rewards pointer is null.
    snapshot.Scores = PlayerProgress ? PlayerProgress->Scores : 0;
    snapshot.Stars = PlayerProgress ? PlayerProgress->StarsCollected : 0;
    snapshot.ChainLength = PlayerProgress ? PlayerProgress->Chain() : 0;
    snapshot.CameraPosition = _camera->Position;
    snapshot.Rewards = PlayerProgress ? &PlayerProgress->Rewards : nullptr;
    // The bundle points into storage owned by the level and its managers. The transforms it refers
    // to are cleared at the next synchronisation, so a reader that needs them longer must copy
    // them.
    _updateData.TransformUpdates = &_transformUpdates;
    _updateData.ShotsUpdate = &_shotManager->GetUpdateData();
    _updateData.PickupsUpdate = &_pickups->GetUpdateData();
    _updateData.EntitiesUpdate = &_entitiesUpdateData;
    _updateData.ComponentsUpdateData = &_componentUpdateData;
    _updateData.EventsData = &_eventsData;
    _updateData.Progress = PlayerProgress.get();
}

// Each player is handed the same bundle, cut at the slowest player's frame. A faster player
// therefore meets records it has already processed and has to tell them apart by their frame.
void LevelBackend::SendUpdateData() {
    for (const auto& player : _players)
        player->Socket->SetData(_updateData);
}

} // namespace Tarvok::Battle::BackEnd
