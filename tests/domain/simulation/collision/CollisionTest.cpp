#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/shots/BackShotManager.h"
#include "domain/simulation/shots/ShotEmitter.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

// A gun of still circle shots that pass through everything, and two enemies on one
// spot: a small one met first and a large one around it.
TEST(Collision, AShotPulledOntoAContactPointStillMeetsWhatLiesThere) {
    TestResources resources;
    resources.extra["data/entities/gun"] =
        R"({"head":{},"root":{"comp":[{"_type":160,"_puid":1,"shotType":1,"spdMul":1,"dmg":{"v":1},)"
        R"("penetration":1000000,"bltController":{"type":1,"spd":0,"cldr":5,"colScale":1}}]}})";
    resources.extra["data/entities/small"] =
        R"({"head":{"flags":2},"root":{"colliders":[{"type":1,"radius":2}],"comp":[{"_type":10,"_puid":1,"maxHP":{"v":100}}]}})";
    resources.extra["data/entities/large"] =
        R"({"head":{"flags":2},"root":{"colliders":[{"type":1,"radius":4}],"comp":[{"_type":10,"_puid":1,"maxHP":{"v":100}}]}})";
    auto place = [](const char* object, int iid, const char* pos) {
        return std::string(R"({"object":")") + object + R"(","iid":)" + std::to_string(iid) + R"(,"pos":")" +
               pos + R"(","aAct":1,"aPoint":"0;100;0","modif":{"modif":[]}})";
    };
    resources.extra["data/levels/overlap"] =
        R"({"head":{"difficulties":[1]},"Rewards":{"randomData":{},"winReward":{"easy":[{"type":1}]}},"entities":[)" +
        place("gun", 1, "0;100;60") + "," + place("small", 2, "0;100;150") + "," +
        place("large", 3, "0;100;150") + "]}";
    Battle battle("overlap", DefaultPlayer(), &resources);
    battle.Touch();
    battle.RunUntil([&] { return battle.level->State() == Core::LevelState::Process; });
    battle.Frame(16);

    auto* gun = battle.level->GetEntity(1)->GetComponent<BackEnd::ShotEmitter>();
    auto hp = [&](int iid) { return battle.level->GetEntity(iid)->GetComponent<BackEnd::Destroyable>()->Hp; };
    // The first shot waits far off; the second, on the enemies, pulls it onto the small
    // one's edge, which lies inside the large one.
    battle.level->ShotManager().SpawnShot(*gun, 0, core::Vec3(-70.0f, 100.0f, 150.0f),
                                          core::Vec3(0.0f, 0.0f, 1.0f));
    battle.level->ShotManager().SpawnShot(*gun, 0, core::Vec3(0.0f, 100.0f, 150.0f),
                                          core::Vec3(0.0f, 0.0f, 1.0f));
    const int32_t small = hp(2);
    const int32_t large = hp(3);
    battle.Frame(8);
    EXPECT_EQ(small - hp(2), 1);
    EXPECT_EQ(large - hp(3), 2);
}

} // namespace
} // namespace battle_test
