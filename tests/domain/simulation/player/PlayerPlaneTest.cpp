/*
 * Tests the plane in two ways. The first group works on a plane built straight from JSON, with no
 * level around it, and checks how boosters, named factors and ship characteristics combine and how
 * drones get their places. The flight tests at the end run a whole battle: they write a target
 * into the connection's controls, let level time pass and read the plane's offset, which lags
 * behind the target while the plane is moving.
 */
#include "domain/simulation/player/PlayerPlane.h"
#include "domain/simulation/BattleHarness.h"

#include "core/json/JsonReader.h"
#include "domain/simulation/player/PlaneCharacterMultyplers.h"
#include "domain/simulation/player/PlayerDataBack.h"

#include <gtest/gtest.h>

using namespace Tarvok::Battle::BackEnd;

namespace {

// Both defaults are 1, so a test that passes nothing sees the effect of boosters and factors
// unscaled.
core::Ref<PlayerPlane> MakePlane(float attackKoef = 1.0f, float agility = 1.0f) {
    auto plane = core::Make<PlayerPlane>(core::ParseJson(R"({"_type":12,"_puid":1})"));
    Tarvok::Model::ShipCharacteristics chars;
    chars.AttakKoef = attackKoef;
    chars.Agility = agility;
    plane->SetCharacteristics(chars);
    return plane;
}

} // namespace

TEST(PlayerPlane, AttackTimeBoostersStopAtTheFloor) {
    auto plane = MakePlane();
    // Each pickup multiplies by 0.8. The fifth would give 0.32768 and is held at the floor of
    // 0.33, and the sixth changes nothing.
    const float expected[] = {0.8f, 0.64f, 0.512f, 0.4096f, 0.33f, 0.33f};
    for (float e : expected) {
        plane->AttackTimeBoosterPickuped(0.8f);
        EXPECT_NEAR(plane->AttackTimeValue().Get(), e, 1e-5f);
    }
}

TEST(PlayerPlane, NamedAttackTimeFactorsReplaceTheCoefficientUntilRemoved) {
    auto plane = MakePlane(0.5f);
    EXPECT_FLOAT_EQ(plane->AttackTimeValue().Get(), 0.5f);
    plane->AddAttackTimeModificator("perk", 0.9f);
    plane->AddAttackTimeModificator("rage", 0.5f);
    // Named factors multiply with each other, 0.9 * 0.5 = 0.45, but the ship's own coefficient of
    // 0.5 is left out; with it the result would be 0.225.
    EXPECT_FLOAT_EQ(plane->AttackTimeValue().Get(), 0.45f);
    plane->RemoveAttackTimeModificator("rage");
    EXPECT_FLOAT_EQ(plane->AttackTimeValue().Get(), 0.9f);
    // Removing a name that was never added must leave the other factors alone.
    plane->RemoveAttackTimeModificator("unknown");
    EXPECT_FLOAT_EQ(plane->AttackTimeValue().Get(), 0.9f);
}

