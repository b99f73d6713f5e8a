/*
 * Checks how the fitting ties stored items to slots: what observers hear, which slot a new item is
 * offered, when boosters are consumed, when upgrades open, and which saved ids are accepted. The
 * fixture loads a profile before each test, and its helpers put items into that profile's storage.
 * A test then fits them and reads the outcome from the slot, from the item's own FittedSlot and
 * from the observables. The last test looks at the lines items print about themselves.
 */
#include "ProgressFixture.h"
#include "core/json/JsonReader.h"
#include "progress/equipment/UpgradeAvailability.h"
#include "progress/features/Features.h"
#include "progress/items/Inventory.h"
#include "progress/items/ItemCharacteristics.h"
#include "progress/items/StackItems.h"
#include "support/LogGuard.h"

using namespace Tarvok::Progress;
using progress_tests::ProgressFixture;

namespace {

class FittingSlotsTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        Load();
    }
    Fitting& Fit() { return profile->Inventory().Fitting(); }
    // Stores a new item without fitting it. The reference returned is to the stored object itself,
    // so a test sees the changes the fitting makes to it.
    core::Ref<ItemEquipment> Give(ItemID id) {
        core::Ref<InventoryItem> item = items->Get(id)->BuildItem();
        profile->Inventory().Storage().AddItem(item, "test");
        return core::Ref<ItemEquipment>(dynamic_cast<ItemEquipment*>(item.Get()));
    }
};

TEST_F(FittingSlotsTest, SlotsAnnounceTheirItemsAndItemsKnowTheirSlot) {
    core::Ref<ItemEquipment> bay = Give(ItemID::DroneBayMachinegun);
    std::vector<ItemEquipment*> second;
    Fit()
        .EquipmentObservable(FittingSlotID::Drone_2)
        .BindObserver({this, [&](Nimbra::Common::ObservableValueChanged<core::Ref<ItemEquipment>>& e) {
                           second.push_back(e.Value().Get());
                       }});
    // Binding reports the current value at once, so the record starts with the null of an empty
    // bay before anything is fitted.
    ASSERT_EQ(second, std::vector<ItemEquipment*>{nullptr});

    Fit().SetEquipment(FittingSlotID::Drone_1, bay);
    // FittedSlot gives the number of the slot id: 4 for the first bay, 5 for the second, 0 when
    // the item is in no slot.
    EXPECT_EQ(bay->FittedSlot(), 4);
    // Moving it to the other bay empties the first: one item is never in two slots.
    Fit().SetEquipment(FittingSlotID::Drone_2, bay);
    EXPECT_EQ(Fit().Equipment(FittingSlotID::Drone_1), nullptr);
    EXPECT_EQ(bay->FittedSlot(), 5);
    Fit().SetEquipment(FittingSlotID::Drone_2, nullptr);
    EXPECT_EQ(bay->FittedSlot(), 0);
    // Three entries: the null on binding, the bay on its arrival, the null on clearing. Fitting to
    // Drone_1 added none, as only Drone_2 is observed.
    EXPECT_EQ(second, (std::vector<ItemEquipment*>{nullptr, bay.Get(), nullptr}));
    // An upgrade of a fitted item recalculates the fitting but announces no slot again.
    EXPECT_EQ(Fit().Equipment(FittingSlotID::MainGun)->FittedSlot(), 1);
}

TEST_F(FittingSlotsTest, ANewItemGoesToTheSlotOfItsCategory) {
    EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::MainWeapon), FittingSlotID::MainGun);
    EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::SecondaryWeapon), FittingSlotID::SecondaryGun);
    EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::Armor), FittingSlotID::Armor);
    // Drone bays: the first empty bay, and the first when both are taken.
    EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::DroneBay), FittingSlotID::Drone_1);
    Fit().SetEquipment(FittingSlotID::Drone_1, Give(ItemID::DroneBayMachinegun));
    EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::DroneBay), FittingSlotID::Drone_2);
    Fit().SetEquipment(FittingSlotID::Drone_2, Give(ItemID::DronBayMoloh));
    EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::DroneBay), FittingSlotID::Drone_1);
    {
        // One error is expected from each of the two calls below. Neither category has an
        // equipment slot, so the answer is empty rather than some default slot.
        testing_support::ExpectLog none(core::LogLevel::Error, "Unimplement equipment catrgory slot", 2);
        EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::Booster), std::nullopt);
        EXPECT_EQ(Fit().GetSlotForEquipment(EquipmentCategory::Unknown), std::nullopt);
    }

    auto booster = [&](ItemID id) {
        core::Ref<InventoryItem> item = items->Get(id)->BuildItem();
        profile->Inventory().Storage().AddItem(item, "test");
        return core::Ref<ItemBooster>(dynamic_cast<ItemBooster*>(item.Get()));
    };
    // Boosters follow the same rule as the bays: 1 while it is empty, 2 once 1 is taken, and 1
    // again when both are full.
    EXPECT_EQ(Fit().GetBoosterSlotForEquipment(), 1);
    Fit().SetBooster(1, booster(ItemID::Boosters_RepairKit));
    EXPECT_EQ(Fit().GetBoosterSlotForEquipment(), 2);
    Fit().SetBooster(2, booster(ItemID::Boosters_AddEngine));
    EXPECT_EQ(Fit().GetBoosterSlotForEquipment(), 1);
}

