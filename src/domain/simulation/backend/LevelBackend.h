#pragma once
// The authoritative simulation of one level. It owns every entity and manager of the
// battle, runs the level's states (waiting for the players, running, paused, waiting
// for the second-chance choice, ended, failed), advances frame and time by the step
// clock's interval once per update, and at the end of each update refills the bundle
// of change records that it hands to every player socket.
#include "core/Signal.h"
#include "core/math/Random.h"
#include "domain/simulation/backend/BattleServices.h"
#include "domain/simulation/core/ActionTimeline.h"
#include "domain/simulation/core/Level.h"
#include "domain/simulation/core/LevelProgress.h"
#include "domain/simulation/core/LevelState.h"
#include "domain/simulation/core/RandomGenerator.h"
#include "domain/simulation/core/UpdateData.h"
#include "domain/simulation/core/UpdateInterval.h"
#include "domain/simulation/entities/EntityBack.h"

#include <deque>
#include <memory>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class BackCamera;
class BackShotManager;
class CollisionManager;
class BackPickupManager;
class InterractableManager;
class PlayerDataBack;
class PlayerSocket;
class RewardData;
class RandomRewardGenerator;
class RewardGenerator;
class Perk;

struct EntityActivationBinding {
    EntityBack* Entity = nullptr;
    float Threahold = 0.0f;
    core::Vec3 ProjectedActivationPoint{0.0f};
};

struct ActiveBounds {
    float min = 0.0f;
    float max = 0.0f;
};

class LevelBackend : public Core::Level<EntityBack> {
public:
    LevelBackend(const Core::StartLevelData& startData, BattleServices services);
    ~LevelBackend() override;

    // Builds a level from a start record whose level file is loaded, with one socket
    // per player. Throws a LoadError naming the place when the files are bad.
    static core::Ref<LevelBackend> Create(const Core::StartLevelData& startData,
                                          const std::vector<PlayerSocket*>& sockets, BattleServices services);

    void Update();

    Core::LevelState State() const { return _state; }
    void SetState(Core::LevelState state);
    // Completes the level, unless it has already ended or failed.
    void Complite();

    // Change records, stamped with the current frame.
    void EntityActivated(EntityBack& entity);
    void EntityDeactivated(EntityBack& entity);
    void ComponentAdd(BackComponent& component, Core::EventPayload customData = {});
    void ComponentRemove(EntityBack& entity, int32_t objPUID, int32_t compPUID);
    void RegisterComponentActivation(BackComponent& component);
    void RegisterComponentEvent(BackComponent& component);
    void RegisterComponentEvent(BackComponent& component, uint8_t eventID);
    void RegisterComponentEvent(BackComponent& component, uint8_t eventID, int32_t customInt);
    void RegisterComponentEvent(BackComponent& component, uint8_t eventID, Core::EventPayload customData);

    // Scrolling, activation and targets.
    void SetScrollSpeed(float value) { ScrollingSpeed = value; }
    ActiveBounds ActivaBounds() const { return _activaBounds; }
    bool CheckCenterInFrame(core::Vec3 center) const;
    bool CheckCenterInActiveZone(core::Vec3 centerProjection) const;
    BackendObject* FindEnemyAsTarget(core::Vec3 pos) const;
    BackendObject* FindPlayerAsTarget(core::Vec3 pos, core::Vec3 dir, float trackingLimit) const;

    std::vector<Perk*> Perks() const;
    const std::vector<std::unique_ptr<PlayerDataBack>>& Players() const { return _players; }
    const std::vector<EntityBack*>& ActiveEntities() const { return _activeEntities; }
    const Core::UpdateData& GetUpdateData() const { return _updateData; }
    const BattleServices& Services() const { return _services; }
    const Core::StartLevelData& StartData() const { return *_startData; }

    BackShotManager& ShotManager() const { return *_shotManager; }
    BackCamera& Camera() const { return *_camera; }
    CollisionManager& Collision() const { return *_collision; }
    BackPickupManager& PickupsManager() const { return *_pickups; }
    InterractableManager& Interractables() const { return *_interractables; }
    Core::RandomGenerator& Randomizer() { return *_randomizer; }
    // The uniform source of weapon spread, wander and random signs. It is seeded from
    // the level's own seed, so a battle with an injected tick source repeats exactly.
    core::Random& SpreadRandom() { return _spread; }
    Core::ActionTimeline& Timeline() { return _timeline; }
    RandomRewardGenerator* RandomRewards() const { return _rewardGenerator.get(); }
    RewardData* BossReward() const { return _bossReward.get(); }
    BackEnd::RewardGenerator* BoosterGenerator() const { return _boosterGenerator.get(); }

