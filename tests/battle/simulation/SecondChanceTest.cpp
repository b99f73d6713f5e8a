/*
 * Drives whole battles through a lethal hit on the first player's plane and checks what follows: a
 * wait for the player's choice, a restored plane or a failed level. The tests that play bring the
 * battle to Process first, strike with 1000 damage and then read the level state. A choice is
 * written into the connection's controls, and frames are run before its effect is checked. The
 * last test ends at the load, which has to throw.
 */
#include "BattleHarness.h"

#include "battle/simulation/damage/DestroyableAllied.h"
#include "battle/simulation/player/PlayerDataBack.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

using Core::LevelState;

// Hands back the same battle it was given, so the caller has to keep it alive. A battle that does
// not reach Process is reported, but the test carries on.
Battle& Running(Battle& battle) {
    battle.Touch();
    EXPECT_TRUE(battle.RunUntil([&] { return battle.level->State() == LevelState::Process; }));
    return battle;
}

TEST(SecondChance, AdvertRestoresAQuarterThenTheSecondDeathFails) {
    Battle battle("minimal");
    Running(battle);
    auto& plane = *battle.level->Players()[0]->PlayerDest;
    plane.HitFrom(1000, 9);
    EXPECT_EQ(battle.level->State(), LevelState::WaitAdv);
    // Frames without an answer must not decide anything: the choice is still None after five of
    // them.
    for (int i = 0; i < 5; ++i)
        battle.Frame(16);
    EXPECT_EQ(battle.level->PlayerProgress->SecondChanceChoose, Core::SecondChance::None);

    battle.connection->Controll.PlayerChoice = static_cast<uint8_t>(Core::PlayerChoiceValue::yesChoice);
    battle.Frame(16);
    battle.Frame(16);
    EXPECT_EQ(battle.level->State(), LevelState::Process);
    // A quarter of the full 100 that the perk test below sees restored.
    EXPECT_EQ(plane.Hp, 25);
    EXPECT_FLOAT_EQ(plane.InvulnerableTime(), 3.0f);
    EXPECT_EQ(battle.level->PlayerProgress->SecondChanceChoose, Core::SecondChance::Rewarded);

    // The three seconds granted by the restore have to run out first, so that the second hit lands
    // on a plane that can be hurt.
    battle.RunUntil([&] { return plane.InvulnerableTime() <= 0.0f; });
    plane.HitFrom(1000, 9);
    EXPECT_EQ(battle.level->State(), LevelState::Failed);
    EXPECT_TRUE(plane.IsDestroyed);
}

TEST(SecondChance, DecliningFailsAndTheViewSeesThePlaneGo) {
    Battle battle("minimal");
    Running(battle);
    battle.level->Players()[0]->PlayerDest->HitFrom(1000, 9);
    battle.connection->Controll.PlayerChoice = static_cast<uint8_t>(Core::PlayerChoiceValue::noChoice);
    battle.Frame(16);
    battle.Frame(16);
    EXPECT_EQ(battle.level->State(), LevelState::Failed);
    const int planeId = battle.level->Players()[0]->PlaneEntity->InstanceID;
    bool seenGone = false;
    // One matching record is enough, and comparing the id keeps records of other entities from
    // passing the check.
    for (const auto& [kind, id, frame] : battle.seenActivations)
        seenGone = seenGone || (kind == 1 && id == planeId);
    EXPECT_TRUE(seenGone);
}

TEST(SecondChance, AutoRestorePerkSpendsItselfOnTheFirstLethalHit) {
    auto player = DefaultPlayer();
    core::Json perk = core::Json::NewObject();
    perk.Set("perkID", 201);
    player.BoostersData.push_back(perk);
    Battle battle("minimal", std::move(player));
    Running(battle);
    auto& plane = *battle.level->Players()[0]->PlayerDest;
    plane.HitFrom(1000, 9);
    // The perk answers the first lethal hit without asking the player, so the level stays in
    // Process. The next one reaches WaitAdv, which shows that the perk is used up while the
    // advert's chance is still there.
    EXPECT_EQ(battle.level->State(), LevelState::Process);
    EXPECT_EQ(plane.Hp, 100);
    EXPECT_FLOAT_EQ(plane.InvulnerableTime(), 3.5f);
    battle.RunUntil([&] { return plane.InvulnerableTime() <= 0.0f; });
    plane.HitFrom(1000, 9);
    EXPECT_EQ(battle.level->State(), LevelState::WaitAdv);
}

TEST(SecondChance, AnUnknownPerkFailsTheLoad) {
    auto player = DefaultPlayer();
    core::Json perk = core::Json::NewObject();
    perk.Set("perkID", 1);
    player.BoostersData.push_back(perk);
    try {
        Battle battle("minimal", std::move(player));
        // Reached only if the constructor returns, which means the bad perk was accepted.
        ADD_FAILURE();
    } catch (const Core::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("UnknownPerk Weapon_MashineGun_DoubleShot"), std::string::npos);
    }
}

} // namespace
} // namespace battle_test
