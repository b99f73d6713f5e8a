/*
 * Plays whole battles on the "minimal" level and checks what a lethal hit, the advert choice and
 * the player's perks do to it. The lethal-hit tests build a Battle, bring it to Process through
 * Running, strike the plane with 1000 damage and read the outcome from battle.level. Perks travel
 * inside the player data that is moved into the Battle constructor, so they have to be in place
 * before the battle is built. A restored plane is invulnerable for a while, and a test that wants
 * a second death must first run that time out.
 */
#include "domain/simulation/BattleHarness.h"

#include "core/json/JsonReader.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/interact/Interractable.h"
#include "domain/simulation/perks/PerkPrefabs.h"
#include "domain/simulation/pickups/BackPickupManager.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/player/PlayerPlane.h"
#include "domain/simulation/player/Player_Interractor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace battle_test {
namespace {

using Core::LevelState;

// Uses EXPECT rather than ASSERT, so a level that never reaches Process is reported but the
// calling test still runs on. The return value is the same battle, not a copy.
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
    // Five frames without an answer, 80 ms in all, must leave the choice at None: the wait does
    // not settle itself.
    for (int i = 0; i < 5; ++i)
        battle.Frame(16);
    EXPECT_EQ(battle.level->PlayerProgress->SecondChanceChoose, Core::SecondChance::None);

    // The answer goes in as a raw byte on the connection's controls, and the level acts on it
    // while frames run, hence the two frames before the state is read.
    battle.connection->Controll.PlayerChoice = static_cast<uint8_t>(Core::PlayerChoiceValue::yesChoice);
    battle.Frame(16);
    battle.Frame(16);
    EXPECT_EQ(battle.level->State(), LevelState::Process);
    EXPECT_EQ(plane.Hp, 25);
    EXPECT_FLOAT_EQ(plane.InvulnerableTime(), 3.0f);
    EXPECT_EQ(battle.level->PlayerProgress->SecondChanceChoose, Core::SecondChance::Rewarded);

    // Counts the 3 seconds down first, so that the next hit meets a plane that can be hurt again.
    battle.RunUntil([&] { return plane.InvulnerableTime() <= 0.0f; });
    plane.HitFrom(1000, 9);
    // The reward is already spent, so this death goes straight to Failed and does not pass through
    // WaitAdv again.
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
    // ORs over the whole list because the record may stand anywhere among the activations; the
    // frame it carries plays no part in the match.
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
    // No frame runs between the hit and this check, so the restore has to happen inside HitFrom
    // itself, before the level can leave Process.
    EXPECT_EQ(battle.level->State(), LevelState::Process);
    EXPECT_EQ(plane.Hp, 100);
    EXPECT_FLOAT_EQ(plane.InvulnerableTime(), 3.5f);
    battle.RunUntil([&] { return plane.InvulnerableTime() <= 0.0f; });
    plane.HitFrom(1000, 9);
    // The perk works once. It also leaves the advert chance untouched, so the second death still
    // waits for an answer instead of failing.
    EXPECT_EQ(battle.level->State(), LevelState::WaitAdv);
}

TEST(SecondChance, AnEquipmentAutoRestoreStillActsAfterItsEquipmentIsSwapped) {
    auto player = DefaultPlayer();
    core::Json perk = core::Json::NewObject();
    perk.Set("perkID", 201);
    core::Json list = core::Json::NewArray();
    list.Push(perk);
    // Guards the index 0 below, which would be undefined on an empty list.
    ASSERT_FALSE(player.EquipmentConfigs.empty());
    player.EquipmentConfigs[0].Perks = core::Json::NewObject();
    player.EquipmentConfigs[0].Perks.Set("list", list);
    Battle battle("minimal", std::move(player));
    Running(battle);
    auto& data = *battle.level->Players()[0];
    // The equipment is put out of use before the hit, so a restore that depended on it still being
    // active would leave the level in WaitAdv here.
    data.DeactivateCurrentEquipmentInProgress();
    auto& plane = *data.PlayerDest;
    plane.HitFrom(1000, 9);
    EXPECT_EQ(battle.level->State(), LevelState::Process);
    EXPECT_EQ(plane.Hp, 100);
    battle.RunUntil([&] { return plane.InvulnerableTime() <= 0.0f; });
    plane.HitFrom(1000, 9);
    EXPECT_EQ(battle.level->State(), LevelState::WaitAdv);
}

