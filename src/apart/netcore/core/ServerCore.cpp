/*
 * Runs the authoritative game loop: a tick takes in at most one client message, advances the level
 * and its objects, and sends the result as object packets and event packets. Objects move between
 * an inactive pool and the active lists, and their comings and goings are raised as events. An
 * event is repeated each tick until a client acknowledges it, then its slot returns to a fixed
 * pool. Weapons, spawners and dying objects call back into the core through the links set up in
 * the constructor. The loop runs on its own thread, or is driven by Tick.
 */
#include "apart/netcore/core/ServerCore.h"

#include "apart/netcore/core/DataLoader.h"
#include "apart/netcore/core/NetConfig.h"
#include "apart/netcore/world/Bytes.h"
#include "apart/netcore/world/Components.h"
#include "apart/netcore/world/ShotObject.h"
#include "core/Log.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JsonFacade.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tarvok::Core::Battle {

using Nimbra::DataProcess::DictionaryExtension;

namespace {
// Room for the header and one object record. AppendRecord does not check the size again after
// starting a fresh packet, so a smaller buffer would be overrun.
constexpr int kMinPacket = ServerCore::kHeaderSize + ABaseGameObject::kRecordSize;
// Input reads floats at bytes 7 and 11 and the button byte at 15, hence 16 bytes.
constexpr size_t kMinInput = 16;
// The seven common bytes and the two-byte document offset.
constexpr size_t kMinConnect = 9;
} // namespace

// ServerConfig must be loaded first. Throws std::invalid_argument for a packet size that is too
// small and std::out_of_range when the current level does not exist. With startThread false
// nothing runs until Tick is called.
ServerCore::ServerCore(EGameMode mode, bool startThread)
    : serverMode(mode) {
    if (ServerConfig::PacketDataSize < kMinPacket)
        throw std::invalid_argument("server PacketDataSize " + std::to_string(ServerConfig::PacketDataSize) +
                                    " is below " + std::to_string(kMinPacket));
    if (mode == EGameMode::esm_Remote)
        _networkComponent = std::make_unique<SocketServerSide>(
            "0.0.0.0", ServerConfig::ListenPort, static_cast<size_t>(ServerConfig::PacketDataSize));
    else
        _networkComponent = std::make_unique<DirectServerSide>();
    physManager = std::make_unique<Server::CollisionManager>(ServerConfig::CollisionMatrix);
    // The pool is filled once here and NewEventRised does not add to it, so kEventPool is the most
    // events that can wait for an acknowledgement.
    for (int i = 0; i < kEventPool; ++i)
        inactiveEventPool.push_back(std::make_unique<GameEvent>());
    if (!LevelBuilderFabric::Inited()) LevelBuilderFabric::Init(ServerConfig::ObjectDataFile);

    shotsManager = std::make_unique<Server::ShotsManager>(activeObjects, *physManager);
    shotsManager->EventCallback = [this](EGameEventType type, uint16_t id, uint16_t set) {
        NewEventRised(type, id, set);
    };
    shotsManager->FindTargetCallback = [this](ABaseGameObject& point, uint8_t category) {
        return GetNearestObjectInCategory(point, category);
    };
    shotsManager->UpdateCallback = [this](ABaseGameObject& obj) { GetObjectData(obj); };
    links.shotsManager = shotsManager.get();
    // These callbacks hold this core's address, so objects that carry them must not call them
    // after the core is gone.
    links.DeadCallback = [this](ABaseGameObject& obj) { DeactivateObject(obj); };
    links.SpawnCallback = [this](SpawnerComponent& spawner, core::Vec3 position, float angle) {
        SpawnObject(spawner, position, angle);
    };
    links.clipFolder = ServerConfig::DataFolder;

    const LevelConfig& level = ServerConfig::CurrentLevel();
    PreCacheLevel(DataLoader::LoadJSONData(ServerConfig::DataFolder.string() + "/" + level.FileName), false,
                  false);
    // Players take ids no level object has.
    for (const auto& [id, object] : inactiveObjecPool)
        maxObjectID = std::max(maxObjectID, id);

    for (PacketKind* kind : {&objectPackets2Send, &eventsPackets2Send})
        while (kind->buffers.size() < kPacketsPerKind)
            kind->buffers.emplace_back(static_cast<size_t>(ServerConfig::PacketDataSize), uint8_t{0});

    _networkComponent->Init();
    // Set before the thread starts, since ServerThread leaves its loop as soon as the flag is
    // false.
    isRunning = true;
    if (startThread) ServerCoreObject = std::thread([this] { ServerThread(); });
}

