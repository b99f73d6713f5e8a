// What the selector lists for a slot: the sources, filters and sorters of the jet's
// equipment and booster slots over a prepared storage.
#include "presentation/windows/support/ItemsFixture.h"

#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Inventory.h"
#include "presentation/windows/selector/ItemSources.h"

namespace items_test {
namespace {

using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;

class ItemSourcesTest : public ItemsFixture {
protected:
    // Source, then the hangar's processors, as the selector runs them.
    ItemList Listed(FittingSlotID slot) {
        ItemList list = EquiplemtItemSource(slot).GetItemsList();
        list = EquipmentFilter(slot).Process(std::move(list));
        return EquipementSorter(slot).Process(std::move(list));
    }
    static std::vector<int32_t> Uids(const ItemList& list) {
        std::vector<int32_t> uids;
        for (const auto& item : list)
            uids.push_back(item->Uid());
        return uids;
    }
};

TEST_F(ItemSourcesTest, DroneBaysListEveryFreeCopyAndTheirOwnButNotTheOtherBays) {
    if (IsSkipped()) return;
    auto a = GiveEquipment(ItemID::DroneBayMachinegun);
    auto b = GiveEquipment(ItemID::DroneBayMachinegun);
    auto c = GiveEquipment(ItemID::DronBayMoloh);
    auto d = GiveEquipment(ItemID::DroneBayMachinegun);
    Fitting().GetSlot(FittingSlotID::Drone_1).SetEquipment(c);
    Fitting().GetSlot(FittingSlotID::Drone_2).SetEquipment(d);
    EXPECT_EQ(Uids(Listed(FittingSlotID::Drone_1)), (std::vector<int32_t>{c->Uid(), a->Uid(), b->Uid()}));
    EXPECT_EQ(Uids(Listed(FittingSlotID::Drone_2)), (std::vector<int32_t>{d->Uid(), a->Uid(), b->Uid()}));
}

TEST_F(ItemSourcesTest, LevelOneCopiesMergeByKindAndTierAndTheFittedItemLeads) {
    if (IsSkipped()) return;
    ItemEquipment* fitted = Fitting().GetSlot(FittingSlotID::MainGun).Item(); // the starting gun, level 1
    auto spare = GiveEquipment(ItemID::WeaponMainMachinegun);
    auto tier2 = GiveEquipment(ItemID::WeaponMainMachinegun, 2);
    auto tier2b = GiveEquipment(ItemID::WeaponMainMachinegun, 2);
    auto upgraded = GiveEquipment(ItemID::WeaponMainMachinegun, 1, 4);
    auto other = GiveEquipment(ItemID::WeaponMainShotgun, 1, 2);
    GiveEquipment(ItemID::WeaponSecondaryRocketlauncher);
    // The spare level-1 gun merges into the fitted one; a tier-2 copy has a row of its own.
    EXPECT_EQ(Uids(Listed(FittingSlotID::MainGun)),
              (std::vector<int32_t>{fitted->Uid(), upgraded->Uid(), other->Uid(), tier2->Uid()}));
    (void)spare;
    (void)tier2b;

    // Fitting the spare: the fitted copy still heads the list, however low its level.
    Fitting().GetSlot(FittingSlotID::MainGun).SetEquipment(spare);
    EXPECT_EQ(Listed(FittingSlotID::MainGun).front()->Uid(), spare->Uid());
}

TEST_F(ItemSourcesTest, BoosterFilterHidesTheKindFittedInTheOtherSlot) {
    if (IsSkipped()) return;
    auto kit = GiveBooster(ItemID::Boosters_RepairKit);
    auto kit2 = GiveBooster(ItemID::Boosters_RepairKit);
    auto stars = GiveBooster(ItemID::Booster_Stars);
    ItemList all = BoosterItemSource(1).GetItemsList();
    EXPECT_EQ(Uids(BoosterFilter(2).Process(all)),
              (std::vector<int32_t>{kit->Uid(), kit2->Uid(), stars->Uid()}));
    Fitting().GetBoosterSlot(2).SetBooster(kit);
    EXPECT_EQ(Uids(BoosterFilter(2).Process(all)), (std::vector<int32_t>{stars->Uid()}));
}

TEST_F(ItemSourcesTest, AnEmptyStorageListsNothing) {
    if (IsSkipped()) return;
    EXPECT_TRUE(Listed(FittingSlotID::Armor).empty());
    EXPECT_TRUE(BoosterFilter(1).Process(BoosterItemSource(2).GetItemsList()).empty());
}

} // namespace
} // namespace items_test
