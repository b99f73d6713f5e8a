/*
 * Checks the fuel tank, its restore timing and reminders, and the star and gold balances. The
 * fixture loads a profile and ticks once, so each test starts from a full tank of five; the fuel
 * tests then move the clock with Tick or set it outright and compare against Now(). The wallet
 * tests listen on the bus to see that the amounts announced match the amounts really moved.
 */
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/consumables/ConsumablesEvents.h"
#include "domain/progress/root/NotificationRequest.h"

using namespace Tarvok::Progress;
using progress_tests::ProgressFixture;

namespace {

class ConsumablesTest : public ProgressFixture {
protected:
    // The order matters: the base sets up the environment, Load creates the profile that Fuel()
    // reads, and the tick lets time-based state settle.
    void SetUp() override {
        ProgressFixture::SetUp();
        Load();
        Tick(); // the new tank fills
    }
    FuerState& Fuel() { return profile->Consumables().Fuel(); }
};

TEST_F(ConsumablesTest, FuelRestoresOneUnitAfterEachRestoreSecond) {
    ASSERT_EQ(Fuel().Count.Value(), 5);
    const int32_t t = Now();
    ASSERT_TRUE(Fuel().TrySpendFuel(1));
    EXPECT_EQ(Fuel().Count.Value(), 4);
    EXPECT_EQ(Fuel().RestoreTime.Value(), t + 900);
    Tick(100);
    ASSERT_TRUE(Fuel().TrySpendFuel(1));
    // Spending again does not restart a running timer: the second unit is taken 100 seconds later,
    // yet the first restore stays at t + 900.
    EXPECT_EQ(Fuel().RestoreTime.Value(), t + 900);
    Tick(800); // exactly the restore second: not yet
    EXPECT_EQ(Fuel().Count.Value(), 3);
    Tick();
    EXPECT_EQ(Fuel().Count.Value(), 4);
    // The next restore is counted from the previous restore second, not from the tick that noticed
    // it, so late ticks lose no time: t + 900 + 900.
    EXPECT_EQ(Fuel().RestoreTime.Value(), t + 1800);
    Tick(900);
    EXPECT_EQ(Fuel().Count.Value(), 5);

    // A long absence refills at once, but never past the tank.
    ASSERT_TRUE(Fuel().TrySpendFuel(4));
    // Three hours hold twelve restore steps of 900 seconds, while just four units are missing.
    Tick(3 * 3600);
    EXPECT_EQ(Fuel().Count.Value(), 5);
    // A spend larger than the stock is refused whole, and the count stays at 5.
    EXPECT_FALSE(Fuel().TrySpendFuel(6));
    EXPECT_EQ(Fuel().Count.Value(), 5);
}

TEST_F(ConsumablesTest, AClockSetBackOrFarAheadKeepsTheTankSane) {
    ASSERT_TRUE(Fuel().TrySpendFuel(3));
    // The 64-bit factor is needed: thirty days are 2,592,000,000 milliseconds, more than a 32-bit
    // int can hold.
    clock.SetUtcMilliseconds(clock.UtcMilliseconds() - int64_t{30} * 24 * 3600 * 1000);
    Tick();
    // With the clock set back, the old restore second would lie about thirty days ahead. The tick
    // pulls it to at most one step from now, and 901 seconds later the count goes from 2 to 3.
    EXPECT_LE(Fuel().RestoreTime.Value(), Now() + 900);
    Tick(901);
    EXPECT_EQ(Fuel().Count.Value(), 3);
    clock.SetUtcMilliseconds(clock.UtcMilliseconds() + int64_t{5} * 365 * 24 * 3600 * 1000);
    Tick();
    EXPECT_EQ(Fuel().Count.Value(), 5);
    // Five years ahead covers a huge number of restore steps; the stored second must not wrap
    // below zero.
    EXPECT_GE(Fuel().RestoreTime.Value(), 0);
}

TEST_F(ConsumablesTest, UnlimitedFuelExtendsFillsAndEnds) {
    ASSERT_TRUE(Fuel().TrySpendFuel(4));
    const int32_t t = Now();
    Fuel().AddUnlimTime(7200);
    EXPECT_EQ(Fuel().UnlimitedEndTime(), t + 7200);
    EXPECT_EQ(Fuel().Count.Value(), 5);
    Tick(100);
    Fuel().AddUnlimTime(7200);
    // More time is added to the current end, not to the present: 7200 + 7200 gives t + 14400,
    // whereas counting from now would give t + 7300.
    EXPECT_EQ(Fuel().UnlimitedEndTime(), t + 14400);
    // While unlimited fuel runs, a spend succeeds but takes nothing from the tank.
    EXPECT_TRUE(Fuel().TrySpendFuel(1));
    EXPECT_EQ(Fuel().Count.Value(), 5);
    Tick(14400);
    EXPECT_FALSE(Fuel().IsUnlimited.Value());
    EXPECT_TRUE(Fuel().TrySpendFuel(1));
    EXPECT_EQ(Fuel().Count.Value(), 4);

    // Refuelling may go beyond the tank size, 4 + 5 = 9, unlike restoring over time, which stops
    // at 5.
    Fuel().AddFuel(5, RefuelType::Coins);
    EXPECT_EQ(Fuel().Count.Value(), 9);
}

TEST_F(ConsumablesTest, NotificationsOnFocusLoss) {
    struct Case {
        int count;
        int restoreAhead;
        int unlimitedLeft;
        const char* type;
        int delay;
    };
    // With 2 of 5 units and 300 seconds to the next, the tank is full after 300 + 2 * 900 = 2100.
    // With 4 units the sum is 100, but the delay is 600. With 3000 unlimited seconds left, a delay
    // of 1200 falls 1800 before the end. A null type means no notification is expected.
    const Case cases[] = {
        {2, 300, 0, "unlim.fuel.restored", 2100},
        {4, 100, 0, "unlim.fuel.restored", 600},
        {5, 0, 0, nullptr, 0},
        {5, 0, 3000, "unlim.fuel.during", 1200},
        {5, 0, 1000, "unlim.fuel.ending", 600},
        {5, 0, 500, nullptr, 0},
    };
    for (const Case& c : cases) {
        core::Json fuel = core::Json::NewObject();
        fuel.Set("count", c.count);
        fuel.Set("restore", Now() + c.restoreAhead);
        fuel.Set("unlimTime", c.unlimitedLeft ? Now() + c.unlimitedLeft : 0);
        core::Json section = core::Json::NewObject();
        section.Set("fuel", fuel);
        // Parsing a fresh section replaces the fuel state, so the cases do not depend on each
        // other. No tick runs in between, which keeps the counts as written.
        profile->Consumables().Parse(section);
        NotificationRequest request;
        profile->Consumables().PushRequest(request);
        if (!c.type) {
            EXPECT_TRUE(request.Notifications().empty()) << c.count << "/" << c.unlimitedLeft;
            continue;
        }
        ASSERT_EQ(request.Notifications().size(), 1u);
        EXPECT_EQ(request.Notifications()[0].type, c.type);
        EXPECT_EQ(request.Notifications()[0].delaySeconds, c.delay) << c.type;
    }
}

TEST_F(ConsumablesTest, SpendingIsClampedToTheBalanceAndRaisedOnTheBus) {
    std::vector<std::pair<std::string, int>> heard;
    profile->EventBus().RegisterHandler<StarsSpended>(
        [&](StarsSpended& e) { heard.emplace_back(e.Target, e.Delta); });
    profile->EventBus().RegisterHandler<StarsEarned>(
        [&](StarsEarned& e) { heard.emplace_back(e.Source, e.Delta); });
    Consumables& wallet = profile->Consumables();
    wallet.AddStars(30, "level");
    // Asks for 50 with 30 in hand: the balance stops at 0, and the event reports the 30 really
    // spent, not the 50 requested.
    wallet.ReduceStars(50, "eqip.upgrade");
    EXPECT_EQ(wallet.Stars().Value(), 0);
    wallet.AddStars(30, "level");
    wallet.ReduceStars(30, "eqip.upgrade");
    EXPECT_EQ(wallet.Stars().Value(), 0);
    const std::vector<std::pair<std::string, int>> expected = {
        {"level", 30}, {"eqip.upgrade", 30}, {"level", 30}, {"eqip.upgrade", 30}};
    EXPECT_EQ(heard, expected);
    wallet.AddGold(5, "GoldInap");
    wallet.ReduceGold(-10, "odd");
    // Negative amounts must not drive the balance below zero; only the final value is checked.
    wallet.AddGold(-100, "odd");
    EXPECT_EQ(wallet.Gold().Value(), 0);
}

} // namespace

namespace {

TEST_F(ConsumablesTest, ABattleCreditsItsStarsThroughTheSink) {
    Tarvok::Battle::Core::LevelProgress battle;
    battle.AddStar(12);
    int heard = 0;
    profile->EventBus().RegisterHandler<StarsEarned>([&](StarsEarned& e) {
        // Adds up the deltas, so the test holds whether the stars arrive in one event or in
        // several.
        heard += e.Delta;
        EXPECT_EQ(e.Source, "level");
    });
    battle.AccrualStars(profile->Consumables().StarsSink());
    EXPECT_EQ(profile->Consumables().Stars().Value(), 12);
    EXPECT_EQ(heard, 12);
}

} // namespace
