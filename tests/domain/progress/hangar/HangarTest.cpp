/*
 * Checks the hangar's planes and what the active plane does to the fitting. The tests open planes,
 * switch the active one, save and reload, and run single frames where an effect is due on the next
 * update. Switching planes goes through the hangar, while the result is read from the fitting of
 * the same profile, whose hit points follow the plane's factor. Bad plane lists and saves that
 * name an unknown plane are covered as well.
 */
#include "domain/progress/hangar/Hangar.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/fitting/FittingSlot.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/InventoryItem.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"

using namespace Tarvok::Progress;
using progress_tests::ProgressFixture;

namespace {

class HangarTest : public ProgressFixture {
protected:
    // Goes through profile on each call, so after a Load it reaches the hangar of the profile just
    // loaded.
    Hangar& Planes() { return profile->Hangar(); }
    void Frame() { Nimbra::FApplication::UpdateCycle(1.0f / 60); }
};

TEST_F(HangarTest, TheFirstPlaneIsActiveAndOpensOnTheNextFrame) {
    Load();
    ASSERT_EQ(Planes().Slots().size(), 4u);
    EXPECT_EQ(Planes().ActiveSlot().Value(), Planes().Slots()[0]);
    EXPECT_FALSE(Planes().Slots()[0]->IsOpened().Value());
    // Opening waits for an update cycle although the active plane is set as soon as the profile
    // loads, so code that runs before the first frame sees an active plane that is still closed.
    Frame();
    EXPECT_TRUE(Planes().Slots()[0]->IsOpened().Value());
    EXPECT_FALSE(Planes().Slots()[1]->IsOpened().Value());
}

TEST_F(HangarTest, OpenedAndActivePlanesSurviveAReload) {
    Load();
    // OpenShip takes the uid of a plane, not its place in the list: 1003 is the third plane,
    // Slots()[2]. An unknown uid such as 77 logs an error and does not throw.
    Planes().OpenShip(1003, "reward");
    {
        testing_support::ExpectLog made(core::LogLevel::Warning, "Check it!");
        Planes().SetActiveSlot(Planes().Slots()[2]);
    }
    {
        testing_support::ExpectLog missing(core::LogLevel::Error, "Ship slot not found");
        Planes().OpenShip(77, "reward");
    }
    Tick();
    Load();
    EXPECT_TRUE(Planes().Slots()[2]->IsOpened().Value());
    EXPECT_FALSE(Planes().Slots()[1]->IsOpened().Value());
    EXPECT_EQ(Planes().ActiveSlot().Value()->Ship().Uid, 1003);
    EXPECT_FLOAT_EQ(Planes().ActiveSlot().Value()->Characteristics().HpKoef, 1.5f);

    // An active plane the game no longer has falls back to the first.
    core::Json document = SavedDocument();
    // The uid 4242 is not in the plane list. The fallback replaces the choice alone: the planes
    // opened earlier stay open, as the last check shows.
    document.Get("hangar").Set("activeSlot", 4242);
    WriteSave(core::WriteJson(document));
    Load();
    EXPECT_EQ(Planes().ActiveSlot().Value(), Planes().Slots()[0]);
    EXPECT_TRUE(Planes().Slots()[2]->IsOpened().Value());
}

TEST_F(HangarTest, ThePlaneListNeedsPlanesWithDistinctUids) {
    EXPECT_THROW(ShipCollectionPrefab::FromJson(core::ParseJson(R"({"ships":[]})"), "config/ShipsCollection"),
                 ConfigError);
    // Entity and name differ between the two entries, which leaves the shared uid 1 as the reason
    // for the error. Saves refer to planes by uid, so two planes with one uid could not be told
    // apart.
    EXPECT_THROW(ShipCollectionPrefab::FromJson(
                     core::ParseJson(R"({"ships":[{"uid":1,"entity":"a","name":"A","icon":"i"},)"
                                     R"({"uid":1,"entity":"b","name":"B","icon":"i"}]})"),
                     "config/ShipsCollection"),
                 ConfigError);
}

} // namespace

namespace {

TEST_F(HangarTest, TheFittingFollowsThePlaneAndBuildsTheBattleDefinition) {
    Load();
    Fitting& fitting = profile->Inventory().Fitting();
    ASSERT_NE(fitting.GetSlot(FittingSlotID::MainGun).Item(), nullptr);
    EXPECT_EQ(fitting.GetSlot(FittingSlotID::MainGun).Item()->ItemID(), ItemID::WeaponMainMachinegun);
    EXPECT_EQ(fitting.HitPoints(), 80);
    const std::vector<Tarvok::Model::EquipmentConfig> configs = fitting.GetEqipmentsConfig();
    ASSERT_EQ(configs.size(), 5u);
    EXPECT_EQ(configs[0].EntityID, "player.wpn.main.machingun");
    // The loop starts at 1 because index 0 is the main gun, the one slot a new profile has filled.
    for (size_t i = 1; i < configs.size(); ++i)
        EXPECT_TRUE(configs[i].EntityID.empty());

    {
        testing_support::ExpectLog made(core::LogLevel::Warning, "Check it!");
        Planes().SetActiveSlot(Planes().Slots()[2]);
    }
    // The base of 80 hit points times the third plane's factor of 1.5 gives 120. The fitting was
    // not touched, so it must take the change from the hangar by itself.
    EXPECT_EQ(fitting.HitPoints(), 120);
    EXPECT_EQ(fitting.Agility().Value(), 88);

    // A one-battle booster goes with the battle; a timed one stays until it runs out.
    Storage& storage = profile->Inventory().Storage();
    storage.AddItem(items->Get(ItemID::Boosters_RepairKit)->BuildItem());
    storage.AddItem(items->Get(ItemID::Booster_Stars)->BuildItem());
    // The storage lists boosters in the order they were added, so index 0 is the repair kit and
    // index 1 the timed one.
    fitting.GetBoosterSlot(1).SetBooster(storage.Boosters()[0]);
    fitting.GetBoosterSlot(2).SetBooster(storage.Boosters()[1]);
    EXPECT_EQ(fitting.GetPerksData().size(), 2u);
    fitting.BattleStarted();
    EXPECT_EQ(fitting.GetBoosterSlot(1).Item(), nullptr);
    ASSERT_NE(fitting.GetBoosterSlot(2).Item(), nullptr);
    // The used booster has left the storage as well as its slot, which leaves just the timed one.
    EXPECT_EQ(storage.Boosters().size(), 1u);
    Tick();
    Load();
    // From here on everything is reached through profile again, because fitting and storage were
    // taken from the profile before the load.
    ASSERT_NE(profile->Inventory().Fitting().GetBoosterSlot(2).Item(), nullptr);
    EXPECT_EQ(profile->Inventory().Fitting().HitPoints(), 120);
    Tick(1801);
    EXPECT_EQ(profile->Inventory().Fitting().GetBoosterSlot(2).Item(), nullptr);
    EXPECT_TRUE(profile->Inventory().Storage().Boosters().empty());
}

} // namespace
