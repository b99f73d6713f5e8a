/*
 * Checks the life of a whole profile: how it is created, when it is written to disk and to the
 * cloud, and what survives damage or a failing write. Changes mark the profile dirty, and a tick
 * or the loss of focus writes it and clears the mark. Loads then compare the file with the profile
 * in memory. Several tests change baseSetup or the test folder first, so the order of setup, load
 * and tick matters in them.
 */
#include "core/json/JsonWriter.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/premium/Premium.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/statistics/Statistic.h"
#include "framework/FApplication.h"
#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"

#include <fstream>

using namespace Tarvok::Progress;
using progress_tests::ProgressFixture;

namespace {

// The file must hold exactly these keys in this order: the test compares both the number and the
// position of each, so a new or moved section has to be entered here too.
const std::vector<std::string> kSectionOrder = {"pilot",       "journay",   "hangar",   "inventory",
                                                "consumables", "crates",    "features", "premium",
                                                "store",       "statistic", "social",   "metadata"};

class ProgressRootTest : public ProgressFixture {};

TEST_F(ProgressRootTest, NewProfileIsWrittenOnTheFirstTickAndReloadsUnchanged) {
    GameProgress* published = nullptr;
    ProgressSetup setup = baseSetup;
    // The callback receives the profile and publishes it as the game's state; it must be the same
    // object that the call returns.
    profile = GameProgress::TryLoadOrCreate(setup, [&](core::Ref<GameProgress> created) {
        published = created.Get();
        Game::SetState(created);
    });
    ASSERT_EQ(published, profile.Get());
    EXPECT_EQ(&Game::State(), profile.Get());
    EXPECT_FALSE(profile->WasLoaded());
    EXPECT_FALSE(profile->IsDirty());

    const Storage& storage = profile->Inventory().Storage();
    ASSERT_EQ(storage.Resources().size(), 18u);
    // Uids are given out in a fixed order: the 18 resource stacks take 1 to 18, and the first
    // weapon takes 19, which is then also the value of NextUid.
    for (size_t i = 0; i < 18; ++i) {
        EXPECT_EQ(storage.Resources()[i]->Uid(), static_cast<int>(i + 1));
        EXPECT_EQ(storage.Resources()[i]->Count(), 0);
    }
    ASSERT_EQ(storage.Equipment().size(), 1u);
    EXPECT_EQ(storage.Equipment()[0]->ItemID(), ItemID::WeaponMainMachinegun);
    EXPECT_EQ(storage.Equipment()[0]->Uid(), 19);
    EXPECT_EQ(storage.Equipment()[0]->Level(), 1);
    EXPECT_EQ(storage.NextUid(), 19);
    EXPECT_EQ(profile->Consumables().Stars().Value(), 0);
    EXPECT_EQ(profile->Consumables().Fuel().Count.Value(), 0);
    // Creating a profile touches no file and leaves it clean; the first tick fills the tank from 0
    // to 5 and writes the save.
    EXPECT_FALSE(SaveExists());

    Tick();
    EXPECT_EQ(profile->Consumables().Fuel().Count.Value(), 5);
    ASSERT_TRUE(SaveExists());
    const core::Json saved = SavedDocument();
    ASSERT_EQ(saved.Size(), kSectionOrder.size());
    for (size_t i = 0; i < kSectionOrder.size(); ++i)
        EXPECT_EQ(saved.Members()[i].key, kSectionOrder[i]);
    EXPECT_EQ(saved.Get("inventory").Get("storage").Get("nuid").AsInt(), 19);
    EXPECT_EQ(saved.Get("consumables").Get("fuel").Get("count").AsInt(), 5);

    const std::string before = profile->GetSaveBlob();
    Load();
    EXPECT_TRUE(profile->WasLoaded());
    // Comparing the whole text covers the sections that have no check of their own here.
    EXPECT_EQ(profile->GetSaveBlob(), before);
    EXPECT_EQ(profile->Inventory().Storage().Equipment()[0]->Uid(), 19);
}

TEST_F(ProgressRootTest, ADamagedSectionCostsOnlyItselfAndTheFileNeverBecomesTheBackup) {
    Load();
    profile->Consumables().AddStars(120, "level");
    profile->Consumables().AddGold(7, "test");
    Tick();
    core::Json document = SavedDocument();
    // Two kinds of damage: a whole section replaced by a number, and a section of the right shape
    // that lacks one list.
    document.Set("crates", 7);
    document.Get("inventory").Get("storage").Erase("items");
    WriteSave(core::WriteJson(document));
    // With no backup to read, what could be read of the file is kept.
    std::filesystem::remove(folder / "progress.back");
    {
        testing_support::ExpectLog parse(core::LogLevel::Error,
                                         "Component parse error Tarvok::Progress::Inventory");
        testing_support::ExpectLog aside(core::LogLevel::Warning, "kept as progress.damaged");
        testing_support::ExpectLog rebuilt(core::LogLevel::Warning, "did not read whole");
        Load();
    }
    // The stars and the gold lie in an undamaged section and come through in full. The inventory
    // falls back to one piece of equipment, as in a new profile, and the crates section still
    // exists.
    EXPECT_TRUE(profile->WasRebuilt());
    EXPECT_EQ(profile->Consumables().Stars().Value(), 120);
    EXPECT_EQ(profile->Consumables().Gold().Value(), 7);
    EXPECT_EQ(profile->Inventory().Storage().Equipment().size(), 1u);
    EXPECT_TRUE(profile->Component("crates"));
    // The profile as read is written on the next tick, and the damaged file never
    // becomes the backup.
    EXPECT_TRUE(profile->IsDirty());
    Tick();
    EXPECT_TRUE(SaveExists());
    EXPECT_TRUE(std::filesystem::exists(folder / "progress.damaged"));
    EXPECT_FALSE(std::filesystem::exists(folder / "progress.back"));
}

TEST_F(ProgressRootTest, ManyChangesInOneSecondMakeOneWriteAndFocusLossSaves) {
    Load();
    Tick();
    // No tick falls between the 50 gains, so they reach the file together in the one write that
    // follows.
    for (int i = 0; i < 50; ++i)
        profile->Consumables().AddStars(1, "level");
    EXPECT_TRUE(profile->IsDirty());
    Tick();
    EXPECT_FALSE(profile->IsDirty());
    EXPECT_EQ(SavedDocument().Get("consumables").Get("stars").AsInt(), 50);

    profile->Consumables().AddGold(3, "test");
    // Losing focus saves on the spot, without waiting for a tick, so a player who leaves the game
    // keeps the gold just gained.
    Nimbra::FApplication::SetFocusState(false);
    EXPECT_FALSE(profile->IsDirty());
    EXPECT_EQ(SavedDocument().Get("consumables").Get("gold").AsInt(), 3);
}

TEST_F(ProgressRootTest, CloudCopyIsThePlainDocumentAtMostEveryFiveMinutes) {
    std::vector<std::string> copies;
    std::vector<int32_t> played;
    ProgressSetup setup = baseSetup;
    setup.cloudReady = [] { return true; };
    // The bytes are copied because a span is just a view of memory it does not own.
    setup.cloudWrite = [&](std::span<const uint8_t> bytes, std::string_view slot, int32_t seconds) {
        EXPECT_EQ(slot, "progress00.sav");
        copies.emplace_back(bytes.begin(), bytes.end());
        played.push_back(seconds);
    };
    profile = GameProgress::TryLoadOrCreate(setup, nullptr);
    Tick(); // the refill
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0], profile->GetSaveBlob());
    profile->Consumables().AddStars(1, "level");
    // Ten seconds after the first copy is too soon, so this change stays out of the cloud. Once
    // the interval has passed, the writes that follow make exactly one more copy.
    Tick(10);
    EXPECT_EQ(copies.size(), 1u);
    Tick(GameProgress::kCloudSaveIntervalSeconds);
    profile->Consumables().AddStars(1, "level");
    Tick();
    ASSERT_EQ(copies.size(), 2u);
    // The copy carries the play time the profile counts, not the time since start.
    EXPECT_EQ(played[1], profile->Stat().IngameTime());
    EXPECT_GT(played[1], played[0]);
}

