#pragma once
// The authoritative half of the networked battle: owns one level's objects, runs
// them on a thread of its own at a fixed tick rate, takes one client message a tick
// from its transport, and turns each tick into packets of object records and event
// records that the transport delivers to every connected client. Events repeat in
// every image until a client acknowledges them.
#include "apart/netcore/core/BaseCoreClass.h"
#include "apart/netcore/core/RaceTimeInterval.h"
#include "apart/netcore/core/ShotsManager.h"
#include "apart/netcore/core/Transports.h"
#include "apart/netcore/world/CollisionManager.h"
#include "apart/netcore/world/GameEvent.h"

#include <atomic>
#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace Tarvok::Core::Battle {

class ServerCore : public BaseCoreClass {
public:
    static constexpr int kPacketsPerKind = 4;
    static constexpr int kEventPool = 500;
    static constexpr int kHeaderSize = 8;

    // With startThread false, the caller runs the ticks (Tick), as tests do.
    explicit ServerCore(EGameMode mode, bool startThread = true);
    ~ServerCore() override;

    void StopServer();
    AServerSide& NetworkComponent() { return *_networkComponent; }

    // One tick of the given length in seconds.
    void Tick(float dt);

    std::shared_ptr<ABaseGameObject> InstantiateObject(const core::Json& prefab_cfg,
                                                       const core::Json& unique_data);
    // Places a player for a connection; returns its id, or none when the data names no template.
    std::optional<uint16_t> ActivatePlayerAtPosition(const core::Json& pl_data, core::Vec3 position);
    void NewEventRised(EGameEventType eventT, uint16_t objID, uint16_t setID);
    std::shared_ptr<ABaseGameObject> GetNearestObjectInCategory(ABaseGameObject& point, uint8_t category);
    void GetObjectData(const ABaseGameObject& obj);
    void GetEventData(const GameEvent& e);
    void DeactivateObject(ABaseGameObject& obj);
    // The creation event names the spawner an object came from, or 0.
    void ActivateObjectAtPosition(uint16_t objID, core::Vec3 position, float angle, uint16_t spawnerID = 0);
    // Builds one object of the spawner's template with a free id and activates it there.
    void SpawnObject(SpawnerComponent& spawner, core::Vec3 position, float angle);
    void UpdateLevel(float scrollCounter);
    void UpdateObjects(int upd_cnt);
    void CheckCollisions();
    void CreateStateImage(float dt);
    void DecodeIncomingMessage(const std::vector<uint8_t>& message, const EndPoint& source,
                               IStateReceiver* client);

    // For the tests and tools that watch the core between ticks (caller's thread only
    // when the core runs without its thread).
    const std::vector<std::shared_ptr<ABaseGameObject>>& Players() const { return activePlayers; }
    const CategoryLists& ActiveObjects() const { return activeObjects; }
    std::shared_ptr<ABaseGameObject> FindActive(uint16_t id) const;
    size_t ActiveEventCount() const { return activeEvents.size(); }
    float ScrollCounter() const { return levelScrollCounter; }
    // The packets the last tick delivered, in order.
    const std::vector<std::vector<uint8_t>>& LastImage() const { return lastImage_; }
    uint16_t LastApprovedEvent() const { return lastApprovedEvent; }
    // Which packet of its kind the tick writes into now: 0 for the first, -1 before any.
    int ObjectPacketTickIdx() const { return objectPackets2Send.current; }
    int EventPacketTickIdx() const { return eventsPackets2Send.current; }
    Server::ShotsManager& Shots() { return *shotsManager; }

private:
    struct PlayerLink {
        EndPoint source;
        IStateReceiver* client = nullptr;
    };
    struct PacketKind {
        std::vector<std::vector<uint8_t>> buffers;
        int current = -1;
        int offset = 0;
    };

    void ServerThread();
    void TickBody(float dt);
    void StartPacket(PacketKind& kind, uint8_t type);
    void AppendRecord(PacketKind& kind, uint8_t type, const uint8_t* record, int length);
    void WritePacketHeader(std::vector<uint8_t>& buffer, float scrollCounter, uint8_t packetType);
    uint16_t NextFreeID();
    bool IsShotCategory(uint8_t category) const;
    void Deliver(float dt);

    std::unique_ptr<AServerSide> _networkComponent;
    std::atomic<bool> isRunning{false};
    std::thread ServerCoreObject;
    EGameMode serverMode;
    std::deque<std::unique_ptr<GameEvent>> inactiveEventPool;
    CategoryLists activeObjects;
    std::vector<std::shared_ptr<ABaseGameObject>> activePlayers;
    std::map<uint16_t, PlayerLink> playerLinks;
    std::list<std::unique_ptr<GameEvent>> activeEvents;
    std::unique_ptr<Server::CollisionManager> physManager;
    std::unique_ptr<Server::ShotsManager> shotsManager;
    float levelScrollCounter = 0;
    std::optional<RaceTimeInterval> interval;
    uint16_t maxObjectID = 0;
    PacketKind objectPackets2Send, eventsPackets2Send;
    uint16_t PacketID = 0;
    uint16_t lastEventID = 0;
    uint16_t lastApprovedEvent = 0;
    std::vector<std::vector<uint8_t>> lastImage_;
    bool refusedEvents_ = false;
    // Spawned objects are dropped when they leave, so their ids come free again.
    std::set<uint16_t> spawned_;
};

} // namespace Tarvok::Core::Battle