// The thread uses the members, so it has to end before they are destroyed; destroying a joinable
// std::thread would also terminate the process.
ServerCore::~ServerCore() { StopServer(); }

// Waits for the current tick to finish. A second call finds nothing to join and returns. It must
// come from another thread, because a thread cannot join itself.
void ServerCore::StopServer() {
    isRunning = false;
    if (ServerCoreObject.joinable()) ServerCoreObject.join();
}

void ServerCore::ServerThread() {
    levelScrollCounter = 0;
    PacketID = 0;
    // Made on this thread just before the loop, so the first tick is measured from here and not
    // from the constructor.
    interval.emplace(ServerConfig::DefaultUpdateRate);
    while (isRunning) {
        interval->GetDeltaTime();
        TickBody(RaceTimeInterval::Dt());
        if (interval->deltaBalance > interval->updateLengthMS)
            std::this_thread::sleep_for(
                std::chrono::milliseconds(interval->deltaBalance + interval->updateLengthMS));
    }
}

// Runs one tick on the caller's thread. The thread's stored tick length is set too, so code that
// reads RaceTimeInterval::Dt sees the same step: 0.016 is stored as 16 ms. Not for use while the
// server thread runs, as both would change the same state.
void ServerCore::Tick(float dt) {
    if (!interval) interval.emplace(ServerConfig::DefaultUpdateRate);
    RaceTimeInterval::SetDeltaTime(static_cast<int64_t>(std::llround(dt * 1000)));
    TickBody(dt);
}

void ServerCore::TickBody(float dt) {
    std::vector<uint8_t> message;
    EndPoint source;
    IStateReceiver* client = nullptr;
    // Decoded before the image is made, so a player who connects now is already part of this
    // tick's packets.
    if (_networkComponent->GetNewMessage(message, source, &client))
        DecodeIncomingMessage(message, source, client);
    lastImage_.clear();
    // Without players the level stands still: the scroll counter moves only in CreateStateImage.
    if (activePlayers.empty()) return;
    CreateStateImage(dt);
    Deliver(dt);
}

void ServerCore::Deliver(float dt) {
    // Every packet of the tick goes out; the transport's clock moves once a tick.
    float clock = dt;
    // current is the index of the last packet filled this tick; buffers beyond it hold older ticks
    // and are not sent. With dt 0.02 and three packets, the transport gets 0.02, 0 and 0.
    for (PacketKind* kind : {&objectPackets2Send, &eventsPackets2Send})
        for (int i = 0; i <= kind->current; ++i) {
            const auto& packet = kind->buffers[static_cast<size_t>(i)];
            _networkComponent->Update(clock, packet);
            clock = 0;
            lastImage_.push_back(packet);
        }
}

// Bytes 0 to 3 hold the scroll counter, 4 the packet type, 5 and 6 the packet number, 7 the record
// count. Buffers are reused with their old contents, so the count has to be zeroed and is what
// tells valid records from leftovers.
void ServerCore::WritePacketHeader(std::vector<uint8_t>& buffer, float scrollCounter, uint8_t packetType) {
    Bytes::PutF32(&buffer[0], scrollCounter);
    buffer[4] = packetType;
    Bytes::PutU16(&buffer[5], PacketID);
    buffer[7] = 0;
}

