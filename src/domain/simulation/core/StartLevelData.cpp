/*
 * Reads the level file into Config and answers questions from its "head" section. LoadLevelData or
 * SetConfig has to run before the getters, which read whatever Config holds.
 */
#include "domain/simulation/core/StartLevelData.h"

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "domain/simulation/core/JsonRead.h"
#include "domain/simulation/core/TextResources.h"

namespace Tarvok::Battle::Core {

StartLevelData::StartLevelData(std::string levelID, std::string music, Model::Difficulty difficultyTier,
                               int32_t winsCount, std::vector<PlayerDefinition_New> players)
    : Players(std::move(players))
    , DifficultyTier(difficultyTier)
    , LevelID(std::move(levelID))
    , Music(std::move(music))
    , WinsCount(winsCount) {}

void StartLevelData::LoadLevelData(const TextResources& resources, const LevelLoadHook& hook) {
    OnLevelLoadEvent event(LevelID);
    // The hook may change the id in the event; the record's own LevelID keeps the requested one.
    if (hook) hook(event);
    LoadedPath = "data/levels/" + event.LevelID;
    // Cleared first, so a failed reload cannot leave the previous level's data behind. Failures
    // are logged, not thrown.
    Config = core::Json();
    auto text = resources.Load(LoadedPath);
    if (!text) {
        core::Log::Error("{}: level file not found", LoadedPath);
        return;
    }
    std::string error;
    core::Json parsed = core::ParseJson(*text, &error);
    if (!error.empty()) {
        core::Log::Error("{}: {}", LoadedPath, error);
        return;
    }
    if (parsed.IsObject()) Config = parsed;
}

int32_t StartLevelData::GetDifficulty() const {
    Json head = Required(Config, "head");
    Json list = head.Get("difficulties");
    // Tiers count from 1 and the list from 0: tier 2 reads entry 1. A tier outside the list gives
    // 0.
    const int32_t index = static_cast<int32_t>(DifficultyTier) - 1;
    if (!list.IsArray() || index < 0 || static_cast<size_t>(index) >= list.Size()) return 0;
    return ItemInt(list.At(static_cast<size_t>(index)), 0);
}

float StartLevelData::GetStartMiltipler() const {
    // A head without this key gives 0.1.
    return ReadFloat(Required(Config, "head"), "starsMultypler", 0.1f);
}

int32_t StartLevelData::GetDefaultLight() const {
    return ReadInt(Required(Config, "head"), "defaultLight", 0);
}

} // namespace Tarvok::Battle::Core
