/*
 * Keeps a client-side copy of the battle in step with the server's packets. The constructor sets
 * up transport, shot manager and build links before it loads the level, since building uses those
 * links, and starts the thread last. An update drains received packets, serves a camera request,
 * updates the active objects and then sends what InputQueue holds. Events move objects between the
 * inactive pool and activeObjects. Scene work is posted as closures over copied values, because it
 * runs later, when the scene queue is processed.
 */
#include "apart/netcore/core/ClientCore.h"

#include "apart/netcore/core/DataLoader.h"
#include "apart/netcore/core/NetConfig.h"
#include "apart/netcore/world/Bytes.h"
#include "apart/netcore/world/Components.h"
#include "core/Log.h"

#include <array>
#include <cmath>

namespace Tarvok::Core::Battle::Client {

namespace {
std::atomic<ClientCore*> gInstance{nullptr};
// AddInputEvent writes up to byte 15, so a message needs 16 bytes however small the configured
// packet size is.
constexpr size_t kMinMessage = 16;

size_t MessageSize() { return std::max<size_t>(ClientConfig::PacketDataSize, kMinMessage); }
} // namespace

ClientCore* ClientCore::instance() { return gInstance; }

ClientCore::ClientCore(EGameMode mode, bool hasLevelRoot, bool startThreads)
    : hasLevelRoot_(hasLevelRoot) {
    const std::vector<uint8_t> packetSize = {static_cast<uint8_t>(MessageSize()),
                                             static_cast<uint8_t>(MessageSize() >> 8)};
    if (mode == EGameMode::esm_Single) {
        server_ = std::make_unique<ServerCore>(EGameMode::esm_Single, startThreads);
        auto direct = std::make_unique<DirectClientSide>();
        direct->Server = &server_->NetworkComponent();
        network_ = std::move(direct);
    } else if (mode == EGameMode::esm_Remote) {
        network_ = std::make_unique<SocketClientSide>(
            EndPoint{ClientConfig::ServerIP, ClientConfig::ServerPort},
            static_cast<size_t>(std::max(ServerConfig::PacketDataSize, 19)));
    }
    // This only enters InputQueue, ahead of any player input; the first Update sends it, after
    // Init has run.
    if (network_) AddEvent(1, 7, packetSize);

    links.InstantiateDelegate = [this](ABaseGameObject& item) { AddObjectToQueue(item); };
    links.clipFolder = ClientConfig::DataFolder;
    if (!LevelBuilderFabric::Inited()) LevelBuilderFabric::Init(ClientConfig::ObjectDataFile);
    shotsManager = std::make_unique<ClientShotManager>();
    shotsManager->InstantiateDelegate = links.InstantiateDelegate;
    // Must be set before PreCacheLevel, which passes links to each build; shotsManager keeps the
    // ownership.
    links.shotsManager = shotsManager.get();

    const LevelConfig& level = ClientConfig::CurrentLevel();
    if (level.LandscapePrefab && hasLevelRoot_) {
        const SceneHandle landscape = scene_->NewHandle();
        const uint16_t prefab = *level.LandscapePrefab;
        scene_->Post([landscape, prefab](ISceneHost& host) {
            host.Instantiate(landscape, prefab);
            host.SetParent(landscape, kLevelRoot);
        });
    }
    PreCacheLevel(DataLoader::LoadJSONData(ClientConfig::DataFolder.string() + "/" + level.FileName),
                  hasLevelRoot_, true);
    if (network_) network_->Init();
    gInstance = this;
    isRunning = true;
    if (startThreads) ClientCoreObject = std::thread([this] { ClientThread(); });
}

ClientCore::~ClientCore() {
    StopClient();
    ClientCore* self = this;
    // Cleared only if it still points here, so destroying an older core does not unhook a newer
    // one.
    gInstance.compare_exchange_strong(self, nullptr);
}

// Stops the in-process server first, then lets the client loop finish its turn. Not for the client
// thread, which cannot join itself; a second call finds no thread left to join.
void ClientCore::StopClient() {
    if (server_) server_->StopServer();
    isRunning = false;
    if (ClientCoreObject.joinable()) ClientCoreObject.join();
}

void ClientCore::ClientThread() {
    PacketID_ = 0;
    interval.emplace(ServerConfig::DefaultUpdateRate);
    while (isRunning) {
        interval->GetDeltaTime();
        Update(RaceTimeInterval::Dt());
        if (interval->deltaBalance > interval->updateLengthMS)
            std::this_thread::sleep_for(
                std::chrono::milliseconds(interval->deltaBalance + interval->updateLengthMS));
    }
}

// For a core built without threads. The shared delta time is set in whole milliseconds, so a dt of
// 0.016 becomes 16.
void ClientCore::Tick(float dt) {
    if (server_) server_->Tick(dt);
    RaceTimeInterval::SetDeltaTime(static_cast<int64_t>(std::llround(dt * 1000)));
    Update(dt);
}

void ClientCore::Update(float dt) {
    std::vector<uint8_t> packet;
    while (network_ && network_->GetReceivedData(packet))
        DecodeIncomingMessage(packet);
    // The exchange takes and clears the request in one step. Coming after the packets, it can
    // already use an object activated in this update; a target that is not active or has no scene
    // object drops the request.
    if (const int camera = cameraRequest_.exchange(-1); camera >= 0) {
        if (auto target = FindActive(static_cast<uint16_t>(camera)); target && target->Instance != kNoScene) {
            const SceneHandle handle = scene_->NewHandle(), parent = target->Instance;
            const uint16_t prefab = ClientConfig::CameraPrefabID;
            scene_->Post([handle, parent, prefab](ISceneHost& host) {
                host.Instantiate(handle, prefab);
                host.SetParent(handle, parent);
            });
        }
    }
    // Runs over a copy, so an update that changes activeObjects cannot break the loop.
    for (const auto& [id, object] : std::map(activeObjects))
        object->UpdateObject(dt);
    // Events acted on are acknowledged even while the player sends nothing.
    if (network_ && lastEventSeen_ != lastEventAcked_) AddPlayerEvent(0, CreatePlayerPacket());
    const size_t waiting = InputQueue.Count();
    for (size_t i = 0; i < waiting && network_; ++i)
        if (auto message = InputQueue.TryDequeue()) {
            // Read from the message, which may be older than lastEventSeen_: one built at event 4
            // and sent after 5 arrived records 4, and unless a newer one follows, the next update
            // queues another acknowledgement.
            if (message->size() >= 7) lastEventAcked_ = Bytes::GetU16(&(*message)[5]);
            network_->SendMessage(std::move(*message));
        }
}

// Bytes 0 to 3 hold the scroll, 4 the type, 5 and 6 the packet number. The caller must have
// checked the length; packetOffset is left at the first record.
uint8_t ClientCore::ReadMessageHeader(const std::vector<uint8_t>& message) {
    scrollCounter_ = Bytes::GetF32(&message[0]);
    const uint16_t id = Bytes::GetU16(&message[5]);
    if (Bytes::SerialAfter(id, PacketID_)) PacketID_ = id;
    packetOffset = ServerCore::kHeaderSize;
    return message[4];
}

void ClientCore::DecodeIncomingMessage(const std::vector<uint8_t>& message) {
    if (message.size() < static_cast<size_t>(ServerCore::kHeaderSize)) return;
    const uint8_t type = ReadMessageHeader(message);
    const int count = message[7];
    const int length = type != 0 ? GameEvent::kRecordSize : ABaseGameObject::kRecordSize;
    // The count is an upper limit: if it says 5 and the bytes hold three whole records, three are
    // read.
    for (int i = 0; i < count && packetOffset + length <= static_cast<int>(message.size()); ++i) {
        const uint8_t* record = &message[static_cast<size_t>(packetOffset)];
        packetOffset += length;
        if (type != 0) {
            GameEvent e;
            e.SetEventFromBuffer(record);
            // Events repeat until acknowledged; each acts once.
            const auto eventId = static_cast<uint16_t>(e.EventID);
            // With 5 seen last, a packet carrying 4, 5, 6 and 7 runs only 6 and 7.
            if (!Bytes::SerialAfter(eventId, lastEventSeen_)) continue;
            lastEventSeen_ = eventId;
            HandleEvent(e);
            continue;
        }
        const uint16_t id = Bytes::GetU16(record);
        const uint8_t category = record[2];
        std::shared_ptr<ABaseGameObject> target;
        // Shots are kept by the shot manager under category and id together, other objects in
        // activeObjects by id alone.
        if (category == ServerConfig::PlayerShotsCategory || category == ServerConfig::EnemyShotsCategory)
            target = shotsManager->FindActive(category, id);
        else
            target = FindActive(id);
        if (target) target->SetObjectFromBuffer(record);
    }
}

// A handler's place in the table is its event number, so 3 runs EnemyCreateEventHandle. An entry
// added or moved out of order would shift the events after it.
void ClientCore::HandleEvent(const GameEvent& e) {
    // The handler of each event type, by its number; a type past the table has none.
    static constexpr std::array<EventHandle, kEventTypeCount> kHandlers = {
        &ClientCore::EmptyEventHandle,           &ClientCore::PlayerDeadEventHandle,
        &ClientCore::EnemyShotCreateEventHandle, &ClientCore::EnemyCreateEventHandle,
        &ClientCore::EnemyKilledEventHandle,     &ClientCore::ShotKilledEventHandle,
        &ClientCore::ObjectHittedEventHandle,    &ClientCore::PlayerContactedEventHandle,
        &ClientCore::PlayerCreateEventHandle,    &ClientCore::PlayerCreateShotEventHandle,
        &ClientCore::TriggerHittedEventHandle,   &ClientCore::RemoveObjectEventHandle,
    };
    const auto type = static_cast<size_t>(e.EventType);
    if (type < kHandlers.size()) (this->*kHandlers[type])(e);
}

void ClientCore::Fire(const GameEvent& e) {
    std::shared_ptr<ABaseGameObject> shooter = FindActive(e.ObjectID);
    if (!shooter) return;
    if (auto weapon = shooter->GetComponent<WeaponComponent>()) {
        // The server has decided the shot: the local reload timer does not hold it back.
        weapon->shotTimer = 0;
        weapon->Action(e.CreateID);
    }
}

void ClientCore::EmptyEventHandle(const GameEvent&) {}
void ClientCore::PlayerDeadEventHandle(const GameEvent& e) { DeactivateObject(e.ObjectID); }
void ClientCore::EnemyShotCreateEventHandle(const GameEvent& e) { Fire(e); }
void ClientCore::EnemyCreateEventHandle(const GameEvent& e) { ActivateObject(e.ObjectID, e.CreateID); }
void ClientCore::EnemyKilledEventHandle(const GameEvent& e) { DeactivateObject(e.ObjectID); }
// In this event ObjectID carries the shot's scene prefab, which DeactivateShot needs to tell apart
// shots that share a number.
void ClientCore::ShotKilledEventHandle(const GameEvent& e) {
    shotsManager->DeactivateShot(e.CreateID, e.ObjectID);
}
void ClientCore::ObjectHittedEventHandle(const GameEvent&) {}
void ClientCore::PlayerContactedEventHandle(const GameEvent&) {}
void ClientCore::PlayerCreateEventHandle(const GameEvent& e) {
    ActivatePlayer(e.ObjectID);
    // The first player announced is this client's own.
    if (playerID_ == 0) playerID_ = e.ObjectID;
}
void ClientCore::PlayerCreateShotEventHandle(const GameEvent& e) { Fire(e); }
void ClientCore::TriggerHittedEventHandle(const GameEvent&) {}
void ClientCore::RemoveObjectEventHandle(const GameEvent& e) { DeactivateObject(e.ObjectID); }

std::shared_ptr<ABaseGameObject> ClientCore::FindActive(uint16_t id) const {
    auto found = activeObjects.find(id);
    return found == activeObjects.end() ? nullptr : found->second;
}

// Moves an object from the pool into play. Given a spawner, an id not yet active is first built
// from the spawner's record and placed at its position; if the spawner is no longer active, the
// pool is still tried. An id found nowhere is ignored.
void ClientCore::ActivateObject(uint16_t id, uint16_t spawnerID) {
    if (spawnerID != 0 && !activeObjects.count(id))
        if (std::shared_ptr<ABaseGameObject> source = FindActive(spawnerID))
            if (std::shared_ptr<SpawnerComponent> spawner = source->GetComponent<SpawnerComponent>()) {
                // An id the server gave out again may name an object that left: this one replaces it.
                inactiveObjecPool.erase(id);
                std::shared_ptr<ABaseGameObject> object = LevelBuilderFabric::CreateObjectInstance(
                    id, spawner->SpawnRecord, inactiveObjecPool, true, links);
                if (object) object->Position = source->Position;
            }
    auto pooled = inactiveObjecPool.find(id);
    if (pooled == inactiveObjecPool.end()) return;
    std::shared_ptr<ABaseGameObject> object = pooled->second;
    activeObjects[id] = object;
    object->Active(true);
    object->SyncScene();
    inactiveObjecPool.erase(pooled);
}

// The object returns to the pool, so a later activation under the same id can reuse it. An
// inactive id is ignored.
void ClientCore::DeactivateObject(uint16_t id) {
    auto active = activeObjects.find(id);
    if (active == activeObjects.end()) return;
    std::shared_ptr<ABaseGameObject> object = active->second;
    inactiveObjecPool[id] = object;
    object->Active(false);
    activeObjects.erase(active);
}

void ClientCore::ActivatePlayer(uint16_t id) {
    if (activeObjects.count(id)) return;
    const core::Json& document = ClientConfig::PlayerData.PlayerData;
    if (!document.IsObject() || document.Empty()) return;
    core::Json data = document.Clone();
    data.Set("Position", VectorText(ClientConfig::CurrentLevel().StartPlayerPosition));
    std::shared_ptr<ABaseGameObject> player =
        LevelBuilderFabric::CreateObjectInstance(id, data, inactiveObjecPool, true, links);
    if (!player) return;
    activeObjects[id] = player;
    player->Active(true);
    player->SyncScene();
    inactiveObjecPool.erase(id);
}

// The item gets its handle at once, before the scene object exists, so later scene calls can
// already name it. The closure copies the prefab and root flag because the item may have changed
// when the queue runs. The scene object starts hidden.
void ClientCore::AddObjectToQueue(ABaseGameObject& item) {
    const SceneHandle handle = scene_->NewHandle();
    item.AttachScene(handle, scene_);
    const uint16_t prefab = item.ScenePrefabID;
    const bool root = hasLevelRoot_;
    scene_->Post([handle, prefab, root](ISceneHost& host) {
        host.Instantiate(handle, prefab);
        if (root) host.SetParent(handle, kLevelRoot);
        host.SetActive(handle, false);
    });
}

void ClientCore::CreatePlayerCamera(uint16_t id) { cameraRequest_ = id; }

// Lays out the common start: message number in bytes 0 and 1, player id in 2 and 3, type in 4,
// acknowledged event in 5 and 6. Payload begins at 7, and unused bytes stay zero.
std::vector<uint8_t> ClientCore::CreatePlayerPacket() {
    std::vector<uint8_t> message(MessageSize(), 0);
    Bytes::PutU16(&message[0], playerPacketID++);
    Bytes::PutU16(&message[2], playerID_);
    message[4] = 0;
    Bytes::PutU16(&message[5], lastEventSeen_);
    return message;
}

// Input is copied from byte idx on and cut at the fixed size; a negative idx copies nothing. For
// type 1 the player document follows the fixed part, at the offset the constructor sends in bytes
// 7 and 8.
void ClientCore::AddEvent(uint8_t eventType, int idx, const std::vector<uint8_t>& input) {
    std::vector<uint8_t> message = CreatePlayerPacket();
    if (idx >= 0)
        for (size_t i = 0; i < input.size() && static_cast<size_t>(idx) + i < message.size(); ++i)
            message[static_cast<size_t>(idx) + i] = input[i];
    if (eventType == 1) {
        const std::vector<uint8_t> document = ClientConfig::PlayerData.GetAsBuffer();
        message.insert(message.end(), document.begin(), document.end());
    }
    AddPlayerEvent(eventType, std::move(message));
}

void ClientCore::AddInputEvent(core::Vec2 input, uint8_t buttonState) {
    std::vector<uint8_t> message = CreatePlayerPacket();
    Bytes::PutF32(&message[7], input.x);
    Bytes::PutF32(&message[11], input.y);
    message[15] = buttonState == 0 ? 1 : buttonState;
    AddPlayerEvent(2, std::move(message));
}

// The message must have at least five bytes, since the type goes into byte 4. It is only queued
// here; Update sends it.
void ClientCore::AddPlayerEvent(uint8_t eventType, std::vector<uint8_t> res) {
    res[4] = eventType;
    InputQueue.Enqueue(std::move(res));
}

} // namespace Tarvok::Core::Battle::Client
