// The shipped levels, baked from the real content folder, loaded and flown to their end
// by the simulation with a scripted player and no window.
#include "../TempFolder.h"
#include "baker/framework/Baker.h"
#include "baker/framework/Registry.h"
#include "battle/simulation/backend/LevelBackend.h"
#include "battle/simulation/connection/LevelConnection.h"
#include "battle/simulation/core/LevelProgress.h"
#include "battle/simulation/core/StartLevelData.h"
#include "battle/simulation/core/TextResources.h"
#include "battle/simulation/core/TickSource.h"
#include "battle/simulation/core/UpdateInterval.h"
#include "core/json/JsonReader.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace Tarvok::Battle;

constexpr int64_t kFrameMs = 16;
constexpr float kLevelLimitSeconds = 400.0f;
// Hit points enough to outlast any level: the test is about the level, not the flying.
constexpr int32_t kSturdyHitPoints = 1000000;

class Fitting : public Tarvok::Model::IFittingConfigProvider {
public:
    int32_t GetHitPoints() const override { return kSturdyHitPoints; }
    std::vector<Tarvok::Model::EquipmentConfig> GetEquipmentConfigs() const override {
        Tarvok::Model::EquipmentConfig weapon;
        weapon.EntityID = "player.wpn.main.machingun";
        weapon.Config = core::ParseJson(R"({"wpn":{"atime":0.2,"damage":10}})");
        return {weapon};
    }
    std::vector<core::Json> GetBoostersData() const override { return {}; }
};

// Bakes only the battle's texts: templates, entities and levels.
const std::filesystem::path& BakedContent() {
    static tools_test::TempFolder out;
    static bool baked = false;
    if (!baked) {
        std::vector<bake::Pass> passes;
        for (bake::Pass& pass : bake::AllPasses())
            if (pass.name == "templates" || pass.name == "entities" || pass.name == "levels")
                passes.push_back(std::move(pass));
        bake::BakeOptions options{std::filesystem::path(TARVOK_SOURCE_DIR) / "content", out.Path(), false, 2};
        const bake::BakeResult result = bake::Bake(options, passes);
        for (const auto& error : result.errors)
            ADD_FAILURE() << error;
        baked = true;
    }
    return out.Path();
}

struct Flight {
    Core::LevelState state = Core::LevelState::WaitPlayers;
    float seconds = 0.0f;
    int32_t destroyed = 0;
    int32_t stars = 0;
    int32_t scores = 0;
};

// Flies the level weaving across the screen, so the guns sweep every lane.
Flight FlyLevel(const std::string& levelID) {
    Core::FolderTextResources resources(BakedContent().string());
    int64_t clockMs = 0;
    Core::SetTickSource([] { return 777; });
    Core::UpdateInterval::SetStopwatch([&clockMs] { return clockMs; });

    Core::PlayerPlaneConfig plane;
    plane.EntityID = "player.plane.falcon";
    std::vector<Core::PlayerDefinition_New> players;
    players.emplace_back(plane, Fitting());
    Core::StartLevelData start(levelID, "battle_2", Tarvok::Model::Difficulty::Normal, 0, std::move(players));
    start.LoadLevelData(resources);
    BackEnd::DirectPlayerSocket socket;
    BackEnd::DirectLevelConnection connection(socket);
    BackEnd::BattleServices services;
    services.Resources = &resources;
    core::Ref<BackEnd::LevelBackend> level = BackEnd::LevelBackend::Create(start, {&socket}, services);
    level->Start();
    Core::UpdateInterval::Update();
    Core::UpdateInterval::Reset();

    Flight run;
    connection.Controll.sCotrollType = Core::ControllType::Direct;
    connection.Controll.StartNewTarget();
    while (level->State() != Core::LevelState::Ended && level->State() != Core::LevelState::Failed &&
           level->CurrentTime < kLevelLimitSeconds) {
        const float t = level->CurrentTime;
        connection.Controll.ControllTargetOffset = core::Vec2(34.0f * std::sin(t * 0.8f), 18.0f);
        clockMs += kFrameMs;
        Core::UpdateInterval::Update();
        if (Core::UpdateInterval::Current().Steps > 0) {
            level->Update();
            connection.Update();
        }
    }
    run.state = level->State();
    run.seconds = level->CurrentTime;
    run.destroyed = level->PlayerProgress->DestroyedEnemyCount;
    run.stars = level->PlayerProgress->StarsCollected;
    run.scores = level->PlayerProgress->Scores;
    level.Reset();
    Core::SetTickSource({});
    Core::UpdateInterval::SetStopwatch({});
    return run;
}

TEST(ShippedLevels, EachRunsToItsEndUnderAScriptedPlayer) {
    const auto folder = BakedContent() / "data" / "levels";
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        levels.push_back(entry.path().stem().string());
    std::sort(levels.begin(), levels.end());
    // The tutorial is asked for by name, the journey's levels by the journey.
    ASSERT_TRUE(std::count(levels.begin(), levels.end(), "company_1_TutorialLevel"));
    std::ifstream journeyFile(std::filesystem::path(TARVOK_SOURCE_DIR) / "content/data/journey.json");
    std::stringstream journeyText;
    journeyText << journeyFile.rdbuf();
    const core::Json journey = core::ParseJson(journeyText.str());
    int journeyLevels = 0;
    for (const core::Json& chapter : journey.Get("chapters").Items()) {
        for (const core::Json& level : chapter.Get("levels").Items()) {
            EXPECT_TRUE(std::count(levels.begin(), levels.end(), level.Get("id").AsString()))
                << "the journey's level " << level.Get("id").AsString() << " has no level file";
            ++journeyLevels;
        }
    }
    EXPECT_GE(journeyLevels, 2);
    for (const auto& id : levels) {
        SCOPED_TRACE(id);
        const Flight run = FlyLevel(id);
        EXPECT_EQ(run.state, Core::LevelState::Ended) << "after " << run.seconds << " s, " << run.destroyed
                                                      << " destroyed, " << run.scores << " points";
        EXPECT_GT(run.destroyed, 5);
        EXPECT_GT(run.stars, 0);
        EXPECT_GT(run.scores, 0);
        EXPECT_GT(run.seconds, 40.0f); // a level worth playing, not one that ends at once
    }
}

} // namespace