void ServerCore::StartPacket(PacketKind& kind, uint8_t type) {
    ++kind.current;
    // More packets than the buffers made: the list grows.
    while (static_cast<int>(kind.buffers.size()) <= kind.current)
        kind.buffers.emplace_back(static_cast<size_t>(ServerConfig::PacketDataSize), uint8_t{0});
    // One counter numbers both kinds: counting from 0, the first tick's object packet is 1 and its
    // event packet 2, and further packets follow on.
    ++PacketID;
    WritePacketHeader(kind.buffers[static_cast<size_t>(kind.current)], levelScrollCounter, type);
    kind.offset = kHeaderSize;
}

// Adds one record, opening a new packet when none is open, when the record would not fit, or when
// the count is at its limit: the 256th small record goes to the next packet.
void ServerCore::AppendRecord(PacketKind& kind, uint8_t type, const uint8_t* record, int length) {
    // The count is one byte: a full count starts the next packet too.
    if (kind.current < 0 || kind.offset + length > ServerConfig::PacketDataSize ||
        kind.buffers[static_cast<size_t>(kind.current)][7] == 255)
        StartPacket(kind, type);
    // Looked up only now, since StartPacket may have moved current to another buffer.
    std::vector<uint8_t>& buffer = kind.buffers[static_cast<size_t>(kind.current)];
    std::copy(record, record + length, buffer.begin() + kind.offset);
    kind.offset += length;
    ++buffer[7];
}

// The order matters: level objects are activated before the update, so they move in the same tick,
// and events are written last, so those raised by either step go out at once. Opening both packets
// up front means one of each kind is sent even with no records.
void ServerCore::CreateStateImage(float dt) {
    objectPackets2Send.current = -1;
    eventsPackets2Send.current = -1;
    StartPacket(objectPackets2Send, 0);
    StartPacket(eventsPackets2Send, 1);
    UpdateLevel(levelScrollCounter);
    UpdateObjects(ServerConfig::PhysicsUpdatesPerSecond);
    for (auto it = activeEvents.begin(); it != activeEvents.end();) {
        GameEvent& e = **it;
        // An acknowledged event goes back to the pool for reuse. The others stay in the list and
        // are written again next tick, which covers lost packets.
        if (!Bytes::SerialAfter(static_cast<uint16_t>(e.EventID), lastApprovedEvent)) {
            inactiveEventPool.push_back(std::move(*it));
            it = activeEvents.erase(it);
            continue;
        }
        GetEventData(e);
        ++it;
    }
    // Advanced after the packets are built, so their headers carry the time at which the tick
    // began.
    levelScrollCounter += dt;
}

// Shots sit in activeObjects like other objects, but the shots manager updates and retires them,
// so the general loops use this test to leave them out.
bool ServerCore::IsShotCategory(uint8_t category) const {
    return category == ServerConfig::PlayerShotsCategory || category == ServerConfig::EnemyShotsCategory;
}

void ServerCore::UpdateLevel(float scrollCounter) {
    // The schedule is keyed by whole seconds: a counter of 3.7 looks up entry 3.
    auto scheduled = LevelCache.find(static_cast<int>(scrollCounter));
    if (scheduled == LevelCache.end()) return;
    // The second is used up, so an object that leaves during it is not brought back.
    const std::vector<uint16_t> ids = std::move(scheduled->second);
    LevelCache.erase(scheduled);
    for (uint16_t id : ids) {
        auto pooled = inactiveObjecPool.find(id);
        if (pooled == inactiveObjecPool.end()) continue;
        if (pooled->second->ActivationTime <= scrollCounter)
            ActivateObjectAtPosition(id, pooled->second->Position, pooled->second->Angle());
        const float limit = static_cast<float>(ServerConfig::GameFieldVSize) + scrollCounter;
        for (auto& [category, list] : activeObjects) {
            // Deactivating takes the object out of this very list, so the loop walks a copy, whose
            // pointers also keep the objects alive.
            const auto snapshot = list;
            for (const auto& object : snapshot) {
                if (object->Position.z >= limit || !object->Active()) continue;
                if (IsShotCategory(category))
                    if (auto* shot = dynamic_cast<SimpleShotObject*>(object.get())) {
                        shotsManager->DeactivateShot(*shot);
                        continue;
                    }
                DeactivateObject(*object);
            }
        }
    }
}

