/*
 * Runs the player's gun in a small level and checks when its volleys come, which ids the shots
 * get, where they fly and what damage they carry. The player's 0.8 and 0.5 multiply to the 0.4 s
 * expected between volleys, and its 12.5 becomes a damage of 13.
 */
#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/shots/BackShotManager.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

TEST(Weapon, FirstVolleyComesLateThenFollowsTheScaledInterval) {
    Battle battle("minimal", DefaultPlayer(0.8f, 100, 0.5, 12.5));
    battle.Touch();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->State() == Core::LevelState::Process; }));
    const float started = battle.level->CurrentTime;
    std::vector<float> volleys;
    size_t seen = 0;
    while (battle.level->CurrentTime - started < 3.0f) {
        battle.Frame(8);
        // Shots are stamped with the time after the frame that added them, so a reading can be
        // late by up to a frame; the 0.009 tolerances leave room for that.
        for (; seen < battle.shotsAdded.size(); ++seen)
            volleys.push_back(battle.level->CurrentTime - started);
    }
    ASSERT_GE(volleys.size(), 3u);
    EXPECT_NEAR(volleys[0], 1.8f, 0.009f);
    EXPECT_NEAR(volleys[1] - volleys[0], 0.4f, 0.009f);
    EXPECT_NEAR(volleys[2] - volleys[1], 0.4f, 0.009f);
    EXPECT_EQ(battle.shotsAdded[0].Id, 2);
    EXPECT_EQ(battle.shotsAdded[1].Id, 3);
    // The shot flies forward along the battle plane.
    EXPECT_NEAR(battle.shotsAdded[0].Direction.y, 1.0f, 1e-4f);
    const auto& shots = battle.level->ShotManager().ActiveShots();
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots.front()->SpawnData.Damage, 13);
}

} // namespace
} // namespace battle_test