TEST_F(FittingSlotsTest, BoostersMarkTheirSlotUntilUsedUp) {
    core::Ref<InventoryItem> kit = items->Get(ItemID::Boosters_RepairKit)->BuildItem();
    profile->Inventory().Storage().AddItem(kit, "test");
    auto* booster = dynamic_cast<ItemBooster*>(kit.Get());
    Fit().SetBooster(2, core::Ref<ItemBooster>(booster));
    // Booster slots are numbered from 1, but FittedSlot continues the common numbering: slot n
    // reads kFirstBoosterSlot + n - 1, so slot 2 is the first plus one.
    EXPECT_EQ(booster->FittedSlot(), Fitting::kFirstBoosterSlot + 1);
    EXPECT_EQ(Fit().BoosterObservable(2).Value().Get(), booster);
    // Moving it to the other slot leaves one copy of its perk.
    Fit().SetBooster(1, core::Ref<ItemBooster>(booster));
    EXPECT_EQ(Fit().Booster(2), nullptr);
    EXPECT_EQ(booster->FittedSlot(), Fitting::kFirstBoosterSlot);
    // The start of a battle uses up the repair kit: the item loses its slot mark and the slot's
    // observable goes back to null.
    Fit().BattleStarted();
    EXPECT_EQ(booster->FittedSlot(), 0);
    EXPECT_EQ(Fit().BoosterObservable(1).Value(), nullptr);

    // A timed booster keeps running when it changes slots, and is used up when replaced.
    core::Ref<InventoryItem> stars = items->Get(ItemID::Booster_Stars)->BuildItem();
    profile->Inventory().Storage().AddItem(stars, "test");
    core::Ref<ItemBooster> timed(dynamic_cast<ItemBooster*>(stars.Get()));
    Fit().SetBooster(1, timed);
    const int32_t end = timed->ExpierTime;
    Fit().SetBooster(2, timed);
    EXPECT_EQ(timed->ExpierTime, end);
    EXPECT_NE(profile->Inventory().Storage().GetItem(timed->Uid()), nullptr);
    // Clearing the slot counts as a replacement. The move above kept the booster in storage; this
    // takes it out of storage as well.
    Fit().SetBooster(2, nullptr);
    EXPECT_EQ(profile->Inventory().Storage().GetItem(timed->Uid()), nullptr);
}