// Moves an object from the pool to the active list of its category; an id that is not in the pool
// is ignored. Level objects and spawned ones both come through here, so both get colliders and a
// creation event.
void ServerCore::ActivateObjectAtPosition(uint16_t objID, core::Vec3 position, float angle,
                                          uint16_t spawnerID) {
    auto pooled = inactiveObjecPool.find(objID);
    if (pooled == inactiveObjecPool.end()) return;
    // This copy keeps the object alive when its pool entry is erased below.
    std::shared_ptr<ABaseGameObject> object = pooled->second;
    activeObjects[object->ObjectCategoryID].push_back(object);
    if (auto* destroyable = dynamic_cast<DestroyableGameObject*>(object.get()))
        destroyable->DeadCallback = links.DeadCallback;
    inactiveObjecPool.erase(pooled);
    object->Position = position;
    object->Angle(angle);
    object->Active(true);
    // Done once the object is placed and active, so the colliders are registered with its final
    // position.
    physManager->RegisterColliders(*object);
    NewEventRised(EGameEventType::eget_createEnemy, objID, spawnerID);
}

// Builds a new object from the spawner's template and passes it through the pool to reuse the
// normal activation. An unknown template or a failed build spawns nothing.
void ServerCore::SpawnObject(SpawnerComponent& spawner, core::Vec3 position, float angle) {
    const core::Json prefab = LevelBuilderFabric::GetConfigData(spawner.SpawnerData.SpawnedPrefabID);
    if (!prefab.IsObject()) return;
    std::shared_ptr<ABaseGameObject> object = InstantiateObject(prefab, spawner.SpawnRecord);
    if (!object) return;
    LevelBuilderFabric::LinkWeapon(*object, shotsManager.get());
    // A spawned object may itself be a spawner; without this link it would have no way back into
    // the core.
    if (std::shared_ptr<SpawnerComponent> inner = object->GetComponent<SpawnerComponent>())
        inner->SpawnObjectCallback = links.SpawnCallback;
    const uint16_t id = object->UniqueID;
    inactiveObjecPool.emplace(id, std::move(object));
    // Marks the object as temporary, so DeactivateObject releases it instead of pooling it.
    spawned_.insert(id);
    // The creation event names the spawner's owner, or 0 when it has none.
    ActivateObjectAtPosition(id, position, angle, spawner.Owner ? spawner.Owner->UniqueID : 0);
}

void ServerCore::DeactivateObject(ABaseGameObject& obj) {
    // A death reported again by a later hit finds the object gone already.
    if (!obj.Active()) return;
    // Holds the object while it leaves its list. That list may have the last owning pointer, and
    // obj is still used below.
    std::shared_ptr<ABaseGameObject> owned;
    auto take = [&](std::vector<std::shared_ptr<ABaseGameObject>>& list) {
        auto found = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &obj; });
        if (found == list.end()) return;
        owned = *found;
        list.erase(found);
    };
    if (auto category = activeObjects.find(obj.ObjectCategoryID); category != activeObjects.end())
        take(category->second);
    // Players are kept only in activePlayers, so the category lists alone would miss them.
    take(activePlayers);
    if (!owned) return;
    obj.Active(false);
    // erase returns 1 for a spawned object, which is then freed when the last pointer goes. For
    // others it returns 0, and they return to the pool under their id.
    if (spawned_.erase(obj.UniqueID) == 0) inactiveObjecPool.emplace(obj.UniqueID, owned);
    physManager->UnRegisterColliders(obj);
    NewEventRised(EGameEventType::eget_removeObject, obj.UniqueID, 0);
}

