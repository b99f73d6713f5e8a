/*
 * Builds a small level from resources held in memory, gives the plane a bay with an ability drone,
 * and hits the plane directly to see how the drone answers. The effect is read in two places: the
 * hit points of the enemies and the ability reports among the current frame's actions. The steps
 * depend on each other: the level must be running and the drone live before the first hit, and the
 * later checks compare with the hit points which that strike left behind.
 */
#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/drones/DroneAbility.h"
#include "domain/simulation/drones/DroneBays.h"
#include "domain/simulation/entities/EntityKinds.h"
#include "domain/simulation/player/PlayerDataBack.h"

#include "core/json/JsonReader.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

TEST(DroneAbility, APlaneHitMakesTheAvengerStrikeByKindThenWaitForItsCoolDown) {
    TestResources resources;
    resources.extra["data/entities/player.bay"] = R"({"head":{},"root":{"comp":[{"_type":18,"_puid":1}]}})";
    resources.extra["data/entities/drone"] =
        R"({"head":{},"root":{"comp":[{"_type":145,"_puid":1,"wtType":1},{"_type":600,"_puid":2}]}})";
    resources.extra["data/entities/target"] =
        R"({"head":{"flags":2},"root":{"colliders":[{"type":1,"radius":3}],
        "comp":[{"_type":10,"_puid":1,"maxHP":{"v":1000,"s":0}}]}})";
    std::string entities;
    // Gives iids 10, 11 and 12 at x -20, 0 and 20, so each enemy can be given its own kind by iid
    // below.
    for (int i = 0; i < 3; ++i)
        entities += std::string(i ? "," : "") + R"({"object":"target","iid":)" + std::to_string(10 + i) +
                    R"(,"pos":")" + std::to_string(i * 20 - 20) +
                    R"(;100;200","aAct":1,"aPoint":"0;100;0","modif":{"modif":[]}})";
    resources.extra["data/levels/avenger"] =
        R"({"head":{"difficulties":[1]},"Rewards":{"randomData":{},"winReward":{"easy":[{"type":1}]}},)"
        R"("entities":[)" +
        entities + "]}";
    auto player = DefaultPlayer(1.0f, 100000);
    Tarvok::Model::EquipmentConfig bay;
    bay.EntityID = "player.bay";
    bay.Config = core::ParseJson(R"({"droneBay":{"sObj":"drone","cnt":1,"respTime":0.1,"coolDown":5,
        "abilRange":0,"abilPower":0.3,"abilBossAffect":0.1}})");
    player.EquipmentConfigs.push_back(bay);
    Battle battle("avenger", std::move(player), &resources);
    battle.Touch();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->State() == Core::LevelState::Process; }));
    auto* bayComponent = battle.level->Players()[0]
                             ->Equipments()
                             .back()
                             ->BackEntity->GetComponent<BackEnd::EquipmentAvengerDroneBay>();
    ASSERT_NE(bayComponent, nullptr);
    // The drone is what answers the hit, so hitting the plane before one is live would strike
    // nobody.
    ASSERT_TRUE(battle.RunUntil([&] { return bayComponent->LiveDrones() == 1u; }));

    auto enemy = [&](int iid) {
        return battle.level->GetEntity(iid)->GetComponent<BackEnd::DestroyableEnemy>();
    };
    // A boss at 4,000 of 10,000, a heavy armour of 1,000 and a plain enemy of 1,000.
    enemy(10)->SetMaxHP(10000);
    // The boss's current and maximum hit points differ on purpose, so the result shows which of
    // them its share is taken from.
    enemy(10)->Hp = 4000;
    battle.level->GetEntity(10)->Flags |= BackEnd::EntityFlags::Boss;
    enemy(11)->HeavyArmored = true;
    auto* plane = battle.level->Players()[0]->PlayerDest;
    plane->Hit(1, nullptr);
    // The boss loses abilBossAffect of its current hit points: 4000 - 0.1 * 4000 = 3600, where a
    // tenth of the maximum would leave 3000. The heavy armour loses abilPower, 1000 - 0.3 * 1000 =
    // 700, and the plain enemy is destroyed outright.
    EXPECT_EQ(enemy(10)->Hp, 3600);
    EXPECT_EQ(enemy(11)->Hp, 700);
    EXPECT_TRUE(enemy(12)->IsDestroyed);

    // The reports of the current frame, which the view has not taken yet.
    auto reports = [&] {
        // Holds the iid of the reporting entity with a copy of its data, so a result stays valid
        // after the action list it was read from has changed.
        std::vector<std::pair<int, Core::DroneAbilityData>> found;
        for (const auto& e : *battle.level->GetUpdateData().EventsData->Actions)
            if (e.Frame == battle.level->CurrentFrame)
                if (const auto* d = std::get_if<Core::DroneAbilityData>(&e.CustomData))
                    found.emplace_back(e.EntityIID, *d);
        return found;
    };
    ASSERT_EQ(reports().size(), 1u);
    // The report carries the configured abilRange of 0, yet the enemies at x -20 and 20 were
    // struck, so a zero range did not keep the strike from them.
    EXPECT_FLOAT_EQ(reports()[0].second.Radius, 0.0f);

    // Still cooling down: a report of the time left and no strike.
    battle.Frame(16);
    plane->Hit(1, nullptr);
    EXPECT_EQ(enemy(10)->Hp, 3600);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_FLOAT_EQ(reports()[0].second.Radius, 0.0f);
    // One 16 ms frame has passed, which leaves 4.984 s. The tolerance is smaller than that step,
    // so a cool-down still standing at 5 would fail.
    EXPECT_NEAR(reports()[0].second.Cooldown, 5.0f - 0.016f, 0.01f);

    // A lost drone stops listening: after a replacement arrives, one hit on the plane
    // is answered by the new drone alone.
    BackEnd::EntityBack* lostDrone = battle.level->Entities().back().Get();
    // Kept as a number, so the comparison at the end needs no access to the lost entity.
    const int lostIid = lostDrone->InstanceID;
    lostDrone->Deactivate();
    // Relies on the live count falling as soon as the drone is deactivated; otherwise the wait
    // would end at once, with no replacement there.
    ASSERT_TRUE(battle.RunUntil([&] { return bayComponent->LiveDrones() == 1u; }));
    battle.Frame(16);
    plane->Hit(1, nullptr);
    const auto answers = reports();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].first, lostIid);
}

} // namespace
} // namespace battle_test