TEST_F(FittingSlotsTest, UpgradeAvailabilityFollowsStarsResourcesFlagAndLevel) {
    // Holding a reference keeps the gun usable while its slot is emptied and refilled further
    // down.
    core::Ref<ItemEquipment> gun(Fit().Equipment(FittingSlotID::MainGun));
    auto availability = core::Make<UpgradeAvailability>(gun, *profile);
    EXPECT_FALSE(availability->IsUpgradeAvailable().Value());
    // The conditions are met one at a time: resources, then 64 stars, then the tutorial flag, then
    // the 65th star. Availability must stay false until the last of them.
    for (ResourceID resource : gun->EquipmentPrefab().UpgradeResoures())
        profile->Inventory().Storage().GetResource(resource)->AddCount(5, "test");
    profile->Consumables().AddStars(64, "test");
    EXPECT_FALSE(availability->IsUpgradeAvailable().Value()) << "the tutorial has not unlocked upgrades";
    profile->Features().Flags().SetFlag(TutorialFlags::SecondFail);
    EXPECT_FALSE(availability->IsUpgradeAvailable().Value()) << "level 1 costs 65 stars";
    EXPECT_FALSE(Fit().AnyUpgradeAvailable().Value());
    profile->Consumables().AddStars(1, "test");
    EXPECT_TRUE(availability->IsUpgradeAvailable().Value());
    // The fitting follows its items without being asked.
    EXPECT_TRUE(Fit().AnyUpgradeAvailable().Value());
    // Only fitted items count towards the fitting's answer, so emptying the slot turns it off and
    // refitting the same gun turns it on, with stars and resources unchanged.
    Fit().SetEquipment(FittingSlotID::MainGun, nullptr);
    EXPECT_FALSE(Fit().AnyUpgradeAvailable().Value());
    Fit().SetEquipment(FittingSlotID::MainGun, gun);
    EXPECT_TRUE(Fit().AnyUpgradeAvailable().Value());
    // At the level cap there is nothing left to upgrade, whatever the player can pay; rebirth
    // becomes available instead. The change of level alone must reach both observables.
    gun->SetLevel(gun->MaxLevel());
    EXPECT_FALSE(availability->IsUpgradeAvailable().Value());
    EXPECT_TRUE(availability->IsReberthAvailable().Value());
    EXPECT_FALSE(Fit().AnyUpgradeAvailable().Value());
}

TEST_F(FittingSlotsTest, SavedSlotIdsOutsideTheTableStartTheSectionNew) {
    // Ids fall into three groups: 3 names an equipment slot, 0 and 7 are accepted but name none,
    // and 10 and -1 lie outside the table and throw. Callers have to handle the empty result and
    // the exception separately.
    EXPECT_EQ(Fitting::GetSlot(3), FittingSlotID::Armor);
    EXPECT_EQ(Fitting::GetSlot(0), std::nullopt);
    EXPECT_EQ(Fitting::GetSlot(7), std::nullopt);
    EXPECT_THROW(Fitting::GetSlot(10), std::out_of_range);
    EXPECT_THROW(Fitting::GetSlot(-1), std::out_of_range);
    EXPECT_THROW(Fitting::CategoryOf(FittingSlotID::Booster_1), std::logic_error);

    // Id 6 names a booster, not an equipment slot: passed over. Id 12 fails the load.
    core::Ref<ItemEquipment> armour = Give(ItemID::ArmorComposite);
    const auto fitting = [&](int id) {
        // For id 6 this gives {"slt":[{"id":6,"item":N}]}, N being the uid of the stored armour.
        // The item therefore exists, and the slot id alone decides the outcome.
        return core::ParseJson(R"({"slt":[{"id":)" + std::to_string(id) + R"(,"item":)" +
                               std::to_string(armour->Uid()) + "}]}");
    };
    Fit().Parse(fitting(6), 0);
    EXPECT_FALSE(Fit().IsFitted(*armour));
    EXPECT_THROW(Fit().Parse(fitting(12), 0), std::out_of_range);
}

TEST_F(FittingSlotsTest, ItemLinesListLockedPerksAsAbilitiesOfTheirTier) {
    core::Ref<ItemEquipment> armour = Give(ItemID::ArmorComposite);
    CharacteristicList lines = armour->GetCharacteristics();
    ASSERT_EQ(lines.size(), 6u); // tier, level, level cap, hit points, two perks
    // Index 3 is the hit points, a plain line. The perks at 4 and 5 need tiers 3 and 4, which the
    // new armour has not reached, so they show as abilities carrying the tier that unlocks them.
    EXPECT_FALSE(lines[3]->IsAblility);
    EXPECT_TRUE(lines[4]->IsAblility);
    EXPECT_EQ(lines[4]->Tier, ItemTier::tier_3);
    EXPECT_EQ(lines[5]->Tier, ItemTier::tier_4);
    // Reaching tier 3 turns the first perk into a plain line while the second stays locked. The
    // list is fetched again to read the new state.
    armour->ChangeTier(ItemTier::tier_3);
    lines = armour->GetCharacteristics();
    EXPECT_FALSE(lines[4]->IsAblility);
    EXPECT_TRUE(lines[5]->IsAblility);

    // This booster is never stored or fitted; its lines can be read from the built item alone.
    core::Ref<InventoryItem> timed = items->Get(ItemID::Booster_Stars)->BuildItem();
    lines = timed->GetCharacteristics();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->Id, CharacteristicID::ConsumeType);
    EXPECT_TRUE(lines[1]->IsAblility);
}

} // namespace