// Runs upd_cnt fixed steps, each in the order players, other objects, shots, collisions, so
// collisions are tested on positions already moved. Records are added at each step: with 3 steps a
// player has three in the tick, the last one newest.
void ServerCore::UpdateObjects(int upd_cnt) {
    core::Log::Message("Start updating objects");
    const float step = RaceTimeInterval::PhysDt();
    for (int u = 0; u < upd_cnt; ++u) {
        // Walks a copy, because an update can lead to a death that removes a player from the list.
        for (const auto& player : std::vector(activePlayers)) {
            player->UpdateObject(step);
            GetObjectData(*player);
        }
        // Every category present, whatever its number.
        for (auto& [category, list] : activeObjects) {
            if (IsShotCategory(category)) continue;
            // Updates can spawn or remove objects in this list. The copy keeps the loop valid, and
            // the Active test passes over those removed earlier in the step.
            const auto snapshot = list;
            for (const auto& object : snapshot) {
                if (!object->Active()) continue;
                object->UpdateObject(step);
                if (object->RegularUpdated) GetObjectData(*object);
            }
        }
        shotsManager->UpdateShots(step);
        for (uint8_t category : {ServerConfig::PlayerShotsCategory, ServerConfig::EnemyShotsCategory})
            for (const auto& shot : activeObjects[category])
                if (shot->RegularUpdated) GetObjectData(*shot);
        CheckCollisions();
    }
    if (isRunning) core::Log::Message("Finish updating objects");
}

void ServerCore::CheckCollisions() {
    physManager->CheckCollisions();
    // Copied because settling a pair can unregister colliders while the loop is running.
    const auto pairs = physManager->ActiveCollisions;
    auto settle = [this](EGameEventType result, ABaseGameObject& object) {
        if (result == EGameEventType::eget_none) return;
        // A shot's end goes through its manager, which reports it once.
        if (result == EGameEventType::eget_killShot)
            if (auto* shot = dynamic_cast<SimpleShotObject*>(&object)) {
                shotsManager->DeactivateShot(*shot);
                return;
            }
        NewEventRised(result, object.UniqueID, 0);
    };
    for (const auto& [a, b] : pairs) {
        // An object ended by an earlier pair takes no part in later ones. The test is made once
        // per pair, so both sides get their result even if the first one ends an object.
        if (!a->Active() || !b->Active()) continue;
        settle(a->CollisionResult(*b), *a);
        settle(b->CollisionResult(*a), *b);
    }
}

void ServerCore::GetObjectData(const ABaseGameObject& obj) {
    const auto record = obj.GetObjectAsBuffer();
    AppendRecord(objectPackets2Send, 0, record.data(), ABaseGameObject::kRecordSize);
}

void ServerCore::GetEventData(const GameEvent& e) {
    const auto record = e.GetEventAsBuffer();
    AppendRecord(eventsPackets2Send, 1, record.data(), GameEvent::kRecordSize);
}

// Takes a pooled event, fills it and queues it for GetEventData. When the pool is empty the event
// is dropped; refusedEvents_ keeps the log to one line per run of refusals.
void ServerCore::NewEventRised(EGameEventType eventT, uint16_t objID, uint16_t setID) {
    if (inactiveEventPool.empty()) {
        // Every event is waiting for an acknowledgement: new ones are refused, not piled up.
        if (!refusedEvents_) core::Log::Message("Server event pool empty; events refused until acknowledged");
        refusedEvents_ = true;
        return;
    }
    refusedEvents_ = false;
    std::unique_ptr<GameEvent> e = std::move(inactiveEventPool.front());
    inactiveEventPool.pop_front();
    e->EventType = eventT;
    e->ObjectID = objID;
    e->CreateID = setID;
    // Only the low 16 bits of the milliseconds are kept, so 70000 is stored as 4464. Before the
    // interval exists the time is 0, and Tick does not move lastTimeStamp.
    e->CreationTime = static_cast<uint16_t>(interval ? interval->lastTimeStamp : 0);
    e->EventID = ++lastEventID;
    core::Log::Message("New server event: {} ID: {} objectID: {}", EventTypeName(eventT), e->EventID, objID);
    activeEvents.push_back(std::move(e));
}

