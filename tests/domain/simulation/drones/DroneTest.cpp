/*
 * Gives the player a bay of two gun drones and follows it in a running level: the bay fills up,
 * hands its configured damage and attack time to the drones' own components, and replaces a drone
 * that is deactivated. Timings are measured in level time from a moment noted in the test, because
 * the level has already run for a while before the checks start.
 */
#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/drones/DroneBays.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/shots/ShotController.h"
#include "domain/simulation/shots/ShotEmitter.h"

#include "core/json/JsonReader.h"
#include "core/math/Vector.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

TEST(Drones, ABayKeepsItsDronesArmedAndReplacesALostOne) {
    TestResources resources;
    resources.extra["data/entities/player.bay"] = R"({"head":{},"root":{"comp":[{"_type":15,"_puid":1}]}})";
    // The drone's own interval of 5 differs from the bay's attTime of 0.5, and its emitter names
    // no damage, so the later checks can only pass on the bay's values.
    resources.extra["data/entities/drone"] = R"({"head":{},"root":{"comp":[{"_type":145,"_puid":1,"wtType":1},
        {"_type":180,"_puid":2,"interval":5,"emitters":[3]},
        {"_type":160,"_puid":3,"shotType":1,"spdMul":1,"bltController":{"type":1,"spd":100}}]}})";
    auto player = DefaultPlayer();
    Tarvok::Model::EquipmentConfig bay;
    bay.EntityID = "player.bay";
    bay.Config =
        core::ParseJson(R"({"droneBay":{"sObj":"drone","cnt":2,"respTime":1,"damage":7,"attTime":0.5}})");
    player.EquipmentConfigs.push_back(bay);
    Battle battle("minimal", std::move(player), &resources);
    battle.Touch();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->State() == Core::LevelState::Process; }));
    auto* bayComponent = battle.level->Players()[0]
                             ->Equipments()
                             .back()
                             ->BackEntity->GetComponent<BackEnd::EquipmentMGDroneBay>();
    ASSERT_NE(bayComponent, nullptr);
    const float start = battle.level->CurrentTime;
    // Leaves room for two waits of respTime 1 and a small margin. The result is not looked at, as
    // the count below decides.
    battle.RunUntil([&] { return battle.level->CurrentTime - start > 2.1f; });
    ASSERT_EQ(bayComponent->LiveDrones(), 2u);
    BackEnd::EntityBack* drone = battle.level->Entities().back().Get();
    EXPECT_EQ(drone->GetComponent<BackEnd::ShotEmitter>()->Damage, 7);
    EXPECT_FLOAT_EQ(drone->GetComponent<BackEnd::IntervalShotController>()->ActionInterval(), 0.5f);
    // The pinned drone keeps station near the plane.
    const core::Vec3 plane = battle.level->Players()[0]->PlaneEntity->RootPosition();
    EXPECT_LT(core::Distance(drone->RootPosition(), plane), 50.0f);

    drone->Deactivate();
    // The count drops within the call, before another frame runs.
    EXPECT_EQ(bayComponent->LiveDrones(), 1u);
    const float lost = battle.level->CurrentTime;
    // The limit is a point in level time, not a duration. If it is reached, the check below fails,
    // since 3 s is far from 1 s.
    battle.RunUntil([&] { return bayComponent->LiveDrones() == 2u; }, lost + 3.0f);
    EXPECT_NEAR(battle.level->CurrentTime - lost, 1.0f, 0.05f);
}

} // namespace
} // namespace battle_test
