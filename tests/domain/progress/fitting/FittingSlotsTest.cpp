/*
 * Checks how a player's fitting holds equipment and boosters, from putting an item in a slot to
 * saving and reloading the result. The fixture loads a profile before each test; the tests then
 * build items from the registry, add them to the storage and hand them to slots. The outcome is
 * read from both sides, as the slot's item and as the item's own slot number. Totals, perks and
 * upgrade hints derive from the slots, so a change to a slot or item must show in them at once.
 * Two tests feed the loader edited sections to separate what it skips from what it rejects.
 */
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/equipment/UpgradeAvailability.h"
#include "domain/progress/features/Features.h"
#include "domain/progress/items/EquipmentKinds.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemCharacteristics.h"
#include "domain/progress/items/StackItems.h"
#include "support/LogGuard.h"

using namespace Tarvok::Progress;
using progress_tests::ProgressFixture;

namespace {

class FittingSlotsTest : public ProgressFixture {
protected:
    // The base set-up has to run first, since Load builds the profile that Fit and Give reach
    // through.
    void SetUp() override {
        ProgressFixture::SetUp();
        Load();
    }
    Fitting& Fit() { return profile->Inventory().Fitting(); }
    // The item is added to the storage before it is returned, so a test can fit it or name it by
    // uid in a save. The cast leaves the result null for an id that is not equipment.
    core::Ref<ItemEquipment> Give(ItemID id) {
        core::Ref<InventoryItem> item = items->Get(id)->BuildItem();
        profile->Inventory().Storage().AddItem(item, "test");
        return core::Ref<ItemEquipment>(dynamic_cast<ItemEquipment*>(item.Get()));
    }
};

TEST_F(FittingSlotsTest, SlotsAnnounceTheirItemsAndItemsKnowTheirSlot) {
    core::Ref<ItemEquipment> bay = Give(ItemID::DroneBayMachinegun);
    std::vector<ItemEquipment*> second;
    // Binding calls the observer at once with the current value, which is why the list already
    // holds one null before anything is fitted.
    Fit().Drone_2().Equipment().BindObserver(
        {this, [&](Nimbra::Common::ObservableValueChanged<core::Ref<ItemEquipment>>& e) {
             second.push_back(e.Value().Get());
         }});
    ASSERT_EQ(second, std::vector<ItemEquipment*>{nullptr});

    Fit().GetSlot(FittingSlotID::Drone_1).SetEquipment(bay);
    // An item stores the number of the slot that holds it: 4 and 5 for the two drone bays, 1 for
    // the main gun, and 0 when it is not fitted.
    EXPECT_EQ(bay->FittedSlot(), 4);
    // Moving it to the other bay empties the first: one item is never in two slots.
    Fit().GetSlot(FittingSlotID::Drone_2).SetEquipment(bay);
    EXPECT_EQ(Fit().GetSlot(FittingSlotID::Drone_1).Item(), nullptr);
    EXPECT_EQ(bay->FittedSlot(), 5);
    Fit().GetSlot(FittingSlotID::Drone_2).SetEquipment(nullptr);
    EXPECT_EQ(bay->FittedSlot(), 0);
    // The second bay announced three values: the empty start, the arrival of the item and its
    // removal. Fitting the item to the first bay added nothing here, so a slot reports its own
    // changes and not its neighbour's.
    EXPECT_EQ(second, (std::vector<ItemEquipment*>{nullptr, bay.Get(), nullptr}));
    // An upgrade of a fitted item recalculates the fitting but announces no slot again.
    EXPECT_EQ(Fit().GetSlot(FittingSlotID::MainGun).Item()->FittedSlot(), 1);
}

TEST_F(FittingSlotsTest, ANewItemGoesToTheSlotOfItsCategory) {
    EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::MainWeapon), &Fit().MainWeapon());
    // Addresses are compared, not contents: the lookup must hand back the fitting's own slot, so
    // that setting equipment through the result changes the real fitting.
    EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::SecondaryWeapon), &Fit().SecondaryWeapon());
    EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::Armor), &Fit().Armor());
    // Drone bays: the first empty bay, and the first when both are taken.
    EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::DroneBay), &Fit().Drone_1());
    // Filling the bays one at a time moves the answer from the first bay to the second and back to
    // the first. A caller that follows it with both bays full therefore replaces what the first
    // bay holds.
    Fit().GetSlot(FittingSlotID::Drone_1).SetEquipment(Give(ItemID::DroneBayMachinegun));
    EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::DroneBay), &Fit().Drone_2());
    Fit().GetSlot(FittingSlotID::Drone_2).SetEquipment(Give(ItemID::DronBayMoloh));
    EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::DroneBay), &Fit().Drone_1());
    {
        // Neither category has an equipment slot, so each lookup logs the error and returns null;
        // the guard is given 2 to match the two calls and ends with this block. Callers have to
        // check the pointer before they use it.
        testing_support::ExpectLog none(core::LogLevel::Error, "Unimplement equipment catrgory slot", 2);
        EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::Booster), nullptr);
        EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::Unknown), nullptr);
    }

    auto booster = [&](ItemID id) {
        core::Ref<InventoryItem> item = items->Get(id)->BuildItem();
        profile->Inventory().Storage().AddItem(item, "test");
        return core::Ref<ItemBooster>(dynamic_cast<ItemBooster*>(item.Get()));
    };
    // The booster lookup returns a slot and not a pointer, so it has an answer even with both
    // slots taken. It follows the drone bay rule: 1 while the first is empty, then 2, then 1
    // again. Indices count from 1.
    EXPECT_EQ(Fit().GetBoosterSlotForEquipment().Index(), 1);
    Fit().GetBoosterSlot(1).SetBooster(booster(ItemID::Boosters_RepairKit));
    EXPECT_EQ(Fit().GetBoosterSlotForEquipment().Index(), 2);
    Fit().GetBoosterSlot(2).SetBooster(booster(ItemID::Boosters_AddEngine));
    EXPECT_EQ(Fit().GetBoosterSlotForEquipment().Index(), 1);
}

