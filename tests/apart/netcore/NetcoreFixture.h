/*
 * Gives each test its own temporary folder tree and a Resources object over the content part of
 * it. SetUp writes a default set of files; a test may overwrite some of them, then calls
 * LoadConfigs and only after that builds a client or server core. The static message helpers build
 * raw packets byte by byte, so tests can send what a real client would not. Scene output is
 * checked by passing a RecordingScene to the client's ProcessSceneQueue.
 */
#pragma once
// A data folder with both configuration documents, an object data file and a level,
// a content folder with the level and scene template libraries, and a scene host
// that records what the client asks of the scene.
#include "apart/netcore/core/NetConfig.h"
#include "apart/netcore/world/Bytes.h"
#include "apart/netcore/world/LevelBuilderFabric.h"
#include "apart/netcore/world/SceneQueue.h"
#include "core/Statics.h"
#include "engine/assets/Resources.h"
#include "framework/common/Utillities.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace netcore_test {

using namespace Tarvok::Core::Battle;

// Stores the latest state for each handle rather than a call log, so a test sees where a node
// ended up. A call on an unknown handle creates a default node, which means a wrong call order
// does not fail here by itself.
class RecordingScene : public ISceneHost {
public:
    struct Node {
        uint16_t prefab = 0;
        SceneHandle parent = kNoScene;
        bool active = false;
        core::Vec3 position{0};
        float angle = 0;
    };
    void Instantiate(SceneHandle handle, uint16_t prefab) override {
        nodes[handle].prefab = prefab;
        // Counted apart from nodes, because a second Instantiate on the same handle would
        // overwrite the node and go unnoticed there.
        ++instantiated[prefab];
    }
    void SetParent(SceneHandle handle, SceneHandle parent) override { nodes[handle].parent = parent; }
    void SetActive(SceneHandle handle, bool active) override { nodes[handle].active = active; }
    void SetLocalPose(SceneHandle handle, core::Vec3 position, float angle) override {
        nodes[handle].position = position;
        nodes[handle].angle = angle;
    }
    void PlayClip(SceneHandle handle, const std::string& name) override { clips.emplace_back(handle, name); }

    std::map<SceneHandle, Node> nodes;
    std::map<uint16_t, int> instantiated;
    // Kept in call order, repeats included.
    std::vector<std::pair<SceneHandle, std::string>> clips;
};

// The object data file: a player (1), a plane (3) and the player's shot (10).
inline const char* kObjects = R"~({
  "ObjectPrefab_1": {"PrefabID": 1, "PrefabDescription": "player", "ObjectCategoryID": 2, "RegularUpdated": true,
    "ScenePrefabID": 2, "Colliders": {"Collider_0": {"ShapeType": "e2ct_circle", "Shape": [], "Center": "(0, 0)", "Radius": 1}},
    "States": {"State_0": {"StateName": "Idle", "StateID": 0, "Looped": true, "Speed": 0, "AngleSpeed": 0,
      "Direction": "(0, 0, 1)", "Activitities": {"Activity_0": {"DefaultAnimation": "", "Looped": true, "Duration": 1,
      "TraectoryScale": 1, "Traectory": ""}}}},
    "Animations": {}},
  "ObjectPrefab_3": {"PrefabID": 3, "PrefabDescription": "plane", "ObjectCategoryID": 3, "RegularUpdated": true,
    "ScenePrefabID": 3, "Colliders": {"Collider_0": {"ShapeType": 1, "Shape": [], "Center": "(0, 0)", "Radius": 2}},
    "States": {"State_0": {"StateName": "Hold", "StateID": 0, "Looped": true, "Speed": 0, "AngleSpeed": 0,
      "Direction": "(0, 0, 1)", "Activitities": {}}},
    "Animations": {}},
  "ObjectPrefab_10": {"PrefabID": 10, "CategoryID": 0, "Controller": 0, "ShotSpeed": 3, "RotateSpeed": 0,
    "DamageValue": 6, "ScenePrefabID": 11}
})~";

// A spawner (5) that sends out planes (3); its placement gives what they are built with.
inline const char* kSpawnerTemplate =
    R"~(, "ObjectPrefab_5": {"PrefabID": 5, "PrefabDescription": "nest", "ObjectCategoryID": 5,
    "RegularUpdated": false, "ScenePrefabID": 0, "Colliders": {}, "States": {}, "Animations": {}}})~";
// The inner key 7 is the id under which the spawner test looks for the spawner, and
// SpawnedPrefabID 3 names the plane from kObjects.
inline const char* kSpawnerLevel =
    R"~({"LevelQueue":{"1":{"7":{"PrefabID":5,"Position":"(0, 0, 1100)","Angle":90,"SpawnPeriod":1,)~"
    R"~("SpawnedPrefabID":3,"SpawnerMode":1,"HitPoints":4,"ScenePrefabID":3}}}})~";

