/*
 * Checks an enemy spawner over twelve seconds of battle, and trajectory lookups on their own. The
 * spawner test steps the level in small frames and watches the spawned count, noting the time and
 * the new entity at each change. The trajectory test needs no level: it asks for positions at
 * given distances and compares them with plain geometry.
 */
#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/core/Trajectory.h"
#include "domain/simulation/spawners/Spawner.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

TEST(Spawner, SpawnsOnItsTimerAndJetsLeaveAtTheEndOfTheirPath) {
    Battle battle("spawners");
    battle.Touch();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->State() == Core::LevelState::Process; }));
    auto* spawner = battle.level->GetEntity(2)->GetComponent<BackEnd::EnemyJetSpawner>();
    ASSERT_NE(spawner, nullptr);
    const float started = battle.level->CurrentTime;
    std::vector<float> spawnTimes;
    int32_t seen = 0;
    std::vector<BackEnd::EntityBack*> jets;
    while (battle.level->CurrentTime - started < 12.0f) {
        battle.Frame(8);
        // The new jet is taken from the end of the entity list, which holds only while a frame
        // spawns one jet at most and new entities are appended.
        if (spawner->SpawnedCount() != seen) {
            seen = spawner->SpawnedCount();
            spawnTimes.push_back(battle.level->CurrentTime - started);
            jets.push_back(battle.level->Entities().back().Get());
        }
    }
    // Jets come every 2 s, so a fourth would show at 9 s, inside the 12 s watched; exactly three
    // proves that the spawner stops. The last jet still has about 5 s to finish its path.
    ASSERT_EQ(spawnTimes.size(), 3u);
    EXPECT_NEAR(spawnTimes[0], 3.0f, 0.01f);
    EXPECT_NEAR(spawnTimes[1], 5.0f, 0.01f);
    EXPECT_NEAR(spawnTimes[2], 7.0f, 0.01f);
    for (auto* jet : jets) {
        EXPECT_FALSE(jet->IsActivated()) << "a jet outlived its path";
        EXPECT_EQ(jet->UniqID(), 77);
    }
    EXPECT_EQ(battle.level->PlayerProgress->SpawnedEnemyCount, 3);
}

TEST(Trajectory, StraightAndQuarterTurnSegments) {
    using namespace Core;
    Trajectory straight({{TrajectorySegmentType::Straight, 10.0f, 1.0f}});
    int32_t cursor = 0;
    core::Vec3 p;
    core::Quat q;
    ASSERT_TRUE(straight.TryGetPosition(5.0f, cursor, p, q));
    EXPECT_NEAR(p.z, 5.0f, 1e-5f);
    EXPECT_FALSE(straight.TryGetPosition(10.5f, cursor, p, q));
    // The cursor is carried from call to call, so it is set back to 0 before an unrelated lookup.
    cursor = 0;
    EXPECT_FALSE(straight.TryGetPosition(-1.0f, cursor, p, q));
    // Even on failure the position is written: p must read as the origin and not keep the z = 5 of
    // the first lookup.
    EXPECT_EQ(p, core::Vec3(0.0f));

    Trajectory turn(
        {{TrajectorySegmentType::Turn90, 15.707964f, 1.0f}, {TrajectorySegmentType::Straight, 10.0f, 1.0f}});
    cursor = 0;
    // 15.707964 is 10 * pi / 2, a quarter circle of radius 10, which ends at x = 10, z = 10. At 25
    // the remaining 9.292 runs along x, giving 19.29.
    ASSERT_TRUE(turn.TryGetPosition(15.707964f, cursor, p, q));
    EXPECT_NEAR(p.x, 10.0f, 1e-3f);
    EXPECT_NEAR(p.z, 10.0f, 1e-3f);
    ASSERT_TRUE(turn.TryGetPosition(25.0f, cursor, p, q));
    EXPECT_NEAR(p.x, 19.29f, 0.01f); // the straight after the turn runs along +x
    EXPECT_THROW(Trajectory({{TrajectorySegmentType::Unknown, 1.0f, 1.0f}}), LoadError);
}

} // namespace
} // namespace battle_test