TEST(PlayerPlane, SpeedFollowsAgilityUntilASpeedFactorDecides) {
    auto plane = MakePlane(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(plane->MaxSpeed(), 180.0f);
    auto slow = MakePlane(1.0f, 0.5f);
    EXPECT_FLOAT_EQ(slow->MaxSpeed(), 90.0f);
    slow->AddSpeedModificator("speedPerk", 1.2f);
    // The factor applies to the base speed of 180, giving 216. Agility no longer counts: with it
    // the result would be 108.
    EXPECT_FLOAT_EQ(slow->MaxSpeed(), 216.0f);
}

TEST(PlayerPlane, DamageBoostersMultiplyAndTheRadiusFactorStartsAtOne) {
    auto plane = MakePlane();
    int raised = 0;
    // Held in a variable until the test ends; a discarded result would be destroyed before the
    // first pickup.
    [[maybe_unused]] const core::Token token = plane->OnDamageBoosterPickup.Connect([&] { ++raised; });
    plane->DamageBoosterPickuped(1.2f);
    plane->DamageBoosterPickuped(1.4f);
    EXPECT_EQ(raised, 2);
    EXPECT_NEAR(plane->DamageMultipler().Get(), 1.68f, 1e-5f);
    EXPECT_FLOAT_EQ(plane->InterractRadiusMultipler().Get(), 1.0f);
}

TEST(PlayerPlane, DroneSlotsFillInOrderAndAFifthSitsOnThePlane) {
    auto plane = MakePlane();
    // The values 0x100 to 0x500 point at no real object and serve only as distinct identities. The
    // test therefore holds only as long as registering and unregistering a drone does not look
    // inside it.
    EntityBack* drones[5];
    for (int i = 0; i < 5; ++i)
        drones[i] = reinterpret_cast<EntityBack*>(static_cast<uintptr_t>(0x100 * (i + 1)));
    EXPECT_EQ(plane->RegisterDrone(drones[0]), core::Vec3(-15.0f, 0.0f, -15.0f));
    EXPECT_EQ(plane->RegisterDrone(drones[1]), core::Vec3(15.0f, 0.0f, -15.0f));
    EXPECT_EQ(plane->RegisterDrone(drones[2]), core::Vec3(-30.0f, 0.0f, 10.0f));
    EXPECT_EQ(plane->RegisterDrone(drones[3]), core::Vec3(30.0f, 0.0f, 10.0f));
    // With the four places taken, the drone is still accepted but gets a zero offset.
    EXPECT_EQ(plane->RegisterDrone(drones[4]), core::Vec3(0.0f));
    plane->UnRegisterDrone(drones[1]);
    // The freed second place is handed out again, and it can go to the drone that had none before.
    EXPECT_EQ(plane->RegisterDrone(drones[4]), core::Vec3(15.0f, 0.0f, -15.0f));
}

TEST(PlaneCharacterMultyplers, ReadsEachKeyAndDefaultsToOne) {
    // Every value differs from 1 and from the others, so a key read into the wrong field shows up.
    const PlaneCharacterMultyplers read(
        core::ParseJson(R"({"hpMul":1.5,"speedMul":0.8,"dmgMul":2,"interRadMul":1.25})"));
    EXPECT_FLOAT_EQ(read.MultiplerHP(), 1.5f);
    EXPECT_FLOAT_EQ(read.MultiplerSpeed(), 0.8f);
    EXPECT_FLOAT_EQ(read.MultiplerDamag(), 2.0f);
    EXPECT_FLOAT_EQ(read.MultiplerInterractRadius(), 1.25f);
    const PlaneCharacterMultyplers empty(core::ParseJson("{}"));
    EXPECT_FLOAT_EQ(empty.MultiplerHP(), 1.0f);
    EXPECT_FLOAT_EQ(empty.MultiplerSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(empty.MultiplerDamag(), 1.0f);
    EXPECT_FLOAT_EQ(empty.MultiplerInterractRadius(), 1.0f);
}

namespace battle_test {
namespace {

// Runs the plane under the given steering for a level time and returns its offset.
core::Vec2 SteerFor(Battle& battle, float seconds) {
    const float until = battle.level->CurrentTime + seconds;
    // The condition is never true, so the run ends only when the level time is reached.
    battle.RunUntil([] { return false; }, until);
    return battle.level->Players()[0]->PlaneComponent->ControllOffset();
}

TEST(PlayerPlaneFlight, DirectTargetsAreClampedToTheFlightBox) {
    Battle battle("minimal");
    // A reference, so later writes to it steer the running battle.
    auto& controll = battle.connection->Controll;
    controll.sCotrollType = Tarvok::Battle::Core::ControllType::Direct;
    battle.Touch();
    controll.ControllTargetOffset = core::Vec2(120.0f, 200.0f);
    core::Vec2 offset = SteerFor(battle, 3.0f);
    // The target of 120, 200 lies outside the box on both axes and is held at 90 and 85.
    EXPECT_NEAR(offset.x, 90.0f, 2.0f);
    EXPECT_NEAR(offset.y, 85.0f, 2.0f);
    controll.ControllTargetOffset = core::Vec2(-10.0f, -100.0f);
    offset = SteerFor(battle, 3.0f);
    // Direct targets are absolute: from 90 the plane goes to -10, not to 80. This x lies inside
    // the box and is kept, while y stops at the lower edge.
    EXPECT_NEAR(offset.x, -10.0f, 2.0f);
    EXPECT_NEAR(offset.y, -85.0f, 2.0f);
}

TEST(PlayerPlaneFlight, ANewDragStartsFromWhereThePlaneIsNotFromTheOldTarget) {
    Battle battle("minimal");
    auto& controll = battle.connection->Controll;
    battle.Touch();
    controll.ControllTargetOffset = core::Vec2(60.0f, 0.0f);
    // Short enough to catch the plane on its way. Had it already reached 60, a drag from its
    // position and one from the old target would end at the same place.
    const core::Vec2 midway = SteerFor(battle, 0.15f);
    ASSERT_GT(midway.x, 5.0f);
    ASSERT_LT(midway.x, 55.0f) << "still on its way";
    battle.Touch(); // a new drag, its finger offset back at zero
    controll.ControllTargetOffset = core::Vec2(-20.0f, 0.0f);
    // The drag takes its start in the next step, while the plane still carries speed.
    const core::Vec2 start = SteerFor(battle, 0.008f);
    const core::Vec2 settled = SteerFor(battle, 3.0f);
    // A drag that starts at x 30, for example, has to settle near 10. The tolerance allows for the
    // movement around the moment the start is taken.
    EXPECT_NEAR(settled.x, start.x - 20.0f, 4.0f);
    EXPECT_LT(settled.x, 20.0f) << "the old target was 60, so that drag would end at 40";
    EXPECT_NEAR(settled.y, 0.0f, 2.0f);
}

} // namespace
} // namespace battle_test