TEST(SecondChance, BoosterPerksReachTheirPlayerAndLevelHooks) {
    auto player = DefaultPlayer();
    // Writes to player by reference, so each call has to come before player is moved into the
    // Battle. The key is a parameter because perk 204 reads _factor where the others read _coef.
    auto add = [&](int id, const char* key, float value) {
        core::Json perk = core::Json::NewObject();
        perk.Set("perkID", id);
        perk.Set(key, value);
        player.BoostersData.push_back(perk);
    };
    add(200, "_coef", 0.5f);
    add(200, "_coef", 0.5f);
    add(202, "_coef", 1.1f);
    add(202, "_coef", 1.1f);
    add(203, "_coef", 2.0f);
    add(204, "_factor", 0.5f);
    Battle battle("minimal", std::move(player));
    auto& data = *battle.level->Players()[0];
    // Two loot perks compound on the count each finds: 10, then 15, then 22.5.
    BackEnd::SpawnCoinsData coins(nullptr, core::Vec3(0.0f), 10.0f);
    // Raising the event by hand runs the loot handlers at once, and they change coins in place.
    // The battle has had no frame yet, so the hooks must be attached while it is built.
    battle.level->PickupsManager().OnSpawnCoin.Raise(coins);
    EXPECT_FLOAT_EQ(coins.Count, 22.5f);
    // Two speed perks multiply, 1.1 x 1.1 = 1.21; adding their gains would give 1.2.
    EXPECT_NEAR(data.PlaneComponent->SpeedMultipler->Value().Get(), 1.21f, 1e-5f);
    // A _coef of 2 comes out as 0.5 here, the inverse of the configured number.
    EXPECT_FLOAT_EQ(data.Interractor->GetInterractSpeed(BackEnd::InterractableType::Agent), 0.5f);
    // The star perk adds its own factor; the listed modification stays the fixed one.
    const auto& progress = *battle.level->PlayerProgress;
    ASSERT_EQ(progress.StarsModificators.size(), 1u);
    Core::StarsAccrualData accrual(10, 1.0f);
    progress.StarsModificators[0]->OnStarsAccrual(accrual);
    EXPECT_EQ(accrual.Count(), 15);
    ASSERT_EQ(progress.StarAccrualModifications.size(), 1u);
    EXPECT_EQ(progress.StarAccrualModifications[0].ModificationSourceName, "booster.30");
}

TEST(SecondChance, APerkAssetShowsTheFigureTheBattleApplies) {
    // The perks as an item configuration writes them; the line comes from the asset,
    // the battle gets the asset's map.
    const char* configured[] = {R"({"perkID":200,"_coef":0.3})", R"({"perkID":202,"_coef":1.2})",
                                R"({"perkID":204,"_factor":0.5})"};
    auto player = DefaultPlayer();
    std::vector<float> shown;
    for (const char* text : configured) {
        const auto asset = BackEnd::PerkPrefab::FromMap(core::ParseJson(text));
        // The characteristic is a percentage, so 30 becomes 0.3. The loot and star perks store the
        // gain itself (0.3, 0.5), while the speed perk stores the full multiplier: 1.2 is shown as
        // 20 and checked below as 1 + 0.2.
        shown.push_back(asset->GetCharacteristic().Current / 100.0f);
        player.BoostersData.push_back(asset->Serialize());
    }
    Battle battle("minimal", std::move(player));
    BackEnd::SpawnCoinsData coins(nullptr, core::Vec3(0.0f), 10.0f);
    battle.level->PickupsManager().OnSpawnCoin.Raise(coins);
    EXPECT_NEAR(coins.Count, 10.0f * (1.0f + shown[0]), 1e-4f) << "+30 % star drops";
    EXPECT_NEAR(battle.level->Players()[0]->PlaneComponent->SpeedMultipler->Value().Get(), 1.0f + shown[1],
                1e-4f)
        << "+20 % speed";
    ASSERT_EQ(battle.level->PlayerProgress->StarsModificators.size(), 1u);
    Core::StarsAccrualData stars(100, 1.0f);
    battle.level->PlayerProgress->StarsModificators[0]->OnStarsAccrual(stars);
    EXPECT_EQ(stars.Count(), std::lround(100.0f * (1.0f + shown[2]))) << "+50 % stars";
}

TEST(SecondChance, AnUnknownPerkFailsTheLoad) {
    auto player = DefaultPlayer();
    core::Json perk = core::Json::NewObject();
    perk.Set("perkID", 1);
    player.BoostersData.push_back(perk);
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    // ADD_FAILURE is reached only when the constructor does not throw.
    try {
        Battle battle("minimal", std::move(player));
        ADD_FAILURE();
    } catch (const Core::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("UnknownPerk Weapon_MashineGun_DoubleShot"), std::string::npos);
    }
}

} // namespace
} // namespace battle_test