TEST_F(ProgressRootTest, AFailingWriteIsReportedAndTheTickGoesOn) {
    Load();
    Tick();
    // Spending all five units makes the profile dirty and starts the refill that the last check
    // looks for.
    profile->Consumables().Fuel().TrySpendFuel(5);
    // A folder where the temporary file should be makes every write fail.
    std::filesystem::create_directories(folder / "progress.tmp" / "blocker");
    {
        testing_support::ExpectLog failed(core::LogLevel::Error, "Progress could not be written", 1);
        Tick(1000);
    }
    // The profile stays dirty after the failed write, so the change is not forgotten. The refill
    // has run all the same, giving back one unit in the 1000 seconds.
    EXPECT_TRUE(profile->IsDirty());
    EXPECT_EQ(profile->Consumables().Fuel().Count.Value(), 1);
}

// An item kind whose writer fails while asked to.
class FailingItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
    // Not stacking gives the item an entry of its own, so its writer is called when the inventory
    // is saved.
    bool IsStakable() const override { return false; }
    void GetCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) override {
        if (fail) throw std::runtime_error("the item cannot write itself");
        writer.WriteInt("x", 1);
    }
    // Starts as true and is cleared by the test later, which turns the same stored item into one
    // that can be written.
    bool fail = true;
};

