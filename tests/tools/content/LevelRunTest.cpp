// The shipped levels, baked from the real content folder, loaded and flown to their end
// by the simulation with no window: by the test pilot with the equipment a player has
// at that point of the chapter, and by a jet that never moves and keeps its first gun.
#include "baker/framework/Baker.h"
#include "baker/framework/Registry.h"
#include "core/json/JsonReader.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/connection/LevelConnection.h"
#include "domain/simulation/core/LevelProgress.h"
#include "domain/simulation/core/StartLevelData.h"
#include "domain/simulation/core/TextResources.h"
#include "domain/simulation/core/TickSource.h"
#include "domain/simulation/core/UpdateInterval.h"
#include "support/TempFolder.h"
#include "tools/content/TestPilot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace Tarvok::Battle;

constexpr int64_t kFrameMs = 16;
constexpr float kLevelLimitSeconds = 400.0f;

// What the jet carries into a level: its hit points and its main gun's entity, damage
// and time between shots.
struct Loadout {
    int32_t hitPoints = 100;
    std::string weapon = "player.wpn.main.machingun";
    int32_t damage = 10;
    float attackTime = 0.5f;
    std::string plane = "player.plane.falcon";
    // A secondary weapon beside the main gun, when one is fitted.
    std::string secondary;
    // A drone bay's entity and its drones', when one is fitted.
    std::string droneBay;
    std::string drone;
};

// The new profile's jet: 100 hit points and the tier-1, level-1 machine gun.
const Loadout kStartingGun{};

// The equipment a player has reached at each stage of the chapter by upgrading with what
// the levels pay: the machine gun's stat table at the tier and level given, with armour.
Loadout ExpectedLoadout(const std::string& levelID) {
    const int index =
        levelID == "company_1_TutorialLevel" ? 0 : std::stoi(levelID.substr(levelID.size() - 2));
    if (index <= 3) return {160, "player.wpn.main.machingun", 14, 0.45f};    // tier 1, level 5, armour
    if (index <= 6) return {320, "player.wpn.main.machingun", 50, 0.36f};    // tier 2, level 5
    if (index <= 9) return {600, "player.wpn.main.machingun.t3", 130, 0.3f}; // tier 3, level 8
    return {900, "player.wpn.main.machingun.t3", 170, 0.27f};                // tier 3, level 20
}

class Fitting : public Tarvok::Model::IFittingConfigProvider {
public:
    explicit Fitting(Loadout loadout)
        : _loadout(std::move(loadout)) {}
    int32_t HitPoints() const override { return _loadout.hitPoints; }
    std::vector<Tarvok::Model::EquipmentConfig> GetEqipmentsConfig() const override {
        Tarvok::Model::EquipmentConfig weapon;
        weapon.EntityID = _loadout.weapon;
        weapon.Config = core::ParseJson(
            fmt::format(R"({{"wpn":{{"atime":{},"damage":{}}}}})", _loadout.attackTime, _loadout.damage));
        std::vector<Tarvok::Model::EquipmentConfig> fitted{weapon};
        if (!_loadout.secondary.empty()) {
            Tarvok::Model::EquipmentConfig second = weapon;
            second.EntityID = _loadout.secondary;
            fitted.push_back(second);
        }
        if (!_loadout.droneBay.empty()) {
            Tarvok::Model::EquipmentConfig bay;
            bay.EntityID = _loadout.droneBay;
            bay.Config = core::ParseJson(fmt::format(
                R"({{"droneBay":{{"sObj":"{}","cnt":2,"respTime":3,"damage":8,"penetrate":1,"attTime":0.5}}}})",
                _loadout.drone));
            fitted.push_back(bay);
        }
        return fitted;
    }
    std::vector<core::Json> GetPerksData() const override { return {}; }

private:
    Loadout _loadout;
};