class NetcoreFixture : public testing::Test {
protected:
    // Leaves the configs unloaded, so a test can still replace a file before it calls LoadConfigs.
    void SetUp() override {
        Write(
            root / "content/netcore/levels.json",
            R"~({"head":{"version":1},"library":{"count":1,"items":[{"id":1,"name":"First","path":"level1.json","startPos":"0;0;1095"}]}})~");
        Write(root / "content/netcore/prefabs.json",
              R"~({"library":[{"ID":2,"Category":2,"Prefab":"jet"}]})~");
        resources = std::make_unique<engine::Resources>(root / "content");
        // Utillities gets a plain pointer while the fixture keeps ownership, so TearDown has to
        // take it back.
        Nimbra::Common::Utillities::SetResources(resources.get());
        Write(data / "objects.json", kObjects);
        // Plane 5 has 10 hit points and the player's shot does 6 damage, so the first hit leaves 4
        // and the second brings it down. The outer key 2 matches the scroll count the shooting
        // test waits for.
        WriteLevel(
            R"~({"LevelQueue":{"2":{"5":{"PrefabID":3,"Position":"(0, 0, 1100)","Angle":0,"HitPoints":10,"ScenePrefabID":3}}}})~");
        WriteServer(1432);
        WriteClient(0);
    }
    void TearDown() override {
        // The reset hooks run while resources still exists. The pointer is then cleared before the
        // object is destroyed, so Utillities is not left with a dangling one.
        core::ResetStatics();
        Nimbra::Common::Utillities::SetResources(nullptr);
        resources.reset();
    }

    static void Write(const std::filesystem::path& path, std::string_view text) {
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the next step reads it. Binary mode keeps line ends as written.
        std::ofstream(path, std::ios::binary) << text;
    }
    void WriteLevel(std::string_view text) { Write(data / "level1.json", text); }
    void UseSpawnerLevel() {
        std::string objects(kObjects);
        // Cuts off the closing brace of the whole document, the last one in kObjects. The template
        // starts with a comma and brings its own closing brace, so the result is again one object.
        objects.replace(objects.rfind('}'), 1, kSpawnerTemplate);
        Write(data / "objects.json", objects);
        WriteLevel(kSpawnerLevel);
    }
    // The text in extra goes in just before the closing brace, so it has to start with a comma, as
    // in ,"Name":1. In the collision matrix, category 0, the player's shots, meets only category
    // 3, the planes. ListenPort 0 leaves the choice of port to the system, and a test reads it
    // back from LocalEndPoint.
    void WriteServer(int packetSize, std::string extra = "") {
        Write(
            data / "Resources/data/Objects/server_cfg.json",
            R"~({"ObjectDataFile":"/objects.json","Levels":"netcore/levels","PacketDataSize":)~" +
                std::to_string(packetSize) +
                R"~(,"CurrentLevelID":0,"ShotsPoolSize":50,"DefaultUpdateRate":60,"PhysicsUpdatesPerSecond":3,)~"
                R"~("PlayerShotsCategory":0,"EnemyShotsCategory":1,"GameFieldVSize":1024,"ListenPort":0,)~"
                R"~("CollisionMatrix":{"Category_0":[false,false,false,true]})~" +
                extra + "}");
    }
    // SetUp passes port 0, which single mode does not need; the loopback test sets
    // ClientConfig::ServerPort itself once the server has its port.
    void WriteClient(uint16_t port) {
        Write(
            data / "Resources/data/Objects/client_cfg.json",
            R"~({"ServerIP":16777343,"ServerPort":)~" + std::to_string(port) +
                R"~(,"Levels":"netcore/levels","PrefabLibrary":"netcore/prefabs","ObjectDataFile":"/objects.json",)~"
                R"~("PacketDataSize":16,"CurrentLevelID":0,"CameraPrefabID":9,"ShotsPoolSize":30,)~"
                R"~("PrefabID":1,"PlayerShotsCategory":0,"HitPoints":100,"DefaultPlayerShotID":10,"TimeToReload":0.5,)~"
                R"~("ScenePrefabID":2,"ShotID":10,"TargetCategoryID":3,"StartShotPosition":"(0, 0, 1)"})~");
    }
    void LoadConfigs() {
        ServerConfig::Load(data);
        ClientConfig::Load(data);
    }
    // A client message: header, then for a connection request the size and the document.
    static std::vector<uint8_t> Message(uint16_t number, uint16_t player, uint8_t type, uint16_t ack) {
        // Layout: number in bytes 0 and 1, player in 2 and 3, type in 4, ack in 5 and 6, payload
        // from 7. The buffer starts as 16 zero bytes, so unused payload reads as zero.
        std::vector<uint8_t> m(16, 0);
        Bytes::PutU16(&m[0], number);
        Bytes::PutU16(&m[2], player);
        m[4] = type;
        Bytes::PutU16(&m[5], ack);
        return m;
    }
    static std::vector<uint8_t> ConnectRequest(std::string_view document) {
        // Type 1 with number, player and ack all zero. The document is appended after the 16
        // bytes, so the message is 16 plus the document's length.
        std::vector<uint8_t> m = Message(0, 0, 1, 0);
        Bytes::PutU16(&m[7], 16);
        for (char c : document)
            m.push_back(static_cast<uint8_t>(c));
        return m;
    }
    static std::vector<uint8_t> Input(uint16_t number, uint16_t player, uint16_t ack, float dx, float dz,
                                      uint8_t buttons) {
        // Type 2 fills the 16 bytes exactly: dx in 7 to 10, dz in 11 to 14, buttons in 15.
        std::vector<uint8_t> m = Message(number, player, 2, ack);
        Bytes::PutF32(&m[7], dx);
        Bytes::PutF32(&m[11], dz);
        m[15] = buttons;
        return m;
    }
    static constexpr const char* kPlayerDocument =
        R"~({"PrefabID":1,"HitPoints":100,"ScenePrefabID":2,"ShotID":10,"TargetCategoryID":3,"TimeToReload":0.5,"StartShotPosition":"(0, 0, 1)"})~";

    // Declared first because root and data are built from it, and therefore destroyed last, after
    // resources has let go of the folder.
    testing_support::TempFolder temp{"netcore"};
    std::filesystem::path root = temp.Path(), data = root / "data";
    std::unique_ptr<engine::Resources> resources;
};

} // namespace netcore_test