TEST_F(ProgressRootTest, ASectionThatCannotWriteItselfKeepsTheLastGoodFile) {
    Load();
    profile->Consumables().AddStars(5, "level");
    Tick();
    // Taken while the file holds 5 stars. The later comparison shows that a failed save neither
    // replaces nor partly changes it.
    const std::string good = core::WriteJson(SavedDocument());
    auto item =
        core::Make<FailingItem>(core::Ref<InventoryItemPrefab>(items->Get(ItemID::WeaponMainMachinegun)));
    profile->Inventory().Storage().AddItem(item);
    profile->Consumables().AddStars(7, "level");
    const size_t mark = EventMark();
    {
        testing_support::ExpectLog failed(core::LogLevel::Error,
                                          "Progress not saved: section 'inventory' could not be saved");
        Tick();
        // The second tick tries and fails again, but a run of failures is reported once, not on
        // every tick.
        Tick();
        EXPECT_EQ(failed.Seen(), 1) << "one report for a run of failed saves";
    }
    EXPECT_TRUE(profile->IsDirty());
    EXPECT_EQ(core::WriteJson(SavedDocument()), good);
    int saveErrors = 0, issues = 0;
    const auto& queued = Nimbra::Statistic::MetricsController::Queued();
    // Goes through the events queued since the mark. A cast to another kind gives null, and each
    // full match adds 1, so both counts also show duplicates.
    for (size_t i = mark; i < queued.size(); ++i) {
        if (auto* error = dynamic_cast<const Nimbra::Statistic::ErrorEvent*>(queued[i].get()))
            saveErrors += error->group == "SaveProgress" && error->message == "the item cannot write itself";
        if (auto* custom = dynamic_cast<const Nimbra::Statistic::CustomEvent*>(queued[i].get()))
            issues += custom->Name == "issue" && custom->SingleParam.name == "SaveProgress";
    }
    EXPECT_EQ(saveErrors, 1);
    EXPECT_EQ(issues, 1);

    // The storage holds the same object, so clearing the flag here mends the next save. It writes
    // all that had been waiting: 5 + 7 = 12 stars.
    item->fail = false;
    Tick();
    EXPECT_FALSE(profile->IsDirty());
    EXPECT_EQ(SavedDocument().Get("consumables").Get("stars").AsInt(), 12);
}

} // namespace

namespace {

// The second call would end the period earlier, at t + 3600, and so changes nothing: the end stays
// at t + 7200.
TEST_F(ProgressRootTest, ANoAdvertsPeriodKeepsTheLaterEndAndIsToldAgainOnStart) {
    std::vector<int32_t> told;
    ProgressSetup setup = baseSetup;
    setup.suppressInterstitials = [&](int32_t until) { told.push_back(until); };
    profile = GameProgress::TryLoadOrCreate(setup, nullptr);
    const int32_t t = Now();
    profile->Premium().SetNoAdsTime(7200);
    profile->Premium().SetNoAdsTime(3600);
    EXPECT_EQ(profile->Premium().NoAdsEndTime(), t + 7200);
    Tick();
    // Forgets what was told while the period was being set, so the list holds just what the second
    // start reports from the save.
    told.clear();
    profile = GameProgress::TryLoadOrCreate(setup, nullptr);
    EXPECT_EQ(told, std::vector<int32_t>{t + 7200});
}

} // namespace
