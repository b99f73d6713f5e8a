#pragma once
// The one record a battle starts from: the level, its music, the tier and its wins,
// and one definition per player. LoadLevelData reads the level file into Config,
// after the progress may have replaced the level id through the load event.
#include "core/json/Json.h"
#include "domain/model/Difficulty.h"
#include "domain/model/ProgressEvent.h"
#include "domain/simulation/core/PlayerDefinition.h"
#include "domain/simulation/core/TickSource.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvok::Battle::Core {

class TextResources;

class OnLevelLoadEvent : public Model::ProgressEvent {
public:
    explicit OnLevelLoadEvent(std::string levelID)
        : ProgressEvent("LevelLoad")
        , LevelID(std::move(levelID)) {}
    void OverrideLevelID(std::string testLevelID) { LevelID = std::move(testLevelID); }
    std::string LevelID;
};

class StartLevelData {
public:
    using LevelLoadHook = std::function<void(OnLevelLoadEvent&)>;

    StartLevelData(std::string levelID, std::string music, Model::Difficulty difficultyTier,
                   int32_t winsCount, std::vector<PlayerDefinition_New> players);

    // Raises the load event through the hook (when set), then reads and parses
    // "data/levels/" + the possibly replaced id. Config stays null when the file is
    // missing or not an object.
    void LoadLevelData(const TextResources& resources, const LevelLoadHook& hook = {});
    // Takes an already parsed level file (tests, tools).
    void SetConfig(core::Json config) { Config = std::move(config); }

    int32_t GetDifficulty() const;
    float GetStartMiltipler() const;
    int32_t GetDefaultLight() const;

    std::vector<PlayerDefinition_New> Players;
    Model::Difficulty DifficultyTier;
    std::string LevelID;
    std::string Music;
    int32_t WinsCount;
    // The tick count taken when the battle was set out; every clock-seeded generator of
    // the battle starts from it, so a battle replays from this record.
    int32_t StartTicks = TickCount();
    core::Json Config;
    // The file that was read, for messages.
    std::string LoadedPath;
};

} // namespace Tarvok::Battle::Core
