/*
 * Mirrors the simulation on screen: each Update pumps the connection, then applies the current
 * frame's records to entities, components, shots and pickups. Create is the entry point; it builds
 * the level, publishes it as the current one and connects the pause and data-ready handlers.
 * Entity, transform, component and event records find their targets by entity ID, so the order in
 * which Syncronize applies them matters. Removal stops the updates and cuts the data connection.
 */
#include "presentation/battleview/level/LevelFrontEnd.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/core/LevelProgress.h"
#include "domain/simulation/core/PlayerControll.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/level/BattleCameraController.h"
#include "presentation/battleview/level/PlayerProgresView.h"
#include "presentation/battleview/lighting/LightManager.h"
#include "presentation/battleview/pause/PauseManager.h"
#include "presentation/battleview/pickups/FrontPickupManager.h"
#include "presentation/battleview/pools/InstanceManager.h"
#include "presentation/battleview/pools/PoolInterfaces.h"
#include "presentation/battleview/shots/FrontShotManager.h"

namespace Tarvok::Battle::FrontEnd {

namespace {
// Weak, so this global does not keep a finished level alive; Current() returns null once the level
// is gone.
core::Weak<LevelFrontEnd> gCurrent;
core::ResetHook gReset([] { gCurrent = nullptr; });

// One shared host that does nothing stands in when the caller passes none, so _host is never null
// and is used without a check.
IBattleViewHost& NullHost() {
    static IBattleViewHost host;
    return host;
}
} // namespace

core::Ref<LevelFrontEnd> LevelFrontEnd::Create(const Core::StartLevelData& startData,
                                               BackEnd::LevelConnection& connection, IBattleViewHost* host) {
    core::Ref<LevelFrontEnd> level(core::Make<LevelFrontEnd>(connection, host));
    // Build runs before gCurrent is set, so code called from it cannot reach this level through
    // Current() and must be handed the level directly.
    level->Build(startData);
    gCurrent = level.Get();
    // Hands over _setState, through which ProcessSnapshot later publishes the state, so this must
    // happen before the first Update.
    level->_state = core::Make<Nimbra::Common::ObservableValuePrivate<Core::LevelState>>(
        "FrontLevelState", Core::LevelState::Prepire, level->_setState);
    PauseManager* pause = level->_pauseManager.Get();
    // The handler holds a raw pointer, so the pause manager must live as long as state changes can
    // arrive.
    level->_state->BindObserver({pause, [pause](Nimbra::Common::ObservableValueChanged<Core::LevelState>& e) {
                                     pause->SetPause(e.Value());
                                 }});
    level->_constructTable = ViewRegistry::BuildTable();
    LevelFrontEnd* self = level.Get();
    // The handler captures a raw pointer, because a strong reference would let the connection keep
    // the level alive. In return the level has to disconnect before it dies, which OnRemove and
    // the destructor see to.
    level->_dataReady = connection.OnDataReady.Connect(
        [self](const Core::UpdateData& data) {
            self->_bundled = true;
            self->_time.SyncronizeTime(data.Snapshot);
        },
        self);
    return level;
}

LevelFrontEnd::LevelFrontEnd(BackEnd::LevelConnection& connection, IBattleViewHost* host)
    : _connection(&connection)
    , _host(host ? host : &NullHost()) {}

LevelFrontEnd::~LevelFrontEnd() {
    // OnRemove clears _dataReady, so this disconnects only when the level is destroyed without
    // having been removed.
    if (_dataReady) _connection->OnDataReady.Disconnect(_dataReady);
}

void LevelFrontEnd::OnRemove() {
    // Makes every later Update return at once, even if someone still holds the level.
    _removed = true;
    for (const core::Ref<EntityView>& entity : _entities)
        if (engine::SceneObject* root = entity->RootObject()) root->SetActive(false);
    if (_dataReady) _connection->OnDataReady.Disconnect(_dataReady);
    _dataReady = {};
}

LevelFrontEnd* LevelFrontEnd::Current() { return gCurrent.Get(); }

// Must finish before any entity is registered, since EntityRegistred uses the light, pause and
// instance managers without checking them. Managers that receive *this are built while those
// further down are still unset, so their constructors must not ask the level for them.
void LevelFrontEnd::CreateComponents(const Core::StartLevelData& startData) {
    InitEntities();
    _cameraController = core::Make<BattleCameraController>();
    _shotManager = core::Make<FrontShotManager>(*this);
    _pickupManager = core::Make<FrontPickupManager>(*this);
    _lightManager = core::Make<LightManager>(startData.GetDefaultLight());
    _playerProgress = core::Make<PlayerProgresView>(*this);
    _instanceManager = core::Make<InstanceManager>();
    _pauseManager = core::Make<PauseManager>();
}

core::Ref<EntityView> LevelFrontEnd::ParseEntity(const Core::Json& entityJSON) {
    return core::Make<EntityView>(*this, entityJSON);
}

// Gives a new entity's parts to the managers that need them: a nonzero light source ID selects a
// material, each live component joins the pause manager, and components that ask for cached
// prefabs get pools.
void LevelFrontEnd::EntityRegistred(EntityView& entity) {
    if (entity.LightSourceID() != 0) _lightManager->SetMaterial(entity);
    for (const core::Weak<engine::Component>& weak : entity.AllComponents()) {
        engine::Component* component = weak.Get();
        if (!component) continue;
        _pauseManager->AddComponent(component);
        // The prefab interface is optional, so the cast yields null for components that have no
        // such requests.
        if (auto* requests = dynamic_cast<IRequareCashedPrefab*>(component)) {
            for (const CachRequest& request : requests->Prefabs())
                if (request.Prefab) _instanceManager->AddNewPool(request.Prefab, request.MinimumCount);
        }
    }
}

// These accessors dereference what CreateComponents made and must not be called earlier.
// BattleCamera checks for the controller first and returns null instead.
BattleCameraController& LevelFrontEnd::CameraController() const { return *_cameraController; }
PlayerProgresView& LevelFrontEnd::PlayerProgress() const { return *_playerProgress; }
FrontShotManager& LevelFrontEnd::ShotManager() const { return *_shotManager; }
FrontPickupManager& LevelFrontEnd::PickupManager() const { return *_pickupManager; }
LightManager& LevelFrontEnd::Lights() const { return *_lightManager; }
PauseManager& LevelFrontEnd::Pause() const { return *_pauseManager; }
InstanceManager& LevelFrontEnd::Instances() const { return *_instanceManager; }
ComponentView* LevelFrontEnd::DestroyablePlayerPlane() const { return _destroyablePlayerPlane.Get(); }
void LevelFrontEnd::RegisterPlayerPlane(ComponentView& plane) { _destroyablePlayerPlane = &plane; }

// Returns null for an unknown type ID, and AddComponent then skips the record.
const ViewClass* LevelFrontEnd::GetCompType(int compTypeId) const {
    auto found = _constructTable.find(compTypeId);
    return found == _constructTable.end() ? nullptr : found->second;
}

engine::Camera* LevelFrontEnd::BattleCamera() const {
    return _cameraController ? _cameraController->EngineCamera() : nullptr;
}

void LevelFrontEnd::Update() {
    if (_removed) return;
    // Read before the connection updates, so a change of index during that call is noticed on the
    // next frame.
    const uint8_t sending = _connection->Controll.ConrollTargetIndex;
    _connection->Update();
    Syncronize();
    // The simulation's next step sees the new drag and starts it where this bundle left the jet.
    if (sending != _sentTargetIndex) {
        _sentTargetIndex = sending;
        // Has to follow Syncronize, because PlayerOffset reads the plane's position after this
        // frame's transforms have moved it.
        _dragStart = PlayerOffset();
    }
    // The managers advance after Syncronize, so they already hold this frame's shot and pickup
    // records.
    _shotManager->Update();
    _pickupManager->Update();
}

core::Vec2 LevelFrontEnd::PlayerOffset() const {
    ComponentView* plane = DestroyablePlayerPlane();
    EntityView* entity = plane ? plane->EntityOwner() : nullptr;
    const engine::SceneObject* root = entity ? entity->RootObject() : nullptr;
    if (!root) return core::Vec2(0.0f);
    const core::Vec3 p = root->Position();
    // Subtracts the scroll and the fixed offsets, leaving only the plane's shift from its rest
    // point. With rest at 100 and the plane at z 103, the second component is 3.
    const float rest = _scrolling + BackEnd::CameraData::CAMERA_Z_OFFSET + Core::PlayerControll::START_OFFSET;
    return {p.x, p.z - rest};
}

bool LevelFrontEnd::DragStart(uint8_t targetIndex, core::Vec2& start) const {
    // The stored start belongs to one target index only. For any other index the output is left
    // untouched and the caller gets false.
    if (targetIndex != _sentTargetIndex) return false;
    start = _dragStart;
    return true;
}

void LevelFrontEnd::Syncronize() {
    // Read once, so all queries below ask for the same frame.
    const int32_t frame = _time.CurrentFrame;
    ProcessSnapshot(_connection->GetStateSnapshot(frame));
    // A null answer keeps the progress from an earlier frame.
    if (Core::LevelProgress* progress = _connection->GetProgress()) _levelProgress = progress;
    // Entities come first so that transforms and components can find those added in this frame;
    // events come last so that they also reach new components.
    UpdateEntities(_connection->GetEntitiesUpdates(frame));
    UpdateTransforms(_connection->GetTransformUpdates(frame));
    UpdateComponents(_connection->GetComponentsUpdates(frame));
    if (const Core::ShotsUpdateData* shots = _connection->GetShotsUpdates(frame))
        _shotManager->Syncronize(*shots);
    if (const Core::PickupsUpdateData* pickups = _connection->GetPickupsUpdates(frame))
        _pickupManager->Syncronize(*pickups);
    UpdateEvents(_connection->GetEventsData(frame));
    // Written last, so while records are being applied it still holds the previously processed
    // frame.
    _fullyProcessedFrame = frame;
}

void LevelFrontEnd::ProcessSnapshot(const Core::StateSnapshot& snapshot) {
    // An empty snapshot has no camera: the camera counts as placed once a real one came.
    if (_bundled) _cameraController->SetPosition(snapshot.CameraPosition);
    static const Core::RewardList kNoRewards;
    _playerProgress->Syncronize(snapshot.Scores, snapshot.ChainLength, snapshot.Stars,
                                snapshot.Rewards ? *snapshot.Rewards : kNoRewards);
    _scrolling = snapshot.Scrolling;
    // Set after camera, scores and scrolling, so an observer of the state sees the rest of the
    // snapshot already applied.
    _setState(snapshot.State);
}

void LevelFrontEnd::UpdateEntities(const Core::EntitiesUpdateData* entities) {
    if (!entities) return;
    const Core::EntitiesUpdateData& updates = *entities;
    if (updates.Added) {
        for (const Core::EntityAdded& record : *updates.Added) {
            if (!InWindow(record.Frame)) continue;
            auto entity = core::Make<EntityView>(*this, record.PrefabID, record.EntityID);
            // Parent IDs start at 1; anything lower means the entity has no parent. A parent in
            // the same batch must come before its children, or the lookup fails and the child is
            // dropped.
            if (record.ParentEntityID >= 1) {
                // The simulation skips a child whose parent is gone; so does the view.
                EntityView* parent = GetEntity(record.ParentEntityID);
                engine::SceneObject* part =
                    parent ? parent->GetPartObjectByPUID(record.ParentObjectPUID) : nullptr;
                if (!part) {
                    // The view has already built its scene object by now, so skipping the record
                    // alone would leave that object in the scene.
                    if (entity->RootObject()) engine::Destroy(*entity->RootObject());
                    continue;
                }
                if (engine::SceneObject* root = entity->RootObject()) root->SetParent(part, true);
            }
            AddEntity(entity);
        }
    }
    if (updates.Activated) {
        for (const Core::EntityActivateChanged& record : *updates.Activated)
            if (InWindow(record.Frame))
                if (EntityView* entity = GetEntity(record.EntityID)) entity->Activate();
    }
    // Runs after the activations, so an entity with both records in one batch ends up deactivated.
    if (updates.Dectivated) {
        for (const Core::EntityActivateChanged& record : *updates.Dectivated) {
            if (!InWindow(record.Frame)) continue;
            EntityView* entity = GetEntity(record.EntityID);
            if (!entity) continue;
            _pauseManager->RemoveNulls();
            entity->Deactivate();
        }
    }
}

// These records are not filtered by frame. They carry absolute local values rather than steps, so
// applying one twice gives the same pose, and the last record for a part wins.
void LevelFrontEnd::UpdateTransforms(const std::vector<Core::TrandformUpdateData>* transforms) {
    if (!transforms) return;
    for (const Core::TrandformUpdateData& record : *transforms) {
        EntityView* entity = GetEntity(record.EntityID);
        if (!entity) continue;
        engine::SceneObject* part = entity->GetPartObjectByPUID(record.ObjectId);
        if (!part) continue;
        part->SetLocalPosition(record.Position);
        part->SetLocalRotation(record.Rotation);
    }
}

void LevelFrontEnd::UpdateComponents(const Core::ComponentUpdateData* components) {
    if (!components) return;
    if (const auto* added = components->Added) {
        for (const Core::ComponentAdded& record : *added)
            if (InWindow(record.Frame)) AddComponent(record);
    }
    // Removals follow additions, so a component that was added and removed within one batch does
    // not remain.
    if (const auto* removed = components->Removed) {
        for (const Core::ComponentRemoved& record : *removed) {
            if (!InWindow(record.Frame)) continue;
            EntityView* entity = GetEntity(record.EntityID);
            if (!entity || !entity->GetPartObjectByPUID(record.OwnerObjectPUID)) continue;
            if (ComponentView* view = entity->GetComponentView(record.ComponentPUID)) engine::Destroy(*view);
        }
    }
}

void LevelFrontEnd::AddComponent(const Core::ComponentAdded& record) {
    EntityView* entity = GetEntity(record.EntityID);
    if (!entity) return;
    engine::SceneObject* part = entity->GetPartObjectByPUID(record.OwnerObjectPUID);
    const ViewClass* viewClass = GetCompType(record.ComponentTypeId);
    if (!part || !viewClass) return;
    ComponentView* view = nullptr;
    // A type with a template in the effect library gets its own instance under the part, centred
    // on it; any other type is added straight to the part with its default configuration.
    if (engine::Template* prefab = _instanceManager->GetEffectPref(record.ComponentTypeId)) {
        core::Ref<engine::SceneObject> instance = engine::Instantiate(*prefab, part);
        instance->SetLocalPosition(core::Vec3(0.0f));
        view = viewClass->FindOn(*instance);
        if (!view) {
            core::Log::Error("effect library: the template for type {} carries no {}", record.ComponentTypeId,
                             viewClass->Name);
        }
    } else {
        view = &viewClass->AddTo(*part);
        view->LoadDefaultConfig();
    }
    if (!view) return;
    entity->AddComponentView(*view);
    // Later removal and event records look the view up by this ID, so both routes must reach this
    // line.
    view->SetPuid(record.ComponentPUID);
}

void LevelFrontEnd::UpdateEvents(const Core::BackendEventsData* events) {
    if (!events || !events->Actions) return;
    for (const Core::ComponentEvent& record : *events->Actions) {
        if (!InWindow(record.Frame)) continue;
        EntityView* entity = GetEntity(record.EntityIID);
        if (!entity || !entity->RootObject()) continue;
        ComponentView* view = entity->GetComponentView(record.ComponentPUID);
        // A removal applied earlier in the same frame may have destroyed the view or its owner, so
        // both are checked before dispatch.
        if (!view || !view->IsAlive() || !view->OwnerOrNull() || !view->Owner().IsAlive()) continue;
        switch (record.EventNumber()) {
        case ComponentView::kActivateEvent:
            view->ActivateFromServer();
            break;
        case ComponentView::kSimpleActionEvent:
            view->SimpleAction();
            break;
        default:
            view->ProcessEvent(record);
            break;
        }
    }
}

} // namespace Tarvok::Battle::FrontEnd