// Compares squared distances on the x-z plane, which gives the same order without a square root:
// offsets 3 and 4 count as 25. Height is ignored, the first of two equals wins, and an absent or
// empty category gives null.
std::shared_ptr<ABaseGameObject> ServerCore::GetNearestObjectInCategory(ABaseGameObject& point,
                                                                        uint8_t category) {
    auto list = activeObjects.find(category);
    if (list == activeObjects.end()) return nullptr;
    std::shared_ptr<ABaseGameObject> nearest;
    float best = 3.4028235e38f;
    for (const auto& object : list->second) {
        const float dx = object->Position.x - point.Position.x, dz = object->Position.z - point.Position.z;
        const float d = dx * dx + dz * dz;
        if (d < best) {
            best = d;
            nearest = object;
        }
    }
    return nearest;
}

// Shots are left out because their ids count separately and may equal an object's id.
std::shared_ptr<ABaseGameObject> ServerCore::FindActive(uint16_t id) const {
    for (const auto& player : activePlayers)
        if (player->UniqueID == id) return player;
    for (const auto& [category, list] : activeObjects)
        for (const auto& object : list)
            if (object->UniqueID == id && !IsShotCategory(category)) return object;
    return nullptr;
}

// Continues from the last id given and skips those in the pool or in play. 0 is passed over, as
// events use it for "no spawner". The loop is bounded so that a full id range ends in an
// exception.
uint16_t ServerCore::NextFreeID() {
    for (int tries = 0; tries < 65536; ++tries) {
        ++maxObjectID;
        if (maxObjectID != 0 && !inactiveObjecPool.count(maxObjectID) && !FindActive(maxObjectID))
            return maxObjectID;
    }
    throw std::overflow_error("no free object id");
}

std::shared_ptr<ABaseGameObject> ServerCore::InstantiateObject(const core::Json& prefab_cfg,
                                                               const core::Json& unique_data) {
    std::shared_ptr<ABaseGameObject> object =
        LevelBuilderFabric::CreateObjectInstance(prefab_cfg, unique_data, inactiveObjecPool, false, links);
    // Replaces whatever id the data carried, so two objects built from the same template do not
    // collide.
    if (object) object->UniqueID = NextFreeID();
    return object;
}

// Returns the new player's id, or nothing when the data is not an object, its PrefabID has no
// template or the build fails. The object skips the pool and goes straight to activePlayers.
std::optional<uint16_t> ServerCore::ActivatePlayerAtPosition(const core::Json& pl_data, core::Vec3 position) {
    if (!pl_data.IsObject()) return std::nullopt;
    const core::Json prefab = LevelBuilderFabric::GetConfigData(
        static_cast<uint16_t>(DictionaryExtension::GetUInt64(pl_data, "PrefabID")));
    if (!prefab.IsObject()) return std::nullopt;
    // A clone, so that setting the position does not alter the caller's document.
    core::Json data = pl_data.Clone();
    data.Set("Position", VectorText(ServerConfig::CurrentLevel().StartPlayerPosition));
    ServerConfig::AddPlayer(data);
    std::shared_ptr<ABaseGameObject> player = InstantiateObject(prefab, data);
    if (!player) return std::nullopt;
    // Built from a template, the player takes this core's links here.
    LevelBuilderFabric::LinkWeapon(*player, shotsManager.get());
    if (auto* destroyable = dynamic_cast<DestroyableGameObject*>(player.get()))
        destroyable->DeadCallback = links.DeadCallback;
    player->Position = position;
    player->Angle(0);
    player->Active(true);
    physManager->RegisterColliders(*player);
    NewEventRised(EGameEventType::eget_createPlayer, player->UniqueID, 0);
    activePlayers.push_back(player);
    return player->UniqueID;
}

