/*
 * Covers the upgrade and reforge steps of one piece of equipment, the observables that tell
 * whether a step is available, and the records saved for upgrades. The fixture loads a profile and
 * keeps its first equipment item as the subject; tests then hand out stars and resources, set the
 * tutorial flag that opens upgrades, and call TryUpdate or TryReforge. Those calls take payment
 * from the wallet and storage, so the checks look at the item, the balances and the raised events
 * together.
 */
#include "domain/progress/equipment/EquipmentUpgrade.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/equipment/EquipmentEvents.h"
#include "domain/progress/equipment/RequaredResources.h"
#include "domain/progress/equipment/RequaredResourcesPrefab.h"
#include "domain/progress/equipment/UpgradeAvailability.h"
#include "domain/progress/equipment/UpgradesCollection.h"
#include "domain/progress/features/Features.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/Storage.h"

using namespace Tarvok::Progress;
using progress_tests::ProgressFixture;

namespace {

class EquipmentUpgradeTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        Load();
        gun = Storage().Equipment().front();
    }
    // The return type is written out in full because the method has the same name as the type.
    Tarvok::Progress::Storage& Storage() { return profile->Inventory().Storage(); }
    void Give(ResourceID resource, int count) { Storage().GetResource(resource)->AddCount(count, "test"); }
    int Units(ResourceID resource) { return Storage().GetResource(resource)->Count(); }
    // Holds its own reference, so the item stays reachable while the tests add and remove other
    // items.
    core::Ref<ItemEquipment> gun;
};

TEST_F(EquipmentUpgradeTest, CostsFollowTheLevel) {
    struct Case {
        int level, stars, units;
    };
    // The cost belongs to the level being left. Stars keep growing, 121 * 75 + 50 = 9125 and 500 *
    // 265 + 50 = 132550, while the units stand at 30 for both levels.
    for (const Case& c :
         {Case{1, 65, 1}, Case{2, 82, 1}, Case{10, 250, 2}, Case{15, 380, 3}, Case{30, 950, 10},
          Case{70, 3550, 23}, Case{121, 121 * 75 + 50, 30}, Case{500, 500 * 265 + 50, 30}}) {
        EXPECT_EQ(ItemEquipment::GetUpgaradeCost(c.level), c.stars) << c.level;
        EXPECT_EQ(RequaredResources::UpgradeCount(c.level), c.units) << c.level;
    }
}

TEST_F(EquipmentUpgradeTest, UpgradesWaitForTheTutorialThenRunToTheTierMaximumAndReforge) {
    const std::vector<ResourceID>& needs = gun->EquipmentPrefab().UpgradeResoures();
    ASSERT_FALSE(needs.empty());
    profile->Consumables().AddStars(5000, "test");
    for (ResourceID resource : needs)
        Give(resource, 100);
    // Stars and resources are plentiful here, so the refusal comes from the SecondFail flag not
    // being set, and the level stays at 1.
    EXPECT_FALSE(EquipmentUpgrade::TryUpdate(*gun, *profile));
    EXPECT_EQ(gun->Level(), 1);

    profile->Features().Flags().SetFlag(TutorialFlags::SecondFail);
    int upgrades = 0;
    profile->EventBus().RegisterHandler<EquipmentUpgraded>([&](EquipmentUpgraded& e) {
        ++upgrades;
        // The level is already raised when handlers hear the event.
        EXPECT_EQ(e.Level, gun->Level());
    });
    // The loop ends at the tier's top level, not for lack of means. From level 1 to 15 takes 14
    // steps that cost 2758 of 5000 stars and 20 of 100 units of each resource.
    while (EquipmentUpgrade::TryUpdate(*gun, *profile)) {}
    EXPECT_EQ(upgrades, 14);
    EXPECT_EQ(gun->Level(), 15);
    EXPECT_EQ(profile->Consumables().Stars().Value(), 5000 - 2758);
    for (ResourceID resource : needs)
        EXPECT_EQ(Units(resource), 100 - 20);
    EXPECT_TRUE(EquipmentUpgrade::CanReforge(*gun));

    // The recipe wants another machine gun of tier 1; a fitted one is never taken.
    const CraftReciept* recipe = gun->CurrentReforgeReciept();
    ASSERT_NE(recipe, nullptr);
    // Hands over the resource materials but not the item the recipe also wants, so the next
    // failure can only come from the missing spare.
    for (const core::Ref<CraftMaterial>& material : recipe->Materials())
        if (const auto* resource = dynamic_cast<const MaterialResource*>(material.Get()))
            Give(resource->Resource, resource->NeedCount);
    EXPECT_FALSE(EquipmentUpgrade::TryReforge(*gun, *profile));
    Storage().AddItem(items->Get(ItemID::WeaponMainMachinegun)->BuildItem());
    core::Ref<ItemEquipment> spare = Storage().Equipment().back();
    // The predicate marks items that may not be used up. With the one spare excluded the reforge
    // fails, and both items stay in storage.
    EXPECT_FALSE(EquipmentUpgrade::TryReforge(
        *gun, *profile, [&](const ItemEquipment& item) { return &item == spare.Get(); }));
    EXPECT_EQ(Storage().Equipment().size(), 2u);
    ASSERT_TRUE(EquipmentUpgrade::TryReforge(*gun, *profile));
    EXPECT_EQ(gun->Tier(), ItemTier::tier_2);
    // A reforge raises the tier and the level limit, to 30, but keeps the level reached.
    EXPECT_EQ(gun->Level(), 15);
    EXPECT_EQ(gun->MaxLevel(), 30);
    EXPECT_EQ(Storage().Equipment().size(), 1u);
    // The spare has left storage, yet its id can still be read because the test holds a reference
    // to it.
    EXPECT_EQ(Storage().GetItem(spare->Uid()), nullptr);

    // Measured after the reforge so its cost does not mix in. The step from level 15 costs 380
    // stars and 3 units, as in the cost table above.
    const int stars = profile->Consumables().Stars().Value();
    const int units = Units(needs[0]);
    ASSERT_TRUE(EquipmentUpgrade::TryUpdate(*gun, *profile));
    EXPECT_EQ(profile->Consumables().Stars().Value(), stars - 380);
    EXPECT_EQ(Units(needs[0]), units - 3);
}

