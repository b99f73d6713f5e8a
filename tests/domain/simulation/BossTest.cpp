/*
 * Kills the two destroyable parts of the "boss" fixture one after the other and checks that each
 * kill ends one phase, with the last one leaving a single reward pickup and an ended level.
 */
#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/bosses/BossPhases.h"
#include "domain/simulation/damage/DestroyableEnemy.h"
#include "domain/simulation/pickups/BackPickupManager.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

TEST(Boss, TwoPhasesEndOnceEachDropTheWinRewardAndCompleteTheLevel) {
    Battle battle("boss");
    battle.Touch();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.level->State() == Core::LevelState::Process; }));
    battle.Frame(16);
    BackEnd::EntityBack& boss = *battle.level->GetEntity(9);
    EXPECT_TRUE(battle.level->IsItBoss(900));
    auto* controller = boss.GetComponent<BackEnd::BossPhaseController>();
    auto* left = boss.GetComponentByPUID<BackEnd::DestroyableEnemySimple>(11);
    auto* right = boss.GetComponentByPUID<BackEnd::DestroyableEnemySimple>(12);
    auto* gun = boss.GetComponentByPUID(7);
    ASSERT_TRUE(controller && left && right && gun);
    EXPECT_EQ(controller->ActivePhase(), 0);

    left->HitFrom(100, -1);
    battle.Frame(16);
    EXPECT_EQ(controller->ActivePhase(), 1);
    EXPECT_TRUE(gun->IsActive()); // the first phase's end switched the gun on
    right->HitFrom(100, -1);
    battle.Frame(16);
    battle.Frame(16);
    // Phases count from 0, so once 0 and 1 are over the controller answers -1 for no phase
    // running.
    EXPECT_EQ(controller->ActivePhase(), -1);
    EXPECT_EQ(battle.level->State(), Core::LevelState::Ended);

    int rewards = 0;
    for (const auto& p : battle.level->PickupsManager().ActivePickups())
        rewards += p->Type == Core::PickupType::Reward;
    EXPECT_EQ(rewards, 1);
    // Counted over the events of the whole battle, so a gun switched on a second time when the
    // last phase ends would give 2.
    int gunActivations = 0;
    for (const auto& e : battle.events)
        gunActivations += e.ComponentPUID == 7 && e.EventNumber() == 1;
    EXPECT_EQ(gunActivations, 1);
}

} // namespace
} // namespace battle_test