// Bakes only the battle's texts: templates, entities and levels.
const std::filesystem::path& BakedContent() {
    static testing_support::TempFolder out;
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

// The second half of the journey's first chapter, in journey order.
std::vector<std::string> LaterLevels() {
    std::ifstream file(std::filesystem::path(TARVOK_SOURCE_DIR) / "content/data/journey.json");
    std::stringstream text;
    text << file.rdbuf();
    const core::Json levels = core::ParseJson(text.str()).Get("chapters").At(0).Get("levels");
    std::vector<std::string> later;
    for (size_t i = levels.Size() / 2; i < levels.Size(); ++i)
        later.emplace_back(levels.At(i).Get("id").AsString());
    return later;
}

struct Flight {
    Core::LevelState state = Core::LevelState::WaitPlayers;
    float seconds = 0.0f;
    int32_t destroyed = 0;
    int32_t stars = 0;
    int32_t scores = 0;
    int32_t agentsSpawned = 0;
    int32_t agentsSaved = 0;
    int32_t enemiesSpawned = 0;
};

enum class Flying { Pilot, Hunter, StandStill };

Flight FlyLevel(const std::string& levelID, const Loadout& loadout, Flying flying,
                Tarvok::Model::Difficulty difficulty = Tarvok::Model::Difficulty::Normal) {
    Core::FolderTextResources resources(BakedContent().string());
    int64_t clockMs = 0;
    Core::SetTickSource([] { return 777; });
    Core::UpdateInterval::SetStopwatch([&clockMs] { return clockMs; });

    Core::PlayerPlaneConfig plane;
    plane.EntityID = loadout.plane;
    std::vector<Core::PlayerDefinition_New> players;
    players.emplace_back(plane, Fitting(loadout));
    Core::StartLevelData start(levelID, "battle_2", difficulty, 0, std::move(players));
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
    tools_test::TestPilot pilot(flying == Flying::Hunter ? tools_test::TestPilot::Style::Hunter
                                                         : tools_test::TestPilot::Style::Careful);
    connection.Controll.sCotrollType = Core::ControllType::Direct;
    connection.Controll.StartNewTarget();
    connection.Controll.ControllTargetOffset = core::Vec2(0.0f, 10.0f);
    // The frame cap ends a level that stopped its clock and waits for something that never comes.
    const int64_t frameCap = static_cast<int64_t>(kLevelLimitSeconds * 1000.0f) / kFrameMs * 2;
    for (int64_t frame = 0;
         frame < frameCap && level->State() != Core::LevelState::Ended &&
         level->State() != Core::LevelState::Failed && level->CurrentTime < kLevelLimitSeconds;
         ++frame) {
        // A lost jet is offered a second chance; this one declines, as a player without adverts.
        if (level->State() == Core::LevelState::WaitAdv)
            connection.Controll.PlayerChoice = static_cast<uint8_t>(Core::PlayerChoiceValue::noChoice);
        else if (flying != Flying::StandStill)
            pilot.Steer(*level, connection.Controll);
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
    run.agentsSpawned = level->PlayerProgress->AgentsSpawned;
    run.agentsSaved = level->PlayerProgress->AgentsSaved;
    run.enemiesSpawned = level->PlayerProgress->SpawnedEnemyCount;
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
        const Flight run = FlyLevel(id, ExpectedLoadout(id), Flying::Pilot);
        if (std::getenv("TARVOK_PILOT_LOG"))
            std::printf("%s: state %d after %.1f s, %d of %d enemies, agents %d of %d\n", id.c_str(),
                        static_cast<int>(run.state), run.seconds, run.destroyed, run.enemiesSpawned,
                        run.agentsSaved, run.agentsSpawned);
        EXPECT_EQ(run.state, Core::LevelState::Ended) << "after " << run.seconds << " s, " << run.destroyed
                                                      << " destroyed, " << run.scores << " points";
        EXPECT_GT(run.destroyed, 5);
        // It shoots down most of what it meets while it keeps clear of fire.
        EXPECT_GE(run.destroyed * 10, run.enemiesSpawned * 6)
            << run.destroyed << " of " << run.enemiesSpawned;
        EXPECT_GT(run.stars, 0);
        EXPECT_GT(run.scores, 0);
        // Two to four minutes of play.
        EXPECT_GT(run.seconds, 100.0f);
        EXPECT_LT(run.seconds, 260.0f);
        // Every level has agents, and the pilot reaches them all, so the agent medal can be won.
        EXPECT_GT(run.agentsSpawned, 0);
        EXPECT_EQ(run.agentsSaved, run.agentsSpawned);
    }
}

core::Json ReadContentJson(const std::string& path) {
    std::ifstream file(std::filesystem::path(TARVOK_SOURCE_DIR) / "content" / path);
    std::stringstream text;
    text << file.rdbuf();
    return core::ParseJson(text.str());
}

// Every weapon, drone bay and jet the configuration names flies and fights: each in turn,
// on a sturdy jet, shoots down most of the first level.
TEST(ShippedEquipment, EveryWeaponBayAndJetOfTheConfigurationFights) {
    std::vector<Loadout> loadouts;
    const core::Json items = ReadContentJson("config/ItemsPrefabsConfig.json");
    for (const core::Json& item : items.Get("equipment").Items()) {
        const int category = item.Get("category").AsInt();
        if (category == 1 || category == 2) {
            // The tier-1, level-1 line of the item's stat table.
            const core::Json first = item.Get("damage").At(0);
            const float rate = item.Get("rate").At(0).At(0).AsFloat();
            // A secondary weapon flies beside the machine gun, as it is fitted.
            Loadout loadout{1000000, "player.wpn.main.machingun", first.At(0).AsInt(), 1.0f / rate};
            std::string& slot = category == 1 ? loadout.weapon : loadout.secondary;
            slot = item.Get("entity").AsString();
            loadouts.push_back(loadout);
            if (const core::Json* tiers = item.Find("entities"))
                for (const core::Json& tier : tiers->Items())
                    slot = tier.Get("entity").AsString(), loadouts.push_back(loadout);
        } else if (category == 5) {
            Loadout loadout{1000000};
            loadout.droneBay = item.Get("entity").AsString();
            loadout.drone = item.Get("drone").Get("spawn").AsString();
            loadouts.push_back(loadout);
        }
    }
    const core::Json ships = ReadContentJson("config/ShipsCollection.json");
    for (const core::Json& ship : ships.Get("ships").Items()) {
        Loadout loadout{1000000};
        loadout.plane = ship.Get("entity").AsString();
        loadouts.push_back(loadout);
    }
    for (const Loadout& loadout : loadouts) {
        SCOPED_TRACE(loadout.weapon + " " + loadout.secondary + " " + loadout.droneBay + " " + loadout.plane);
        const Flight run = FlyLevel("company_1_01", loadout, Flying::Pilot);
        EXPECT_EQ(run.state, Core::LevelState::Ended);
        EXPECT_GE(run.destroyed * 2, run.enemiesSpawned) << run.destroyed << " of " << run.enemiesSpawned;
    }
}

// Every enemy of every level can be reached: a jet that cannot be hurt, with a gun that
// kills at once, shoots down all of them, so the full-kill medal can be won. (The careful
// pilot above picks up every agent, which wins the rescue medal.)
TEST(ShippedLevels, EveryEnemyCanBeReached) {
    const auto folder = BakedContent() / "data" / "levels";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string id = entry.path().stem().string();
        SCOPED_TRACE(id);
        const Flight run = FlyLevel(id, {1000000, "player.wpn.main.machingun", 100000, 0.2f}, Flying::Hunter);
        EXPECT_EQ(run.state, Core::LevelState::Ended);
        EXPECT_EQ(run.destroyed, run.enemiesSpawned);
    }
}