TEST_F(EquipmentUpgradeTest, TheTutorialGateIsChosenOnceAtConstruction) {
    profile->Consumables().AddStars(100, "test");
    for (ResourceID resource : gun->EquipmentPrefab().UpgradeResoures())
        Give(resource, 5);
    // Built while the flag is still unset, so it gets the observable that combines the flag with
    // the rules. One built after the flag is set gets the plain rule observable. The names tell
    // the two apart.
    auto locked = core::Make<UpgradeAvailability>(gun, *profile);
    EXPECT_EQ(locked->IsUpgradeAvailable().Name(), "IsUpgradeAvailable.mixed");
    EXPECT_FALSE(locked->IsUpgradeAvailable().Value());
    // CheckUpgradeAbility leaves the tutorial out: 100 stars cover the 65 of level 1, and 5 units
    // cover the 1 needed.
    EXPECT_TRUE(locked->CheckUpgradeAbility()) << "the rules alone allow the step";
    profile->Features().Flags().SetFlag(TutorialFlags::SecondFail);
    EXPECT_TRUE(locked->IsUpgradeAvailable().Value()) << "the flag alone opens it";

    auto open = core::Make<UpgradeAvailability>(gun, *profile);
    EXPECT_EQ(open->IsUpgradeAvailable().Name(), "ov.UpgradeAvailable");
    EXPECT_TRUE(open->IsUpgradeAvailable().Value());
    // At the top level both kinds close the upgrade again, and the reforge becomes available in
    // its place.
    gun->SetLevel(gun->MaxLevel());
    EXPECT_FALSE(open->IsUpgradeAvailable().Value());
    EXPECT_FALSE(locked->IsUpgradeAvailable().Value());
    EXPECT_TRUE(open->IsReberthAvailable().Value());
}

TEST_F(EquipmentUpgradeTest, AvailabilityIsJudgedOnceAStepHasEnded) {
    profile->Features().Flags().SetFlag(TutorialFlags::SecondFail);
    profile->Consumables().AddStars(1000, "test");
    for (ResourceID resource : gun->EquipmentPrefab().UpgradeResoures())
        Give(resource, 10);
    // One step below the tier's limit of 15, so a single upgrade changes both answers: upgrading
    // closes and reforging opens.
    gun->SetLevel(14);
    auto availability = core::Make<UpgradeAvailability>(gun, *profile);
    ASSERT_EQ(availability->Resources().size(), gun->EquipmentPrefab().UpgradeResoures().size());
    ASSERT_TRUE(availability->IsUpgradeAvailable().Value());
    // Starts as true so that the later check fails if the handler is never called.
    bool reforgeShownMidStep = true;
    profile->EventBus().RegisterHandler<EquipmentUpgraded>([&](EquipmentUpgraded& e) {
        // During the step the item tells listeners to ignore its changes. Without that, a view
        // would offer the reforge at level 15 while the upgrade is still being paid for.
        EXPECT_TRUE(e.Equipment->IgnoreDataChanging());
        reforgeShownMidStep = availability->IsReberthAvailable().Value();
    });
    ASSERT_TRUE(EquipmentUpgrade::TryUpdate(*gun, *profile));
    EXPECT_FALSE(reforgeShownMidStep) << "level 15 is reached before the step pays";
    EXPECT_FALSE(gun->IgnoreDataChanging());
    // Once the step has ended the mark is gone and the observables have caught up with the new
    // level.
    EXPECT_TRUE(availability->IsReberthAvailable().Value());
    EXPECT_FALSE(availability->IsUpgradeAvailable().Value());
    EXPECT_EQ(gun->GetUpgradeRsourceCost(), 15 / 5 + 1);
}