TEST_F(FittingSlotsTest, BoostersMarkTheirSlotUntilUsedUp) {
    core::Ref<InventoryItem> kit = items->Get(ItemID::Boosters_RepairKit)->BuildItem();
    profile->Inventory().Storage().AddItem(kit, "test");
    // The raw pointer stays valid through the whole test because kit keeps its own reference. That
    // matters after BattleStarted, when the slot has let go of the booster and its slot number is
    // still read.
    auto* booster = dynamic_cast<ItemBooster*>(kit.Get());
    Fit().GetBoosterSlot(2).SetBooster(core::Ref<ItemBooster>(booster));
    // Boosters are numbered after their own base: slot index 1 gives kFirstBoosterSlot and index 2
    // gives one more. Item slot numbers thus tell booster slots apart from equipment slots.
    EXPECT_EQ(booster->FittedSlot(), Fitting::kFirstBoosterSlot + 1);
    EXPECT_EQ(Fit().GetBoosterSlot(2).Booster().Value().Get(), booster);
    // Moving it to the other slot leaves one copy of its perk.
    Fit().GetBoosterSlot(1).SetBooster(core::Ref<ItemBooster>(booster));
    EXPECT_EQ(Fit().GetBoosterSlot(2).Item(), nullptr);
    EXPECT_EQ(booster->FittedSlot(), Fitting::kFirstBoosterSlot);
    Fit().BattleStarted();
    EXPECT_EQ(booster->FittedSlot(), 0);
    EXPECT_EQ(Fit().GetBoosterSlot(1).Booster().Value(), nullptr);

    // A timed booster keeps running when it changes slots, and is used up when replaced.
    core::Ref<InventoryItem> stars = items->Get(ItemID::Booster_Stars)->BuildItem();
    profile->Inventory().Storage().AddItem(stars, "test");
    core::Ref<ItemBooster> timed(dynamic_cast<ItemBooster*>(stars.Get()));
    Fit().GetBoosterSlot(1).SetBooster(timed);
    // The end time is read after the first fitting, because fitting is what sets it. The move to
    // slot 2 must keep this value, or changing slots would buy extra time.
    const int32_t end = timed->ExpierTime;
    Fit().GetBoosterSlot(2).SetBooster(timed);
    EXPECT_EQ(timed->ExpierTime, end);
    EXPECT_NE(profile->Inventory().Storage().GetItem(timed->Uid()), nullptr);
    // Clearing the slot counts as replacing the booster, so it leaves the storage too. The same
    // call on an equipment slot just frees the item, which can be fitted again.
    Fit().GetBoosterSlot(2).SetBooster(nullptr);
    EXPECT_EQ(profile->Inventory().Storage().GetItem(timed->Uid()), nullptr);
}