// A jet that never moves and keeps its first gun cannot finish the chapter's later levels.
TEST(ShippedLevels, LaterLevelsDefeatAJetThatSitsStillWithTheStartingGun) {
    for (const std::string& id : LaterLevels()) {
        SCOPED_TRACE(id);
        const Flight run = FlyLevel(id, kStartingGun, Flying::StandStill);
        EXPECT_EQ(run.state, Core::LevelState::Failed) << "after " << run.seconds << " s";
    }
}

// The agent medal asks for a rescue: a sturdy jet that never moves flies every journey
// level to its end and passes no agent close enough to save it. (The tutorial's battle
// earns no medals.)
TEST(ShippedLevels, AJetThatSitsStillRescuesNoAgent) {
    const auto folder = BakedContent() / "data" / "levels";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string id = entry.path().stem().string();
        if (id == "company_1_TutorialLevel") continue;
        SCOPED_TRACE(id);
        const Flight run = FlyLevel(id, {1000000}, Flying::StandStill);
        EXPECT_GT(run.agentsSpawned, 0);
        EXPECT_EQ(run.agentsSaved, 0) << "after " << run.seconds << " s";
    }
}

// Hard asks for upgrades: the careful pilot, who finishes every level with the equipment a
// player has by then, loses most of the later ones on Hard when it keeps the starting gun.
TEST(ShippedLevels, HardNeedsTheUpgradesThatTheLevelsPay) {
    int lostWithTheStartingGun = 0;
    const std::vector<std::string> later = LaterLevels();
    for (const std::string& id : later) {
        SCOPED_TRACE(id);
        const Flight upgraded =
            FlyLevel(id, ExpectedLoadout(id), Flying::Pilot, Tarvok::Model::Difficulty::Hard);
        EXPECT_EQ(upgraded.state, Core::LevelState::Ended) << "after " << upgraded.seconds << " s";
        const Flight starting = FlyLevel(id, kStartingGun, Flying::Pilot, Tarvok::Model::Difficulty::Hard);
        if (starting.state == Core::LevelState::Failed) ++lostWithTheStartingGun;
    }
    EXPECT_GE(lostWithTheStartingGun * 3, static_cast<int>(later.size()) * 2)
        << lostWithTheStartingGun << " of " << later.size() << " lost with the starting gun";
}

} // namespace