    // The level of the running battle; set while a level exists.
    static LevelBackend* Current();

    core::Signal<> OnLevelUpdate;
    core::Signal<EntityBack&> OnEntityDeactivate;
    std::unique_ptr<Core::LevelProgress> PlayerProgress;
    bool playersReady = false;
    float CoinsMultypler = 0.0f;
    float ScrollingOffset = 0.0f;
    float ScrollingSpeed = 1.0f;
    Core::UpdateInterval CurrentInterval;
    float CurrentTime = 0.008f;
    int32_t CurrentFrame = 1;

protected:
    void CreateComponents(const Core::StartLevelData& startData) override;
    core::Ref<EntityBack> ParseEntity(const Json& entityJSON) override;
    void EntityAdded(EntityBack& entity) override;
    void EntityRegistred(EntityBack& entity) override;
    void CustomStartAction() override;

private:
    void Construct(const std::vector<PlayerSocket*>& sockets);
    void InitSynch();
    void InitScrolling(const Json& root);
    void ParseRewards(const Json& root);
    void PrepireEntities();
    void PrepirePlayers(const std::vector<PlayerSocket*>& sockets);
    void ProcessPlanePerks(PlayerDataBack& player);
    void ProcessPerks();
    void DestributeRewards();

    void UpdateTimings();
    void CheckPauseRequests();
    void CheckQuit();
    void CheckPlayerChoice();
    void UpdateWaitPlayer();
    // Updates every player; the level runs once every control record is ready.
    void CheckPlayers();
    void UpdateProcess();
    void UpdateScrolling();
    void UpdateActivators();
    void UpdateEntities();
    // Drops what every socket has applied, refills the bundle, hands it to the sockets.
    void UpdateSynchronization();
    void RemoveProcessedData();
    void RefillUpdateData();
    void SendUpdateData();
    int32_t GetFullyProcessedFrame() const;
    void PlayerDestroyed();
    void OfferAdvertisingPlayer(PlayerDataBack& player);

    const Core::StartLevelData* _startData = nullptr;
    BattleServices _services;
    std::unique_ptr<Core::RandomGenerator> _randomizer;
    core::Random _spread;
    std::unique_ptr<BackCamera> _camera;
    std::unique_ptr<BackShotManager> _shotManager;
    std::unique_ptr<BackPickupManager> _pickups;
    std::unique_ptr<CollisionManager> _collision;
    std::unique_ptr<InterractableManager> _interractables;
    Core::ActionTimeline _timeline;
    Core::LevelState _state = Core::LevelState::Prepire;
    std::deque<EntityActivationBinding> _activatorsQueue;
    std::vector<std::unique_ptr<PlayerDataBack>> _players;
    std::unique_ptr<RandomRewardGenerator> _rewardGenerator;
    std::unique_ptr<RewardData> _bossReward;
    std::unique_ptr<BackEnd::RewardGenerator> _boosterGenerator;
    float _boundUp = 0.0f;
    float _boundDown = 0.0f;
    ActiveBounds _activaBounds;

    Core::UpdateData _updateData;
    std::vector<Core::TrandformUpdateData> _transformUpdates;
    Core::ListOfChangings<Core::EntityActivateChanged> _entityActivation{50};
    Core::ListOfChangings<Core::EntityActivateChanged> _entityDeactivated{50};
    Core::ListOfChangings<Core::EntityAdded> _entityAdded{50};
    Core::ListOfChangings<Core::ComponentAdded> _compAdded{50};
    Core::ListOfChangings<Core::ComponentRemoved> _compRemove{50};
    Core::ListOfChangings<Core::ComponentEvent> _simpleActions{100};
    Core::EntitiesUpdateData _entitiesUpdateData;
    Core::ComponentUpdateData _componentUpdateData;
    Core::BackendEventsData _eventsData;
    int32_t _fullyProcessedFrame = 0;
};

} // namespace Tarvok::Battle::BackEnd