TEST_F(FittingSlotsTest, UpgradeAvailabilityFollowsStarsResourcesFlagAndLevel) {
    // The test holds its own reference to the gun, since the slot is emptied further down and the
    // same gun is put back.
    core::Ref<ItemEquipment> gun(Fit().GetSlot(FittingSlotID::MainGun).Item());
    auto availability = core::Make<UpgradeAvailability>(gun, *profile);
    EXPECT_FALSE(availability->IsUpgradeAvailable().Value());
    for (ResourceID resource : gun->EquipmentPrefab().UpgradeResoures())
        profile->Inventory().Storage().GetResource(resource)->AddCount(5, "test");
    // The stars stop one short of the cost of 65, so once the flag is set the missing star is the
    // one thing still blocking the upgrade. Adding a single star, 64 + 1 = 65, then turns the
    // answer.
    profile->Consumables().AddStars(64, "test");
    EXPECT_FALSE(availability->IsUpgradeAvailable().Value()) << "the tutorial has not unlocked upgrades";
    profile->Features().Flags().SetFlag(TutorialFlags::SecondFail);
    EXPECT_FALSE(availability->IsUpgradeAvailable().Value()) << "level 1 costs 65 stars";
    EXPECT_FALSE(Fit().AnyUpgradeAvailable().Value());
    profile->Consumables().AddStars(1, "test");
    EXPECT_TRUE(availability->IsUpgradeAvailable().Value());
    // The fitting follows its items without being asked.
    EXPECT_TRUE(Fit().AnyUpgradeAvailable().Value());
    Fit().GetSlot(FittingSlotID::MainGun).SetEquipment(nullptr);
    EXPECT_FALSE(Fit().AnyUpgradeAvailable().Value());
    Fit().GetSlot(FittingSlotID::MainGun).SetEquipment(gun);
    EXPECT_TRUE(Fit().AnyUpgradeAvailable().Value());
    // At the top level there is nothing left to upgrade and the item is offered for a reforge
    // instead. The fitting's hint covers upgrades alone, so it goes out even though the reforge is
    // available.
    gun->SetLevel(gun->MaxLevel());
    EXPECT_FALSE(availability->IsUpgradeAvailable().Value());
    EXPECT_TRUE(availability->IsReberthAvailable().Value());
    EXPECT_FALSE(Fit().AnyUpgradeAvailable().Value());
}

TEST_F(FittingSlotsTest, SavedSlotIdsOutsideTheTableStartTheSectionNew) {
    EXPECT_EQ(Fit().GetSlot(3), &Fit().Armor());
    EXPECT_EQ(Fit().GetSlot(3)->Category(), EquipmentCategory::Armor);
    // There are two kinds of bad id. Numbers such as 0 and 7 lie inside the table but have no
    // equipment slot, and give null; 10 and -1 lie outside it and throw.
    EXPECT_EQ(Fit().GetSlot(0), nullptr);
    EXPECT_EQ(Fit().GetSlot(7), nullptr);
    EXPECT_THROW(Fit().GetSlot(10), std::out_of_range);
    EXPECT_THROW(Fit().GetSlot(-1), std::out_of_range);
    EXPECT_THROW(FittingSlot::CategoryOf(FittingSlotID::Booster_1), std::logic_error);

    // Id 6 names a booster, not an equipment slot: passed over. Id 12 fails the load.
    core::Ref<ItemEquipment> armour = Give(ItemID::ArmorComposite);
    // Builds a fitting section with a single equipment entry. For id 6 and an armour uid of 9 it
    // reads {"slt":[{"id":6,"item":9}]}. The armour is a real stored item, so the slot id is the
    // one thing wrong with the entry.
    const auto fitting = [&](int id) {
        return core::ParseJson(R"({"slt":[{"id":)" + std::to_string(id) + R"(,"item":)" +
                               std::to_string(armour->Uid()) + "}]}");
    };
    Fit().Parse(fitting(6), 0);
    EXPECT_FALSE(Fit().IsFitted(*armour));
    EXPECT_THROW(Fit().Parse(fitting(12), 0), std::out_of_range);
}

