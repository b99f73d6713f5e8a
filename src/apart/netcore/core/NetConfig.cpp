/*
 * Fills the process-wide server and client settings from JSON documents under a data folder and
 * writes them back. A Load first resets its side to the built-in values, then overwrites them from
 * the document and pulls in the level library that the document names. The client's document
 * doubles as the player's, so the same object is handed on to PlayerConfig. Both SaveToFile
 * methods go through ReplaceFile and need the DataFolder that Load stored. Apart from the player
 * list, which has a lock, the settings are plain statics without one.
 */
#include "apart/netcore/core/NetConfig.h"

#include "apart/netcore/core/DataLoader.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "engine/assets/TextAsset.h"
#include "framework/common/Common.h"
#include "framework/common/Utillities.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JSON_Writer.h"
#include "framework/json/JsonFacade.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace Tarvok::Core::Battle {

using Nimbra::DataProcess::DictionaryExtension;
using Nimbra::DataProcess::JSON_Writer;

namespace {

// True once Load has got past reading the document, even when there was none; Reset clears them.
bool gServerLoaded = false, gClientLoaded = false;
const core::ResetHook kReset([] {
    ServerConfig::Reset();
    ClientConfig::Reset();
});

// An absent key gives 0. Callers cast the result to narrower types, which keeps the low bits:
// 65537 read into a 16-bit field becomes 1.
uint64_t U(const core::Json& doc, std::string_view key) {
    return DictionaryExtension::GetUInt64(doc, key, 0);
}

// A missing file gives null, where LoadJSONData would throw. The error_code overload also turns a
// failed lookup into "missing". A file that exists but cannot be opened still throws.
core::Json Load(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};
    return DataLoader::LoadJSONData(path.string());
}

// The level library is a packaged library document.
std::vector<LevelConfig> LoadLevels(const std::string& resource) {
    if (resource.empty()) return {};
    core::Ref<engine::TextAsset> text = Nimbra::Common::Utillities::LoadResource<engine::TextAsset>(resource);
    if (!text) return {};
    // A library that fails to parse costs only the levels: the warning is logged, the list stays
    // empty and loading goes on. CurrentLevel then throws when a level is asked for.
    try {
        Baking::LevelDataLibrary library;
        library.Parse(Nimbra::DataProcess::Json::Parse(text->Text()));
        return library.Library;
    } catch (const std::exception& e) {
        core::Log::Warning("level library \"{}\": {}", resource, e.what());
        return {};
    }
}

// Writes beside the file and renames over it, so a stop midway leaves the old file.
void ReplaceFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream before the rename, so the file that takes the old
        // one's place is complete.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first brings buffered write errors into the stream state that the next line
        // tests; without it a full disk could go unnoticed until the close.
        out.flush();
        if (!out) throw std::runtime_error("could not write '" + temporary + "'");
    }
    std::filesystem::rename(temporary, path);
}

// The index comes from the document, so it is checked against the loaded list: index 0 with no
// levels throws too.
const LevelConfig& LevelAt(const std::vector<LevelConfig>& levels, int index) {
    if (index < 0 || index >= static_cast<int>(levels.size()))
        throw std::out_of_range("no level " + std::to_string(index) + " among " +
                                std::to_string(levels.size()));
    return levels[static_cast<size_t>(index)];
}

} // namespace

// The lowest byte is the first octet: 16777343 is 0x0100007F and gives 127.0.0.1.
std::string IpFromNumber(uint64_t number) {
    return std::to_string(number & 0xFF) + "." + std::to_string((number >> 8) & 0xFF) + "." +
           std::to_string((number >> 16) & 0xFF) + "." + std::to_string((number >> 24) & 0xFF);
}

