#pragma once
// The networked core's process-wide settings: the server's and the client's, each
// read from its document under the data folder by an explicit Load before the cores
// start, and written back by SaveToFile. The client's document also holds the
// player's configuration. A key the document lacks reads as 0.
#include "apart/netcore/world/Libraries.h"
#include "core/json/Json.h"

#include <array>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Tarvok::Core::Battle {

class PlayerConfig {
public:
    PlayerConfig() = default;
    // Throws std::invalid_argument when a document with keys lacks a valid "StartShotPosition".
    explicit PlayerConfig(const std::string& filePath);
    void Read(const core::Json& document);

    // 31 bytes, for the record.
    std::array<uint8_t, 31> GetAsByteArray() const;
    // The whole document as one line of UTF-8 JSON.
    std::vector<uint8_t> GetAsBuffer() const;
    // Replaces the document; the typed fields stay as they are.
    void SetFromBuffer(const uint8_t* bytes, size_t count);

    uint16_t ConfigID = 2;
    uint8_t PlayerShotsCategory = 0;
    int32_t PlayerHealth = 100;
    uint16_t DefaultPlayerShotID = 0;
    float TimeToReload = 0.25f;
    uint16_t ScenePrefabID = 2;
    uint16_t ShotID = 0;
    uint16_t TargetCategoryID = 1;
    core::Vec3 StartShotPosition{0};
    core::Json PlayerData;
};

class ServerConfig {
public:
    static constexpr const char* StandaloneSavePath = "/Resources/data/Objects/server_cfg.json";
    static constexpr const char* AndroidSavePath = "";

    // Reads the document under the folder (missing: the built-in values stay). The
    // level library comes from the packaged resource the document names.
    static void Load(const std::filesystem::path& dataFolder);
    static bool Loaded();
    // Replaces the file whole; a stop midway leaves the old one.
    static void SaveToFile();
    static void AddPlayer(const core::Json& player_cfg);
    static std::vector<core::Json> PlayersSnapshot();
    // The current level; throws std::out_of_range when there is none at CurrentLevelID.
    static const LevelConfig& CurrentLevel();

    static inline std::filesystem::path DataFolder;
    static inline std::string ObjectDataFile;
    static inline std::vector<LevelConfig> Levels;
    static inline int DefaultUpdateRate = 60;
    static inline int PhysicsUpdatesPerSecond = 3;
    static inline int ShotsPoolSize = 500;
    static inline uint8_t PlayerShotsCategory = 0;
    static inline uint8_t EnemyShotsCategory = 1;
    static inline int GameFieldVSize = 1024;
    static inline int PacketDataSize = 1432;
    static inline int CurrentLevelID = 0;
    static inline std::string filePath;
    static inline std::array<std::array<bool, 8>, 8> CollisionMatrix{};
    static inline std::string LevelsFilePath;
    static inline std::string ObjectDataFilePath;
    // The datagram transport's port: a setting, 5555 unless given.
    static inline uint16_t ListenPort = 5555;

    static void Reset();

private:
    static inline std::mutex playersLock;
    static inline std::vector<core::Json> Players;
};

class ClientConfig {
public:
    static constexpr const char* StandaloneSavePath = "/Resources/data/Objects/client_cfg.json";
    static constexpr const char* PlayerDataSavePath = "/Resources/data/Objects/PlayerData.json";
    static constexpr const char* AndroidSavePath = "";

    static void Load(const std::filesystem::path& dataFolder);
    static bool Loaded();
    static void SaveToFile();
    static const LevelConfig& CurrentLevel();

    static inline std::filesystem::path DataFolder;
    static inline PlayerConfig PlayerData;
    // Numeric text of the server's IPv4 address.
    static inline std::string ServerIP = "0.0.0.0";
    static inline uint16_t ServerPort = 0;
    static inline int ShotsPoolSize = 300;
    static inline std::string ObjectDataFile;
    static inline std::vector<LevelConfig> Levels;
    static inline std::optional<GameScenePrefabLib> PrefabLibrary;
    static inline uint16_t CameraPrefabID = 0;
    static inline uint16_t PacketDataSize = 16;
    static inline int CurrentLevelID = 0;
    static inline std::string filePath;
    static inline std::string LevelsfilePath, PrefabsfilePath, ObjectsfilePath;

    static void Reset();
};

// The address whose octets are the number's bytes from the lowest up.
std::string IpFromNumber(uint64_t number);
uint64_t IpToNumber(const std::string& text);

} // namespace Tarvok::Core::Battle