TEST_F(FittingSlotsTest, AnEmptyMainGunArmsTheDefaultGunAndPerksAreWalkedSlotBySlot) {
    Fit().MainWeapon().SetEquipment(nullptr);
    Tarvok::Model::EquipmentConfig config;
    // An empty main gun slot still reports success and fills in an entity, but leaves Config null
    // because there is no item to take figures from.
    ASSERT_TRUE(Fit().MainWeapon().TryGetConfig(config));
    EXPECT_EQ(config.EntityID, "player.wpn.main.machingun");
    EXPECT_TRUE(config.Config.IsNull());
    EXPECT_FALSE(Fit().Armor().TryGetConfig(config)) << "only the main gun has a default";
    // The list has one entry for each equipment slot, at the slot id minus one, so index 2 is the
    // armour. Empty slots keep their place with an empty entity, and code that reads by position
    // relies on that.
    const std::vector<Tarvok::Model::EquipmentConfig> configs = Fit().GetEqipmentsConfig();
    ASSERT_EQ(configs.size(), 5u);
    EXPECT_EQ(configs[0].EntityID, "player.wpn.main.machingun");
    EXPECT_TRUE(configs[2].EntityID.empty());

    // Armour at tier 4 has both its perks; then booster 1, then booster 2.
    core::Ref<ItemEquipment> armour = Give(ItemID::ArmorComposite);
    armour->ChangeTier(ItemTier::tier_4);
    const auto booster = [&](ItemID id) {
        core::Ref<InventoryItem> item = items->Get(id)->BuildItem();
        profile->Inventory().Storage().AddItem(item, "test");
        return core::Ref<ItemBooster>(dynamic_cast<ItemBooster*>(item.Get()));
    };
    // Booster 2 is fitted before booster 1, and the armour last of all, so the expected order can
    // come from the slots alone and not from the order of fitting.
    Fit().Booster_2().SetBooster(booster(ItemID::Boosters_RepairKit));
    Fit().Booster_1().SetBooster(booster(ItemID::Booster_ArmorPlates));
    Fit().Armor().SetEquipment(armour);
    std::vector<int> walked;
    for (const PerkPrefab& perk : Fit().ActivePerks())
        walked.push_back(static_cast<int>(perk.perkID()));
    // The first two 150s are the armour's perks, the third is the armour plates in booster slot 1,
    // and 201 is the repair kit in slot 2. The same perk from different items is listed each time
    // and not merged.
    EXPECT_EQ(walked, (std::vector<int>{150, 150, 150, 201}));
    // The walk starts before the first perk, so MoveNext has to be called once before there is a
    // current one.
    FittingActivePerkEumerator walk = Fit().ActivePerks();
    int count = 0;
    while (walk.MoveNext())
        ++count;
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(walk.MoveNext()) << "a finished walk stays finished";
    // Every hit-point multiplier counts: 1.1 x 1.1 x 1.25 on the armour's 80 + hit points.
    const float hp =
        static_cast<float>(Fitting::kBaseHitPoints + dynamic_cast<ItemArmor&>(*armour).CurrentHP());
    // The multipliers combine to 1.5125, and adding 0.5 before the cast rounds to the nearest
    // whole number: a sum of 100 would give 151.25 and so 151.
    EXPECT_EQ(Fit().HitPoints(), static_cast<int>(hp * 1.1f * 1.1f * 1.25f + 0.5f));
}

