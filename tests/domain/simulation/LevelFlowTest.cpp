/*
 * Drives the level's state machine frame by frame and checks how time, frame number and scrolling
 * follow it. Each test builds its own battle from the "minimal" fixture, which stands still until
 * a touch moves it from waiting to running. Input goes through the connection's control record and
 * takes effect with a later update, which is why state checks come a frame or two after a change.
 */
#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/camera/BackCamera.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/player/PlayerPlane.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

using Core::LevelState;

TEST(LevelFlow, WaitsForTheTouchThenEndsWhenTheFinishScrollsIntoTheBand) {
    Battle battle("minimal");
    EXPECT_EQ(battle.level->State(), LevelState::WaitPlayers);
    for (int i = 0; i < 50; ++i)
        battle.Frame(16);
    EXPECT_EQ(battle.level->State(), LevelState::WaitPlayers);
    EXPECT_FLOAT_EQ(battle.level->ScrollingOffset, 0.0f);

    battle.Touch();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->State() == LevelState::Process; }));
    const float started = battle.level->CurrentTime;
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->State() == LevelState::Ended; }));
    // 51.2 units in about 5.12 s is a scroll of 10 units a second, so the 0.2 allowed beyond the
    // finish is 0.02 s of overshoot.
    EXPECT_GE(battle.level->ScrollingOffset, 51.2f);
    EXPECT_LT(battle.level->ScrollingOffset, 51.2f + 0.2f);
    EXPECT_NEAR(battle.level->CurrentTime - started, 5.12f, 0.05f);
    EXPECT_EQ(battle.duplicateRecords, 0);
}

TEST(LevelFlow, FrameAndTimeAdvanceByTheIntervalAndOnEveryStateChange) {
    Battle battle("minimal");
    battle.Touch();
    battle.Frame(16); // the touch reaches the level with the next update
    const int32_t waiting = battle.level->CurrentFrame;
    battle.Frame(16);
    EXPECT_EQ(battle.level->State(), LevelState::Process);
    EXPECT_EQ(battle.level->CurrentFrame, waiting + 2); // only the change to running moved it
    const int32_t frame = battle.level->CurrentFrame;
    battle.Frame(16);
    EXPECT_EQ(battle.level->CurrentFrame, frame + 2);

    battle.connection->Controll.PauseRequest = true;
    battle.Frame(16); // the request reaches the level in the next update
    battle.Frame(16);
    EXPECT_EQ(battle.level->State(), LevelState::Paused);
    const int32_t paused = battle.level->CurrentFrame;
    const float offset = battle.level->ScrollingOffset;
    // Ten more frames, 160 ms of clock, must leave both numbers where the pause found them.
    for (int i = 0; i < 10; ++i)
        battle.Frame(16);
    EXPECT_EQ(battle.level->CurrentFrame, paused);
    EXPECT_FLOAT_EQ(battle.level->ScrollingOffset, offset);

    battle.connection->Controll.PauseRequest = false;
    battle.Frame(16);
    battle.Frame(16);
    EXPECT_EQ(battle.level->State(), LevelState::Process);
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->State() == LevelState::Ended; }));
    // Across the pause the consumer saw the finish activate exactly once.
    EXPECT_EQ(battle.duplicateRecords, 0);
    // seenActivations is a multiset, so an activation sent again after the pause would count as 2
    // here.
    int finishActivations = 0;
    for (const auto& [kind, id, frameOf] : battle.seenActivations)
        finishActivations += kind == 0 && id == 1;
    EXPECT_EQ(finishActivations, 1);
}

TEST(LevelFlow, CompletionAfterFailureKeepsTheLevelFailed) {
    Battle battle("minimal");
    battle.Touch();
    battle.Frame(16);
    battle.level->SetState(LevelState::Failed);
    // No frame runs between the two calls, so the state read next is the one Complite itself
    // leaves.
    battle.level->Complite();
    EXPECT_EQ(battle.level->State(), LevelState::Failed);
}

TEST(LevelFlow, CameraFrustumMeetsTheBattlePlaneWhereTheBandIs) {
    Battle battle("minimal");
    EXPECT_NEAR(BackEnd::CameraData::FrustumTop.z, 208.80f, 0.01f);
    EXPECT_NEAR(BackEnd::CameraData::FrustumBottom.z, -35.27f, 0.01f);
    // The plane lies at height 100: a point at 60 is 40 below it, and 40 * cot 48.5 = 40 * 0.8847
    // = 35.39, the distance taken off z.
    const auto& camera = battle.level->Camera();
    // A point below the battle plane activates earlier, by cot 48.5 per unit of height.
    EXPECT_NEAR(camera.ProjectActivationPoint(core::Vec3(0.0f, 60.0f, 300.0f)).z, 300.0f - 35.39f, 0.01f);
}

} // namespace
} // namespace battle_test
