#pragma once
// The visible side of one battle: a level of entity views that, once per stepped
// frame, applies the simulation's snapshot and every change record it has not yet
// applied. Entities appear, activate, deactivate and move; component views are
// attached, removed and sent events; shots and pickups go to their managers. It
// owns the battle scene's managers, the battle camera and the progress the HUD reads.
//
// Built in two phases (Create): the level model's construction calls back into the
// overrides here, which only exist once the object is complete.
#include "domain/simulation/connection/LevelConnection.h"
#include "domain/simulation/core/Level.h"
#include "domain/simulation/core/LevelState.h"
#include "domain/simulation/core/StartLevelData.h"
#include "framework/observables/ObservableValuePrivate.h"
#include "presentation/battleview/entities/EntityView.h"
#include "presentation/battleview/entities/ViewRegistry.h"
#include "presentation/battleview/level/IBattleViewHost.h"

#include <map>
#include <memory>

namespace engine {
class Camera;
}
namespace Tarvok::Battle::Core {
class LevelProgress;
}

namespace Tarvok::Battle::FrontEnd {

class BattleCameraController;
class ComponentView;
class FrontPickupManager;
class FrontShotManager;
class InstanceManager;
class LightManager;
class PauseManager;
class PlayerProgresView;

class LevelFrontEnd : public Core::Level<EntityView> {
public:
    // The height of the battle plane: a simulation point (x, y) shows at (x, 100, y).
    static constexpr float kPlaneHeight = Core::LevelModel::BATTLE_PLANE_HEIGHT;

    // Builds the front end; a null host does nothing.
    static core::Ref<LevelFrontEnd> Create(const Core::StartLevelData& startData,
                                           BackEnd::LevelConnection& connection,
                                           IBattleViewHost* host = nullptr);
    ~LevelFrontEnd() override;

    // The front end built last, while it lives.
    static LevelFrontEnd* Current();

    void Update();
    // Remove() hides every entity and stops all further updates.

    const ViewClass* GetCompType(int compTypeId) const;
    void RegisterPlayerPlane(ComponentView& plane);
    ComponentView* DestroyablePlayerPlane() const;

    Nimbra::Common::IObservableValueProvider<Core::LevelState>& State() const { return *_state; }
    const BackEnd::DirectTime& Time() const { return _time; }
    BattleCameraController& CameraController() const;
    // The engine camera the controller places, when there is one.
    engine::Camera* BattleCamera() const;
    PlayerProgresView& PlayerProgress() const;
    FrontShotManager& ShotManager() const;
    FrontPickupManager& PickupManager() const;
    LightManager& Lights() const;
    PauseManager& Pause() const;
    InstanceManager& Instances() const;
    Core::LevelProgress* LevelProgress() const { return _levelProgress; }
    BackEnd::LevelConnection& Connection() const { return *_connection; }
    IBattleViewHost& Host() const { return *_host; }
    int32_t FullyProcessedFrame() const { return _fullyProcessedFrame; }
    float Scrolling() const { return _scrolling; }
    // The jet's offset from where it flies at rest (x sideways, y forward), as the
    // simulation last placed it.
    core::Vec2 PlayerOffset() const;
    // The offset the jet had when the simulation took up the drag of this index: the
    // start its swipe offset is added to. False while that drag has not been sent.
    bool DragStart(uint8_t targetIndex, core::Vec2& start) const;
    // The battle plane: normal straight up through (0, 100, 0).
    core::Vec4 WorldPlane() const { return {0.0f, 1.0f, 0.0f, -kPlaneHeight}; }

    // Whether a record of frame F is due: after the last applied frame, not after the current.
    bool InWindow(int32_t frame) const { return _fullyProcessedFrame < frame && frame <= _time.CurrentFrame; }

    // Use Create: the level is complete only once it has been built.
    LevelFrontEnd(BackEnd::LevelConnection& connection, IBattleViewHost* host);

protected:
    void CreateComponents(const Core::StartLevelData& startData) override;
    core::Ref<EntityView> ParseEntity(const Core::Json& entityJSON) override;
    void EntityAdded(EntityView& entity) override { (void)entity; }
    void EntityRegistred(EntityView& entity) override;
    void CustomStartAction() override {}
    void OnRemove() override;

private:
    void Syncronize();
    void ProcessSnapshot(const Core::StateSnapshot& snapshot);
    void UpdateEntities(const Core::EntitiesUpdateData* entities);
    void UpdateTransforms(const std::vector<Core::TrandformUpdateData>* transforms);
    void UpdateComponents(const Core::ComponentUpdateData* components);
    void UpdateEvents(const Core::BackendEventsData* events);
    void AddComponent(const Core::ComponentAdded& record);

    BackEnd::LevelConnection* _connection;
    IBattleViewHost* _host;
    std::map<int, const ViewClass*> _constructTable;
    core::Weak<ComponentView> _destroyablePlayerPlane;
    Nimbra::Common::ObservableValuePrivate<Core::LevelState>::Setter _setState;
    core::Ref<Nimbra::Common::ObservableValuePrivate<Core::LevelState>> _state;
    BackEnd::DirectTime _time;
    core::Ref<BattleCameraController> _cameraController;
    core::Ref<PlayerProgresView> _playerProgress;
    core::Ref<FrontShotManager> _shotManager;
    core::Ref<FrontPickupManager> _pickupManager;
    core::Ref<LightManager> _lightManager;
    core::Ref<PauseManager> _pauseManager;
    core::Ref<InstanceManager> _instanceManager;
    Core::LevelProgress* _levelProgress = nullptr;
    int32_t _fullyProcessedFrame = 0;
    float _scrolling = 0.0f;
    uint8_t _sentTargetIndex = 0;
    core::Vec2 _dragStart{0.0f};
    bool _removed = false;
    // Whether the simulation has sent its first bundle: before it the snapshot is empty.
    bool _bundled = false;
    core::Token _dataReady;
};

} // namespace Tarvok::Battle::FrontEnd
