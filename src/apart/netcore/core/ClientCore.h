#pragma once
// The presenting half of the networked battle: builds the level's objects with scene
// objects, keeps them waiting in a pool, and on a thread of its own applies the
// server's packets to them (object records move them, events activate, deactivate
// and fire them) and sends the player's connection request and input. In single
// mode it runs its own server core in process. Scene work is queued for the main
// thread, which runs it with ProcessSceneQueue.
#include "apart/netcore/core/BaseCoreClass.h"
#include "apart/netcore/core/ClientShotManager.h"
#include "apart/netcore/core/ConcurrentQueue.h"
#include "apart/netcore/core/RaceTimeInterval.h"
#include "apart/netcore/core/ServerCore.h"
#include "apart/netcore/core/Transports.h"

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace Tarvok::Core::Battle::Client {

class ClientCore : public BaseCoreClass {
public:
    // With startThreads false the caller runs the ticks of both cores (Tick), as tests do.
    ClientCore(EGameMode mode, bool hasLevelRoot, bool startThreads = true);
    ~ClientCore() override;

    static ClientCore* instance();
    void StopClient();

    // Any thread: queues an input message.
    void AddInputEvent(core::Vec2 input, uint8_t buttonState);
    // Any thread: a camera on the active object, made on the client's next tick.
    void CreatePlayerCamera(uint16_t id);
    // Main thread: creates, parents, shows and moves the scene objects as queued.
    size_t ProcessSceneQueue(ISceneHost& host) { return scene_->Run(host); }
    SceneQueue& Scene() { return *scene_; }

    // One tick of both cores: the server's first when the client runs its own.
    void Tick(float dt);

    ServerCore* server() { return server_.get(); }
    IStateReceiver* NetworkComponent() { return network_.get(); }
    uint16_t playerID() const { return playerID_; }
    float scrollCounter() const { return scrollCounter_; }
    uint16_t PacketID() const { return PacketID_; }
    std::shared_ptr<ABaseGameObject> FindActive(uint16_t id) const;
    ClientShotManager& Shots() { return *shotsManager; }

    // Byte work, open for tests.
    uint8_t ReadMessageHeader(const std::vector<uint8_t>& message);
    void DecodeIncomingMessage(const std::vector<uint8_t>& message);
    std::vector<uint8_t> CreatePlayerPacket();
    void AddEvent(uint8_t eventType, int idx, const std::vector<uint8_t>& input);
    void AddPlayerEvent(uint8_t eventType, std::vector<uint8_t> res);

private:
    void ClientThread();
    void Update(float dt);
    void AddObjectToQueue(ABaseGameObject& item);
    // An id the level does not hold is an object the server spawned from spawnerID.
    void ActivateObject(uint16_t id, uint16_t spawnerID = 0);
    void ActivatePlayer(uint16_t id);
    void DeactivateObject(uint16_t id);
    void HandleEvent(const GameEvent& e);

    // One handler an event type.
    using EventHandle = void (ClientCore::*)(const GameEvent&);
    void EmptyEventHandle(const GameEvent& e);
    void PlayerDeadEventHandle(const GameEvent& e);
    void EnemyShotCreateEventHandle(const GameEvent& e);
    void EnemyCreateEventHandle(const GameEvent& e);
    void EnemyKilledEventHandle(const GameEvent& e);
    void ShotKilledEventHandle(const GameEvent& e);
    void ObjectHittedEventHandle(const GameEvent& e);
    void PlayerContactedEventHandle(const GameEvent& e);
    void PlayerCreateEventHandle(const GameEvent& e);
    void PlayerCreateShotEventHandle(const GameEvent& e);
    void TriggerHittedEventHandle(const GameEvent& e);
    void RemoveObjectEventHandle(const GameEvent& e);
    // The shooter's weapon fires the shot the server decided on.
    void Fire(const GameEvent& e);

    std::atomic<bool> isRunning{false};
    std::shared_ptr<SceneQueue> scene_ = std::make_shared<SceneQueue>();
    ConcurrentQueue<std::vector<uint8_t>> InputQueue{256};
    std::unique_ptr<ServerCore> server_;
    std::unique_ptr<IStateReceiver> network_;
    std::map<uint16_t, std::shared_ptr<ABaseGameObject>> activeObjects;
    std::unique_ptr<ClientShotManager> shotsManager;
    bool hasLevelRoot_;
    float scrollCounter_ = 0;
    std::optional<RaceTimeInterval> interval;
    std::atomic<uint16_t> playerPacketID{0};
    std::atomic<uint16_t> playerID_{0};
    uint16_t PacketID_ = 0;
    int packetOffset = 0;
    // The newest event acted on; sent back as the acknowledgement.
    std::atomic<uint16_t> lastEventSeen_{0};
    uint16_t lastEventAcked_ = 0;
    std::atomic<int> cameraRequest_{-1};
    std::thread ClientCoreObject;
};

} // namespace Tarvok::Core::Battle::Client