// Reads the player number at byte 2, the type at 4 and the acknowledgement at 5. A message from a
// linked player is treated as input; one from elsewhere can only be a connect request, and
// anything else is dropped without a reply.
void ServerCore::DecodeIncomingMessage(const std::vector<uint8_t>& message, const EndPoint& source,
                                       IStateReceiver* client) {
    if (message.size() < 7) return;
    const uint16_t number = Bytes::GetU16(&message[0]);
    const uint16_t playerId = Bytes::GetU16(&message[2]);
    const auto type = static_cast<EClientMessageType>(message[4]);
    const uint16_t ack = Bytes::GetU16(&message[5]);

    // Only the player's own end point speaks for it.
    auto link = playerLinks.find(playerId);
    // A direct client is recognised by its receiver pointer, a remote one by its address and port;
    // the player id alone is not enough.
    const bool fromPlayer = link != playerLinks.end() && link->second.client == client &&
                            (client || link->second.source == source);
    if (fromPlayer) {
        std::shared_ptr<ABaseGameObject> player;
        for (const auto& p : activePlayers)
            if (p->UniqueID == playerId) player = p;
        // The link remains after a player is removed, so later messages from that end point stop
        // here.
        if (!player) return;
        // Taken before the type and length checks, so messages other than input can acknowledge
        // events too. CreateStateImage uses it in this same tick.
        lastApprovedEvent = ack;
        if (type != EClientMessageType::ecmt_playerInput || message.size() < kMinInput) return;
        const float dx = Bytes::GetF32(&message[7]), dz = Bytes::GetF32(&message[11]);
        // A NaN or infinity added to the position would stay there through later moves.
        if (!std::isfinite(dx) || !std::isfinite(dz)) return;
        player->Position.x += dx;
        player->Position.z += dz;
        // The lowest bit of byte 15 is the fire button; the other bits are not read.
        if (message[15] & 1)
            if (auto weapon = player->GetComponent<WeaponComponent>()) weapon->Action(0);
        return;
    }
    if (number != 0 || type != EClientMessageType::ecmt_playerConnect || ack != 0 ||
        message.size() < kMinConnect)
        return;
    // An end point that already has a player gets no second one, so a repeated connect request has
    // no effect.
    for (const auto& [id, known] : playerLinks)
        if (known.client == client && (client || known.source == source)) return;
    core::Log::Message("Connect new player: {}:{}", source.address, source.port);
    auto connection = client ? std::make_shared<ClientConnection>(client)
                             : std::make_shared<ClientConnection>(source.address, source.port);
    _networkComponent->RegisterConnection(connection, _networkComponent->Clock());
    // The offset counts from the start of the message and the document runs to its end: offset 9
    // in a 40-byte message leaves 31 bytes of JSON.
    const size_t documentAt = Bytes::GetU16(&message[7]);
    if (documentAt > message.size()) return;
    const core::Json document = Nimbra::DataProcess::Json::Parse(std::string_view(
        reinterpret_cast<const char*>(message.data()) + documentAt, message.size() - documentAt));
    const std::optional<uint16_t> id =
        ActivatePlayerAtPosition(document, ServerConfig::CurrentLevel().StartPlayerPosition);
    // Linked only when a player was made, so an end point whose document was refused can ask
    // again.
    if (id) playerLinks[*id] = PlayerLink{source, client};
}

} // namespace Tarvok::Core::Battle
