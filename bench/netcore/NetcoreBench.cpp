// The networked core's server tick: a level of 300 planes and one player firing,
// ticked by hand over the in-process transport, with every shot of the pool in
// flight at the end. Prints "name value" lines (microseconds, counts).
#include "apart/netcore/core/NetConfig.h"
#include "apart/netcore/core/ServerCore.h"
#include "apart/netcore/core/Transports.h"
#include "apart/netcore/world/Bytes.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "engine/assets/Resources.h"
#include "framework/common/Utillities.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace Tarvok::Core::Battle;

// Written into the level queue with ids 1 to 300, each plane a PrefabID 3 object.
constexpr int kPlanes = 300;
// At the 1/60 step passed to Tick, 600 ticks simulate 10 seconds of play.
constexpr int kTicks = 600;

// The stream is a temporary, so it is flushed and closed when the statement ends, and the text is
// on disk before the next call reads it.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The ids tie the pieces together: the queue's planes use PrefabID 3, the connecting player uses
// PrefabID 1, and its ShotID 10 picks the last entry. The player's TargetCategoryID 3 is the
// plane's ObjectCategoryID.
const char* kObjects = R"~({
  "ObjectPrefab_1": {"PrefabID": 1, "PrefabDescription": "player", "ObjectCategoryID": 2, "RegularUpdated": true,
    "ScenePrefabID": 2, "Colliders": {"Collider_0": {"ShapeType": 1, "Shape": [], "Center": "(0, 0)", "Radius": 1}},
    "States": {}, "Animations": {}},
  "ObjectPrefab_3": {"PrefabID": 3, "PrefabDescription": "plane", "ObjectCategoryID": 3, "RegularUpdated": true,
    "ScenePrefabID": 3, "Colliders": {"Collider_0": {"ShapeType": 1, "Shape": [], "Center": "(0, 0)", "Radius": 2}},
    "States": {}, "Animations": {}},
  "ObjectPrefab_10": {"PrefabID": 10, "CategoryID": 0, "Controller": 0, "ShotSpeed": 30, "DamageValue": 1, "ScenePrefabID": 11}
})~";

} // namespace

int main() {
    core::Log::SetPrintLevel(core::LogLevel::Warning);
    // The process id in the name keeps two benches running at once out of each other's files.
    const auto root =
        std::filesystem::temp_directory_path() / ("tarvok_netcore_bench_" + std::to_string(::getpid()));
    const auto data = root / "data";
    Write(root / "content/levels.json",
          R"~({"library":{"items":[{"id":1,"name":"Bench","path":"level.json","startPos":"0;0;0"}]}})~");
    engine::Resources resources(root / "content");
    Nimbra::Common::Utillities::SetResources(&resources);
    Write(data / "objects.json", kObjects);
    std::string queue = R"~({"LevelQueue":{"0":{)~";
    // Lays the planes out in rows of 30, 8 apart. For i = 31 the column is 1 and the row is 1,
    // which gives the position (-112, 0, 2008).
    for (int i = 1; i <= kPlanes; ++i)
        queue += (i > 1 ? "," : "") + std::string("\"") + std::to_string(i) +
                 R"~(":{"PrefabID":3,"Position":"()~" + std::to_string((i % 30) * 8 - 120) + ", 0, " +
                 std::to_string(2000 + (i / 30) * 8) + R"~()","HitPoints":1000000,"ScenePrefabID":3})~";
    // The three braces close the queue entry "0", LevelQueue and the document, since each plane
    // has already closed its own.
    Write(data / "level.json", queue + "}}}");
    // Row Category_0 of the matrix is true only at index 3, which pairs the player's shots
    // (category 0) with the planes (category 3).
    Write(
        data / "Resources/data/Objects/server_cfg.json",
        R"~({"ObjectDataFile":"/objects.json","Levels":"levels","PacketDataSize":1432,"ShotsPoolSize":500,)~"
        R"~("DefaultUpdateRate":60,"PhysicsUpdatesPerSecond":3,"PlayerShotsCategory":0,"EnemyShotsCategory":1,)~"
        R"~("GameFieldVSize":1024,"CollisionMatrix":{"Category_0":[false,false,false,true]}})~");
    // Must follow the writes above, because the configuration is loaded from this folder.
    ServerConfig::Load(data);

    double tickMicroseconds = 0;
    size_t packets = 0, shotsInFlight = 0;
    {
        // The inner block ends the server's life before the statics are reset and the resources
        // are detached below.
        ServerCore server(EGameMode::esm_Single, false);
        DirectClientSide client;
        // The client keeps a plain pointer into the server. Being declared later, it is destroyed
        // first.
        client.Server = &server.NetworkComponent();
        // A 16-byte header followed by the player's document as text. Byte 4 is 1 here and 2 in
        // the fire messages, and the value put at offset 7 equals the offset where the document
        // starts.
        std::vector<uint8_t> connect(16, 0);
        connect[4] = 1;
        Bytes::PutU16(&connect[7], 16);
        const std::string document =
            R"~({"PrefabID":1,"HitPoints":100,"ScenePrefabID":2,"ShotID":10,)~"
            R"~("TargetCategoryID":3,"TimeToReload":0,"StartShotPosition":"(0, 0, 1)"})~";
        connect.insert(connect.end(), document.begin(), document.end());
        client.SendMessage(connect);
        // Ticked once before timing so that the connection is handled and Players()[0] exists for
        // the loop.
        server.Tick(1.0f / 60);
        std::vector<uint8_t> drained;
        // The ack is the largest 16-bit value found in the drained messages whose byte 4 is 1.
        // Byte 7 gives the record count and records are 9 bytes long from byte 8, so the second is
        // read at offset 17.
        uint16_t number = 1, ack = 0;
        // The clock covers the whole loop, so building the fire message and draining the replies
        // count along with the tick.
        const auto start = std::chrono::steady_clock::now();
        for (int tick = 0; tick < kTicks; ++tick) {
            std::vector<uint8_t> fire(16, 0);
            Bytes::PutU16(&fire[0], number++);
            Bytes::PutU16(&fire[2], server.Players()[0]->UniqueID);
            // The client acknowledges the newest event it has seen.
            Bytes::PutU16(&fire[5], ack);
            fire[4] = 2;
            fire[15] = 1;
            client.SendMessage(fire);
            server.Tick(1.0f / 60);
            // Overwritten on each pass, so the printed figure is that of the last tick.
            packets = server.LastImage().size();
            while (client.GetReceivedData(drained))
                if (drained[4] == 1)
                    for (int i = 0; i < drained[7]; ++i)
                        ack = std::max(ack, Bytes::GetU16(&drained[static_cast<size_t>(8 + 9 * i)]));
        }
        tickMicroseconds =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
            kTicks;
        // Read while the server still exists; key 0 is the category of the player's shots.
        shotsInFlight = server.ActiveObjects().at(0).size();
    }
    std::printf("netcore.server_tick_us %.1f\n", tickMicroseconds);
    // A fixed figure to compare against, not a measurement; a 60 Hz tick lasts about 16,667
    // microseconds.
    std::printf("netcore.tick_budget_us %d\n", 17000);
    std::printf("netcore.packets_per_tick %zu\n", packets);
    std::printf("netcore.player_shots_in_flight %zu\n", shotsInFlight);
    core::ResetStatics();
    // Detached while the local resources object is still alive, so the global pointer does not
    // outlast it.
    Nimbra::Common::Utillities::SetResources(nullptr);
    std::filesystem::remove_all(root);
    return 0;
}
