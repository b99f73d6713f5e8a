/*
 * Plays a rescue in a simulated battle: the player stays near an agent, is steered away before the
 * rescue is complete, then returns and finishes it. The test drives the level through the
 * connection's controls and reads the agent's state and the player's progress.
 */
#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/interact/Interractable.h"
#include "domain/simulation/player/PlayerDataBack.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

using BackEnd::InterractableState;

TEST(Agent, StayingCloseForFourSecondsSavesItAndLeavingResetsIt) {
    Battle battle("agents");
    battle.Touch();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->State() == Core::LevelState::Process; }));
    auto* agent = battle.level->GetEntity(5)->GetComponent<BackEnd::InterractableAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(battle.level->PlayerProgress->AgentsSpawned, 1);

    ASSERT_TRUE(battle.RunUntil([&] { return agent->State() == InterractableState::Progress; }, 10.0f));
    const float began = battle.level->CurrentTime;
    // Stops half a second before the four that a rescue takes, so leaving now interrupts one that
    // is nearly done.
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->CurrentTime - began >= 3.5f; }));
    // Steer far to the side before the rescue completes.
    battle.connection->Controll.sCotrollType = Core::ControllType::Direct;
    battle.connection->Controll.ControllTargetOffset = core::Vec2(90.0f, 0.0f);
    ASSERT_TRUE(battle.RunUntil([&] { return agent->State() == InterractableState::Idle; }, began + 5.0f));
    // Leaving drops the progress to zero instead of pausing it, and no rescue is counted.
    EXPECT_FLOAT_EQ(agent->Progress(), 0.0f);
    EXPECT_EQ(battle.level->PlayerProgress->AgentsSaved, 0);

    battle.connection->Controll.ControllTargetOffset = core::Vec2(0.0f, 0.0f);
    ASSERT_TRUE(
        battle.RunUntil([&] { return agent->State() == InterractableState::Progress; }, began + 10.0f));
    const float again = battle.level->CurrentTime;
    ASSERT_TRUE(
        battle.RunUntil([&] { return agent->State() == InterractableState::Complited; }, again + 6.0f));
    // The second try takes the full four seconds. Had the earlier 3.5 been kept, half a second
    // would have been enough.
    EXPECT_NEAR(battle.level->CurrentTime - again, 4.0f, 0.02f);
    EXPECT_EQ(battle.level->PlayerProgress->AgentsSaved, 1);
    EXPECT_EQ(battle.level->PlayerProgress->Scores, 300);
}

} // namespace
} // namespace battle_test