uint64_t IpToNumber(const std::string& text) {
    uint64_t out = 0;
    int octet = 0;
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const size_t end = text.find('.', start);
        const std::string part =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        out |= (std::stoull(part) & 0xFF) << (8 * octet++);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Without a file the members keep their built-in values and PlayerData stays null.
PlayerConfig::PlayerConfig(const std::string& filePath) {
    std::error_code error;
    if (std::filesystem::exists(filePath, error)) Read(DataLoader::LoadJSONData(filePath));
}

// Keeps the whole document and copies the known keys into typed fields. For a null or empty
// document the typed fields are left as they were; otherwise a key the document lacks overwrites
// its field with zero.
void PlayerConfig::Read(const core::Json& document) {
    PlayerData = document;
    if (!document.IsObject() || document.Empty()) return;
    ConfigID = static_cast<uint16_t>(U(document, "PrefabID"));
    PlayerShotsCategory = static_cast<uint8_t>(U(document, "PlayerShotsCategory"));
    PlayerHealth = DictionaryExtension::GetInt(document, "HitPoints");
    DefaultPlayerShotID = static_cast<uint16_t>(U(document, "DefaultPlayerShotID"));
    TimeToReload = DictionaryExtension::GetFloat(document, "TimeToReload");
    ScenePrefabID = static_cast<uint16_t>(U(document, "ScenePrefabID"));
    ShotID = static_cast<uint16_t>(U(document, "ShotID"));
    TargetCategoryID = static_cast<uint16_t>(U(document, "TargetCategoryID"));
    // The one required key. It is checked last, so when this throws, PlayerData and the fields
    // above already hold the new values.
    const core::Json* start = document.Find("StartShotPosition");
    if (!start || !start->IsString())
        throw std::invalid_argument("player configuration without \"StartShotPosition\" vector text");
    StartShotPosition = Nimbra::Common::Common::Vector3Deserialize(start->AsString());
}

// Packs the typed fields, not the document, at fixed offsets with the lowest byte first. A health
// of 100 at offset 2 is stored as 100, 0, 0, 0. The offsets leave no gaps, so a wider field means
// moving those after it and changing the array size.
std::array<uint8_t, 31> PlayerConfig::GetAsByteArray() const {
    std::array<uint8_t, 31> out{};
    auto put16 = [&](size_t at, uint16_t v) {
        out[at] = static_cast<uint8_t>(v);
        out[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    auto putF = [&](size_t at, float v) {
        // Copying the bits into an integer lets put32 fix the byte order for floats as well.
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        put32(at, bits);
    };
    put16(0, ConfigID);
    put32(2, static_cast<uint32_t>(PlayerHealth));
    put16(6, ScenePrefabID);
    put16(8, ShotID);
    put16(10, TargetCategoryID);
    putF(12, TimeToReload);
    putF(16, StartShotPosition.x);
    putF(20, StartShotPosition.y);
    putF(24, StartShotPosition.z);
    put16(28, DefaultPlayerShotID);
    out[30] = PlayerShotsCategory;
    return out;
}

// Encodes the stored document, so later changes to the typed fields do not show here. A null
// document is sent as an empty object.
std::vector<uint8_t> PlayerConfig::GetAsBuffer() const {
    const std::string text =
        Nimbra::DataProcess::Json::Encode(PlayerData.IsNull() ? core::Json::NewObject() : PlayerData);
    return {text.begin(), text.end()};
}

void PlayerConfig::SetFromBuffer(const uint8_t* bytes, size_t count) {
    PlayerData =
        Nimbra::DataProcess::Json::Parse(std::string_view(reinterpret_cast<const char*>(bytes), count));
}

// These values repeat the initialisers in the class; change both together, or a reset will differ
// from a fresh start.
void ServerConfig::Reset() {
    DataFolder.clear();
    ObjectDataFile.clear();
    Levels.clear();
    DefaultUpdateRate = 60;
    PhysicsUpdatesPerSecond = 3;
    ShotsPoolSize = 500;
    PlayerShotsCategory = 0;
    EnemyShotsCategory = 1;
    GameFieldVSize = 1024;
    PacketDataSize = 1432;
    CurrentLevelID = 0;
    filePath.clear();
    CollisionMatrix = {};
    LevelsFilePath.clear();
    ObjectDataFilePath.clear();
    ListenPort = 5555;
    // The lock covers the player list, which AddPlayer and PlayersSnapshot also reach; the
    // settings above are written outside it.
    std::lock_guard lock(playersLock);
    Players.clear();
    gServerLoaded = false;
}

// Call before the server core is built: its constructor reads the packet size, the collision
// matrix and the current level from here.
void ServerConfig::Load(const std::filesystem::path& dataFolder) {
    Reset();
    DataFolder = dataFolder;
    filePath = dataFolder.string() + StandaloneSavePath;
    // The full qualification is needed because inside this class the plain name Load finds the
    // member function.
    const core::Json doc = ::Tarvok::Core::Battle::Load(filePath);
    gServerLoaded = true;
    ObjectDataFile = dataFolder.string();
    // With no document the built-in values stay. With one, most absent numbers become 0: a
    // document without PacketDataSize sets it to 0, and ServerCore then refuses to start.
    if (!doc.IsObject()) return;
    ObjectDataFilePath = DictionaryExtension::GetString(doc, "ObjectDataFile");
    ObjectDataFile = dataFolder.string() + ObjectDataFilePath;
    LevelsFilePath = DictionaryExtension::GetString(doc, "Levels");
    Levels = LoadLevels(LevelsFilePath);
    PacketDataSize = static_cast<uint16_t>(U(doc, "PacketDataSize"));
    CurrentLevelID = static_cast<uint16_t>(U(doc, "CurrentLevelID"));
    ShotsPoolSize = static_cast<uint16_t>(U(doc, "ShotsPoolSize"));
    DefaultUpdateRate = static_cast<uint16_t>(U(doc, "DefaultUpdateRate"));
    PhysicsUpdatesPerSecond = static_cast<uint16_t>(U(doc, "PhysicsUpdatesPerSecond"));
    EnemyShotsCategory = static_cast<uint8_t>(U(doc, "EnemyShotsCategory"));
    PlayerShotsCategory = static_cast<uint8_t>(U(doc, "PlayerShotsCategory"));
    GameFieldVSize = static_cast<uint16_t>(U(doc, "GameFieldVSize"));
    // The port and the matrix are looked up first, so unlike the numbers above they keep their
    // defaults when absent.
    if (const core::Json* ports = doc.Find("ListenPort"))
        ListenPort = static_cast<uint16_t>(ports->AsUInt64());
    if (const core::Json* matrix = doc.Find("CollisionMatrix")) {
        // Rows are filled in the order the matching keys appear; the number in the key is not
        // read. Other keys do not use up a row, and rows or cells past eight are ignored.
        size_t row = 0;
        for (const core::JsonMember& m : matrix->Members()) {
            if (m.key.find("Category_") == std::string::npos) continue;
            if (row >= 8) break;
            size_t column = 0;
            for (const core::Json& cell : m.value.Items()) {
                if (column >= 8) break;
                CollisionMatrix[row][column++] = Baking::Read::Boolean(cell, m.key);
            }
            ++row;
        }
    }
}

bool ServerConfig::Loaded() { return gServerLoaded; }

const LevelConfig& ServerConfig::CurrentLevel() { return LevelAt(Levels, CurrentLevelID); }

void ServerConfig::AddPlayer(const core::Json& player_cfg) {
    std::lock_guard lock(playersLock);
    Players.push_back(player_cfg);
}

// Returns a copy made under the lock, so the caller can walk it while other threads add players.
std::vector<core::Json> ServerConfig::PlayersSnapshot() {
    std::lock_guard lock(playersLock);
    return Players;
}

// Writes the keys that Load reads. The object file goes out as the relative path from the
// document, not as ObjectDataFile, which already has the folder in front and would get it twice on
// the next load.
void ServerConfig::SaveToFile() {
    filePath = DataFolder.string() + StandaloneSavePath;
    std::string text;
    text.reserve(131072);
    JSON_Writer writer(text);
    writer.BeginDocument();
    writer.WriteString("ObjectDataFile", ObjectDataFilePath);
    writer.WriteString("Levels", LevelsFilePath);
    writer.WriteInt("PacketDataSize", PacketDataSize);
    writer.WriteInt("CurrentLevelID", CurrentLevelID);
    writer.WriteInt("ShotsPoolSize", ShotsPoolSize);
    writer.WriteInt("DefaultUpdateRate", DefaultUpdateRate);
    writer.WriteInt("PhysicsUpdatesPerSecond", PhysicsUpdatesPerSecond);
    writer.WriteInt("PlayerShotsCategory", PlayerShotsCategory);
    writer.WriteInt("EnemyShotsCategory", EnemyShotsCategory);
    writer.WriteInt("GameFieldVSize", GameFieldVSize);
    writer.WriteInt("ListenPort", ListenPort);
    writer.BeginMap("CollisionMatrix");
    for (size_t row = 0; row < 8; ++row) {
        // Eight rows go out in index order, matching how Load assigns them by position.
        writer.BeginArray("Category_" + std::to_string(row));
        for (bool cell : CollisionMatrix[row])
            writer.WriteString(cell ? "True" : "False");
        writer.EndArray();
    }
    writer.EndMap();
    writer.EndDocument();
    ReplaceFile(filePath, text);
}

// Repeats the initialisers in the class, so the two must be kept alike.
void ClientConfig::Reset() {
    DataFolder.clear();
    PlayerData = PlayerConfig();
    ServerIP = "0.0.0.0";
    ServerPort = 0;
    ShotsPoolSize = 300;
    ObjectDataFile.clear();
    Levels.clear();
    PrefabLibrary.reset();
    CameraPrefabID = 0;
    PacketDataSize = 16;
    CurrentLevelID = 0;
    filePath.clear();
    LevelsfilePath.clear();
    PrefabsfilePath.clear();
    ObjectsfilePath.clear();
    gClientLoaded = false;
}

// Works like the server's Load: built-in values remain if there is no document, and absent numbers
// read as 0 if there is one.
void ClientConfig::Load(const std::filesystem::path& dataFolder) {
    Reset();
    DataFolder = dataFolder;
    filePath = dataFolder.string() + StandaloneSavePath;
    const core::Json doc = ::Tarvok::Core::Battle::Load(filePath);
    gClientLoaded = true;
    ObjectDataFile = dataFolder.string();
    if (!doc.IsObject()) return;
    // The address as its number (octets from the lowest byte up) or as its text.
    if (const core::Json* ip = doc.Find("ServerIP");
        ip && ip->IsString() && ip->AsString().find('.') != std::string_view::npos)
        ServerIP = std::string(ip->AsString());
    else
        ServerIP = IpFromNumber(U(doc, "ServerIP"));
    ServerPort = static_cast<uint16_t>(U(doc, "ServerPort"));
    ShotsPoolSize = static_cast<uint16_t>(U(doc, "ShotsPoolSize"));
    ObjectsfilePath = DictionaryExtension::GetString(doc, "ObjectDataFile");
    ObjectDataFile = dataFolder.string() + ObjectsfilePath;
    LevelsfilePath = DictionaryExtension::GetString(doc, "Levels");
    Levels = LoadLevels(LevelsfilePath);
    PrefabsfilePath = DictionaryExtension::GetString(doc, "PrefabLibrary");
    // PrefabLibrary stays without a value when no resource is named or it cannot be loaded, so
    // users must test it first.
    if (!PrefabsfilePath.empty())
        if (auto text = Nimbra::Common::Utillities::LoadResource<engine::TextAsset>(PrefabsfilePath))
            PrefabLibrary = GameScenePrefabLib::FromJson(Nimbra::DataProcess::Json::Parse(text->Text()));
    PacketDataSize = static_cast<uint16_t>(U(doc, "PacketDataSize"));
    CurrentLevelID = static_cast<uint16_t>(U(doc, "CurrentLevelID"));
    CameraPrefabID = static_cast<uint16_t>(U(doc, "CameraPrefabID"));
    // The player gets the whole client document. This throws if StartShotPosition is missing, by
    // which time the client settings above are already in place.
    PlayerData.Read(doc);
}

bool ClientConfig::Loaded() { return gClientLoaded; }

const LevelConfig& ClientConfig::CurrentLevel() { return LevelAt(Levels, CurrentLevelID); }

void ClientConfig::SaveToFile() {
    filePath = DataFolder.string() + StandaloneSavePath;
    // The settings are set before the player's keys are merged. The player's document still
    // carries the values read at load, so if it holds port 7000 and ServerPort is now 7001, the
    // key already exists and 7001 is written.
    core::Json doc = core::Json::NewObject();
    // Stored as a number; Load recognises text by its dots and otherwise converts the number back.
    doc.Set("ServerIP", IpToNumber(ServerIP));
    doc.Set("Levels", LevelsfilePath);
    doc.Set("ServerPort", ServerPort);
    doc.Set("ShotsPoolSize", ShotsPoolSize);
    doc.Set("CurrentLevelID", CurrentLevelID);
    doc.Set("PrefabLibrary", PrefabsfilePath);
    doc.Set("ObjectDataFile", ObjectsfilePath);
    doc.Set("PacketDataSize", PacketDataSize);
    doc.Set("CameraPrefabID", CameraPrefabID);
    doc.Set("PlayerDataSavePath", PlayerDataSavePath);
    // The player's keys stand at the top level, where the reader looks for them.
    if (PlayerData.PlayerData.IsObject())
        for (const core::JsonMember& m : PlayerData.PlayerData.Members())
            if (!doc.Has(m.key)) doc.Set(m.key, m.value);
    ReplaceFile(filePath, Nimbra::DataProcess::Json::Encode(doc));
}

} // namespace Tarvok::Core::Battle