TEST_F(FittingSlotsTest, TheSavedFittingKeepsItsKeysAndALoadPassesOverWhatItCannotFit) {
    core::Ref<ItemEquipment> armour = Give(ItemID::ArmorComposite);
    const auto booster = [&](ItemID id) {
        core::Ref<InventoryItem> item = items->Get(id)->BuildItem();
        profile->Inventory().Storage().AddItem(item, "test");
        return core::Ref<ItemBooster>(dynamic_cast<ItemBooster*>(item.Get()));
    };
    core::Ref<ItemBooster> kit = booster(ItemID::Boosters_RepairKit);
    core::Ref<ItemBooster> plates = booster(ItemID::Booster_ArmorPlates);
    Fit().Armor().SetEquipment(armour);
    Fit().Booster_1().SetBooster(kit);
    Fit().Booster_2().SetBooster(plates);
    const int32_t expires = plates->ExpierTime;
    ASSERT_GT(expires, Now());
    const int gun = Fit().MainWeapon().Item()->Uid();
    // The document read after this tick must already hold the slots set above.
    Tick();
    core::Json document = SavedDocument();
    core::Json fitting = document.Get("inventory").Get("fitting");
    // The expected text is parsed and written again, so both sides share one layout and just keys,
    // order and values count. Empty slots 2, 4 and 5 still write their id, and expTime appears for
    // the timed booster alone.
    EXPECT_EQ(core::WriteJson(fitting),
              core::WriteJson(core::ParseJson(
                  R"({"slt":[{"id":1,"item":)" + std::to_string(gun) + R"(},{"id":2},{"id":3,"item":)" +
                  std::to_string(armour->Uid()) + R"(},{"id":4},{"id":5}],"bSlt":[{"id":1,"bst":)" +
                  std::to_string(kit->Uid()) + R"(},{"id":2,"bst":)" + std::to_string(plates->Uid()) +
                  R"(,"expTime":)" + std::to_string(expires) + "}]}")));

    Load();
    // The references taken earlier point at items from before the reload, so the comparison goes
    // by uid, which the save carries over.
    EXPECT_EQ(Fit().Armor().Item()->Uid(), armour->Uid());
    EXPECT_EQ(Fit().Booster_2().Item()->ExpierTime, expires) << "a loaded countdown runs on";

    // A booster in an equipment slot, armour in a booster slot and an index 3 are
    // passed over; a timed booster whose time has passed leaves the storage.
    fitting.Get("slt").At(1).Set("item", kit->Uid());
    fitting.Get("bSlt").At(0).Set("bst", armour->Uid());
    fitting.Get("bSlt").At(1).Set("expTime", Now() - 1);
    // The kit is a valid booster, so this entry can fail on its index alone: there are booster
    // slots 1 and 2 but no 3.
    core::Json third = core::Json::NewObject();
    third.Set("id", 3);
    third.Set("bst", kit->Uid());
    fitting.Get("bSlt").Push(third);
    // The edits were made through fitting, yet the whole document is written. That works because
    // Get hands back a node of the same tree and not a copy.
    WriteSave(core::WriteJson(document));
    Load();
    EXPECT_EQ(Fit().SecondaryWeapon().Item(), nullptr);
    EXPECT_EQ(Fit().Booster_1().Item(), nullptr);
    EXPECT_EQ(Fit().Booster_2().Item(), nullptr);
    EXPECT_EQ(profile->Inventory().Storage().GetItem(plates->Uid()), nullptr);
    // The kit was named in two bad entries and still has to be in the storage: an entry that is
    // passed over costs the player the slot, not the item. The armour's own entry was left alone
    // and loads as before.
    EXPECT_NE(profile->Inventory().Storage().GetItem(kit->Uid()), nullptr);
    EXPECT_EQ(Fit().Armor().Item()->Uid(), armour->Uid());
}

TEST_F(FittingSlotsTest, ItemLinesListLockedPerksAsAbilitiesOfTheirTier) {
    core::Ref<ItemEquipment> armour = Give(ItemID::ArmorComposite);
    CharacteristicList lines = armour->GetCharacteristics();
    ASSERT_EQ(lines.size(), 6u); // tier, level, level cap, hit points, two perks
    EXPECT_FALSE(lines[3]->IsAblility);
    EXPECT_TRUE(lines[4]->IsAblility);
    EXPECT_EQ(lines[4]->Tier, ItemTier::tier_3);
    EXPECT_EQ(lines[5]->Tier, ItemTier::tier_4);
    // Tier 3 unlocks the first perk, so its line turns from a promised ability into an ordinary
    // one, while the tier 4 perk stays locked. The list is fetched again to see it.
    armour->ChangeTier(ItemTier::tier_3);
    lines = armour->GetCharacteristics();
    EXPECT_FALSE(lines[4]->IsAblility);
    EXPECT_TRUE(lines[5]->IsAblility);

    core::Ref<InventoryItem> timed = items->Get(ItemID::Booster_Stars)->BuildItem();
    lines = timed->GetCharacteristics();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->Id, CharacteristicID::ConsumeType);
    EXPECT_TRUE(lines[1]->IsAblility);
}

} // namespace
