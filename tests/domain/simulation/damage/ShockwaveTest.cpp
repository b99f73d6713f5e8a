/*
 * Destroys one enemy beside two others and checks that its blast damages by distance. The bomb,
 * the targets and their level are written as JSON into TestResources, and the battle has to reach
 * Process before the hit.
 */
#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/damage/DestroyableEnemy.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

TEST(Shockwave, AWreckHurtsTheEnemiesRoundItByTheFallOff) {
    TestResources resources;
    // The blast reaches 10 units with 100 damage at its centre, and the spline scales that from 1
    // at the centre to 0 at the rim.
    resources.extra["data/entities/bomb"] =
        R"({"head":{"flags":2},"root":{"colliders":[{"type":1,"radius":3}],
        "comp":[{"_type":10,"_puid":1,"maxHP":{"v":10,"s":0}},
        {"_type":285,"_puid":2,"explRaidus":10,"explDamage":100,"damageAtRadius":"0:1:0:0;1:0:0:0"}]}})";
    resources.extra["data/entities/target"] =
        R"({"head":{"flags":2},"root":{"colliders":[{"type":1,"radius":3}],
        "comp":[{"_type":10,"_puid":1,"maxHP":{"v":1000,"s":0}}]}})";
    // Gives each entity its own instance id, by which the test later looks it up.
    auto place = [](const char* object, int iid, const char* pos) {
        return std::string(R"({"object":")") + object + R"(","iid":)" + std::to_string(iid) + R"(,"pos":")" +
               pos + R"(","aAct":1,"aPoint":"0;100;0","modif":{"modif":[]}})";
    };
    resources.extra["data/levels/blast"] =
        R"({"head":{"difficulties":[1]},"Rewards":{"randomData":{},"winReward":{"easy":[{"type":1}]}},"entities":[)" +
        place("bomb", 4, "0;100;200") + "," + place("target", 10, "5;100;200") + "," +
        place("target", 11, "40;100;200") + "]}";
    Battle battle("blast", DefaultPlayer(), &resources);
    battle.Touch();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->State() == Core::LevelState::Process; }));
    battle.Frame(16);
    auto enemy = [&](int iid) {
        return battle.level->GetEntity(iid)->GetComponent<BackEnd::DestroyableEnemy>();
    };
    // Exactly the bomb's health. No frame follows, so the blast must be dealt within Hit. The near
    // target's 5 units count from centre to centre, 5 / 10 = 0.5, and not from the collider's
    // edge.
    enemy(4)->Hit(10, nullptr);
    ASSERT_TRUE(enemy(4)->IsDestroyed);
    // Half way out of a falling spline: half of 100.
    EXPECT_EQ(enemy(10)->Hp, 1000 - 50);
    // At 40 units this target is far outside the radius of 10.
    EXPECT_EQ(enemy(11)->Hp, 1000);
}

} // namespace
} // namespace battle_test