TEST_F(EquipmentUpgradeTest, PerTierResourceCountsAndTheUpgradeRecords) {
    const RequaredResourcesPrefab price{ResourceID::Uranium, 1, 2, 3, 4};
    EXPECT_EQ(price.CountByTiers(), (std::array<int, 4>{1, 2, 3, 4}));
    for (int tier = 1; tier <= 4; ++tier)
        EXPECT_EQ(price.GetCount(static_cast<ItemTier>(tier)), tier);
    // The values on either side of the range, 0 and 5, must throw rather than return some count.
    for (int tier : {0, 5}) {
        try {
            price.GetCount(static_cast<ItemTier>(tier));
            ADD_FAILURE() << tier;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Unknown Tier for resource");
        }
    }

    auto upgrades = core::Make<UpgradesCollection>(*profile);
    EXPECT_EQ(upgrades->Name(), "upgrades");
    // The names carry each record's id, 4 for the armor and 3 for the launcher, the same numbers
    // that appear as "i" in the saved list.
    EXPECT_EQ(upgrades->Armor().LevelObservable().Name(), "ov.upgrade.4.level");
    EXPECT_EQ(upgrades->MisssileLauncher().StageObservable().Name(), "ov.upgrade.3.Stage");
    std::string text;
    Nimbra::DataProcess::JSON_Writer writer(text);
    writer.BeginDocument();
    upgrades->Save(writer);
    writer.EndDocument();
    // Pins the saved form exactly: the records come in the order 4, 1, 2, 3, and untouched ones
    // are written too, with zeros.
    EXPECT_EQ(text, R"({"upgrades":{"list":[{"i":4,"l":0,"s":0},{"i":1,"l":0,"s":0},)"
                    R"({"i":2,"l":0,"s":0},{"i":3,"l":0,"s":0}]}})");
}

TEST_F(EquipmentUpgradeTest, TheLastTierShowsWhereItStands) {
    gun->ChangeTier(ItemTier::tier_4);
    gun->SetLevel(120);
    // With no tier above, GetUpgraded returns the present tier and level instead of a next step,
    // the recipe is null and the next tier's limit is the present one.
    const ItemUpgradeProgress next = gun->GetUpgraded();
    EXPECT_EQ(next.Tier, ItemTier::tier_4);
    EXPECT_EQ(next.Level, 120);
    EXPECT_FALSE(EquipmentUpgrade::CanReforge(*gun));
    EXPECT_EQ(gun->MaxLevelNextTier(), 120);
    EXPECT_EQ(gun->CurrentReforgeReciept(), nullptr);
    // A tier outside the enumeration leaves the item at tier 4.
    gun->ChangeTier(static_cast<ItemTier>(9));
    EXPECT_EQ(gun->Tier(), ItemTier::tier_4);
}

TEST_F(EquipmentUpgradeTest, FlagsSurviveAReload) {
    profile->Features().Flags().SetFlag(TutorialFlags::SecondFail);
    profile->Features().Flags().SetFlag(TutorialFlags::FirstFail);
    // Marks the profile so that Tick has something to write; Load then reads the flags back from
    // the save.
    profile->MarkAsDirty();
    Tick();
    Load();
    // Asks by number, so renumbering the flag behind 9 would fail here. CrateOpened was never set
    // and shows that the load does not switch on other flags.
    EXPECT_TRUE(profile->Features().Flags().GetFlag(static_cast<TutorialFlags>(9)));
    EXPECT_FALSE(profile->Features().Flags().GetFlag(TutorialFlags::CrateOpened));
    EXPECT_TRUE(profile->Features().Flags().GetFlagData(TutorialFlags::SecondFail).Value());
}

} // namespace
