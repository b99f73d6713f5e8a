// The storage lists tab over a real profile: the sort orders, the grid with its
// empty row after each block, the sticky titles and the sliding tab title, the tiles'
// taps and a count that follows its stack.
#include "presentation/home/support/HomeFixture.h"

#include "apart/home/ResourceSlot_old.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/Storage.h"
#include "framework/localization/Localization.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/storage/EquipmentItemSlot.h"
#include "presentation/home/storage/ResourceItemSlot.h"
#include "presentation/home/storage/ResourcesSection.h"
#include "presentation/home/storage/StorageComparers.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/windows/items/BoosterItemWindow.h"
#include "presentation/windows/items/NewItemWindow.h"
#include "ui/gui/GUI.h"

#include <algorithm>
#include <stdexcept>

namespace home_test {
namespace {

using namespace Tarvok::Emvironments::Base;
using namespace Tarvok::Progress;

// Items go into the real profile's storage through the helpers before the storage page is opened,
// so a test calls Give or GiveBooster first and OpenLists after that. The two give helpers hand
// back the stored object itself, which lets a test change an item later and compare tiles and
// windows with it by address.
class StorageLists : public HomeFixture {
protected:
    Storage& Stock() const { return Profile().Inventory().Storage(); }
    // Builds a fresh item from the registry's definition. The id must belong to equipment, because
    // the result of the downcast is used without a check.
    core::Ref<ItemEquipment> Give(ItemID id, int tier = 1, int level = 1) {
        core::Ref<InventoryItem> item = Profile().Items().Get(id)->BuildItem();
        auto equipment = core::Ref<ItemEquipment>(dynamic_cast<ItemEquipment*>(item.Get()));
        // Tier and level are set before AddItem, so the storage receives the finished item.
        equipment->ChangeTier(static_cast<ItemTier>(tier));
        equipment->SetLevel(level);
        Stock().AddItem(item, "test");
        return equipment;
    }
    core::Ref<ItemBooster> GiveBooster(ItemID id) {
        core::Ref<InventoryItem> item = Profile().Items().Get(id)->BuildItem();
        Stock().AddItem(item, "test");
        return core::Ref<ItemBooster>(dynamic_cast<ItemBooster*>(item.Get()));
    }
    // Opens home, goes to the storage page and then asks for section 1, with a wait after each
    // switch. The second wait spans the fade and the camera's turn, during which currentSection()
    // is null; a shorter one could leave nothing to cast.
    ResourcesSection& OpenLists() {
        OpenHome();
        Screen().SwitchToPage(HomeScreen::Storage);
        Run(0.7);
        StorageSection::SwitchToSection(1);
        Run(0.8);
        auto* tab = dynamic_cast<ResourcesSection*>(
            static_cast<StorageSection&>(Screen().page(HomeScreen::Storage)).currentSection());
        EXPECT_NE(tab, nullptr);
        return *tab;
    }
    template <class T>
    std::vector<T*> TilesOf(const ResourcesSection& tab) const {
        // Keeps the tab's own tile order, so an index into the result is a place on screen among
        // tiles of that type. Asking for the base StorageItemSlot gathers tiles of several kinds
        // in one list.
        std::vector<T*> out;
        for (const auto& tile : tab.tiles())
            if (auto* t = dynamic_cast<T*>(tile.Get())) out.push_back(t);
        return out;
    }
};

TEST_F(StorageLists, EquipmentSortsByRarityThenIdThenTierThenLevel) {
    struct Case {
        ItemID id;
        int tier, level;
    };
    // In the wanted order: Elite first; among Rare the higher id; two machine guns by
    // tier, then by level.
    const std::vector<Case> want{{ItemID(53), 1, 1},
                                 {ItemID(21), 1, 1},
                                 {ItemID(3), 1, 1},
                                 {ItemID::WeaponMainMachinegun, 3, 2},
                                 {ItemID::WeaponMainMachinegun, 2, 9},
                                 {ItemID::WeaponMainMachinegun, 2, 4}};
    // The expected order rests on the rarities in the item data. If these change, the test stops
    // here instead of reporting a wrong sort.
    ASSERT_EQ(Profile().Items().Get(ItemID(53))->Rariry(), ItemRarity::Elite);
    ASSERT_EQ(Profile().Items().Get(ItemID(21))->Rariry(), ItemRarity::Rare);
    ASSERT_EQ(Profile().Items().Get(ItemID(3))->Rariry(), ItemRarity::Rare);
    std::vector<core::Ref<ItemEquipment>> items;
    // The items are given out of order, starting with the third wanted one, so that leaving them
    // as they are cannot pass.
    for (size_t i : {2u, 4u, 0u, 5u, 1u, 3u})
        items.push_back(Give(want[i].id, want[i].tier, want[i].level));
    // Here the comparer serves as a less-than on a separate vector of references, while the checks
    // below call its three-way Compare.
    std::sort(items.begin(), items.end(),
              [](const auto& a, const auto& b) { return EquipmentComparer()(*a, *b); });
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(items[i]->ItemID(), want[i].id) << i;
        EXPECT_EQ(static_cast<int>(items[i]->Tier()), want[i].tier) << i;
        EXPECT_EQ(items[i]->Level(), want[i].level) << i;
    }
    EXPECT_EQ(EquipmentComparer().Compare(*items[0], *items[0]), 0);
    const auto elite = GiveBooster(ItemID::Booster_Stars), rare = GiveBooster(ItemID::Booster_Lish),
               rareLow = GiveBooster(ItemID::Boosters_RepairKit),
               common = GiveBooster(ItemID::Booster_ArmorPlates);
    // A negative result puts the first argument earlier. The three checks form a chain: elite,
    // rare, the lower of the rare pair, common.
    EXPECT_LT(BoosterComparer().Compare(*elite, *rare), 0);
    EXPECT_LT(BoosterComparer().Compare(*rare, *rareLow), 0);
    EXPECT_LT(BoosterComparer().Compare(*rareLow, *common), 0);
    // The first item given above was ItemID(3), so a machine gun at the front is the one the
    // profile started with.
    EXPECT_EQ(Stock().Equipment().front()->ItemID(), ItemID::WeaponMainMachinegun)
        << "the storage keeps its order";
}

TEST_F(StorageLists, TheGridLeavesAnEmptyRowAfterAFullRowAndTitlesFollowTheirBlocks) {
    // The new profile's machine gun and seven more: two full rows.
    for (int i = 0; i < 7; ++i)
        Give(ItemID::WeaponMainMachinegun);
    GiveBooster(ItemID::Booster_Lish);
    ResourcesSection& tab = OpenLists();
    const auto equipment = TilesOf<EquipmentItemSlot>(tab);
    // One gun from the new profile plus the seven given.
    ASSERT_EQ(equipment.size(), 8u);
    EXPECT_FLOAT_EQ(equipment[0]->verticalRaw().value, 117.0f);
    // Four tiles make a row: index 3 ends the first at 390, and index 4 starts the second at -390,
    // one row height of 310 further down, at 427.
    EXPECT_FLOAT_EQ(equipment[3]->horizontalRaw().value, 390.0f);
    EXPECT_FLOAT_EQ(equipment[4]->verticalRaw().value, 117.0f + 310.0f);
    EXPECT_FLOAT_EQ(equipment[4]->horizontalRaw().value, -390.0f);
    // 117, two rows, the empty row, 120, then 30 to the title.
    ASSERT_NE(tab.boostersTitle(), nullptr);
    // With two full rows this is 117 + 930 + 150 = 1197.
    EXPECT_FLOAT_EQ(tab.boostersTop(), 117.0f + 3 * 310.0f + 120.0f + 30.0f);
    // The booster tiles start 110 below their title, at 1307, which puts the resources title at
    // 1307 + 310 + 130 = 1747.
    const float boosters = tab.boostersTop() + 110.0f;
    EXPECT_FLOAT_EQ(tab.resourcesTop(), boosters + 310.0f + 130.0f) << "one booster: a row and no more";
    const size_t resources = Stock().Resources().size();
    EXPECT_EQ(TilesOf<ResourceItemSlot>(tab).size(), resources);
    // The division rounds up, and an exact multiple of four gains the empty row: 8 resources take
    // 2 + 1 = 3 rows, 9 take 3 + 0 = 3.
    const float rows = float((resources + 3) / 4) + (resources % 4 == 0 ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(tab.maxScrollPoints(), tab.resourcesTop() + 150.0f + rows * 310.0f + 310.0f);

    // The titles stick at the top; the tab title goes as the first one comes near.
    tab.ScrollTo(tab.boostersTop() - 62.0f);
    // The scroll stops 62 short of the boosters title, so that title stands at 62 and the tab
    // title, 124 high in its travel, is pushed halfway out.
    EXPECT_FLOAT_EQ(tab.boostersTitle()->verticalRaw().value, 62.0f);
    EXPECT_FLOAT_EQ(tab.titleLine().verticalRaw().value, -62.0f);
    tab.ScrollTo(tab.resourcesTop() + 10.0f);
    // Scrolled 10 past the resources title, both block titles are held at 0 instead of going
    // negative, and the tab title stops at its full -124.
    EXPECT_FLOAT_EQ(tab.boostersTitle()->verticalRaw().value, 0.0f);
    EXPECT_FLOAT_EQ(tab.resourcesTitle().verticalRaw().value, 0.0f);
    EXPECT_FLOAT_EQ(tab.titleLine().verticalRaw().value, -124.0f);
    tab.ScrollTo(0.0f);
    EXPECT_FLOAT_EQ(tab.titleLine().verticalRaw().value, 0.0f);
}

TEST_F(StorageLists, WithoutEquipmentOrBoostersTheResourcesTitleStandsAtTheTop) {
    // The reference is held because RemoveEquipment takes the item itself; it keeps the gun alive
    // after the storage lets it go.
    const core::Ref<ItemEquipment> gun = Stock().Equipment().front();
    Stock().RemoveEquipment(*gun);
    ResourcesSection& tab = OpenLists();
    EXPECT_EQ(tab.boostersTitle(), nullptr);
    // With no block above, the 117 offset and the gaps between blocks fall away as well, so the
    // tab title has no distance over which to slide gradually.
    EXPECT_FLOAT_EQ(tab.resourcesTop(), 0.0f);
    tab.ScrollTo(1.0f);
    EXPECT_FLOAT_EQ(tab.titleLine().verticalRaw().value, -124.0f) << "pushed fully out by the first scroll";
}

TEST_F(StorageLists, TilesOpenTheirWindowsAndResourceCountsFollowTheirStacks) {
    const core::Ref<ItemBooster> booster = GiveBooster(ItemID::Booster_Lish);
    ResourcesSection& tab = OpenLists();
    ResourceItemSlot& resource = *TilesOf<ResourceItemSlot>(tab).front();
    EXPECT_FALSE(resource.tapController().Active) << "resource tiles take no taps";
    ASSERT_NE(resource.infoLabel(), nullptr);
    EXPECT_EQ(resource.infoLabel()->text(), std::to_string(resource.Resource().Count()));
    resource.Resource().AddCount(7, "test");
    // No frame runs between AddCount and this check, so the label has to be updated within the
    // call itself.
    EXPECT_EQ(resource.infoLabel()->text(), std::to_string(resource.Resource().Count()));

    EquipmentItemSlot& gun = *TilesOf<EquipmentItemSlot>(tab).front();
    EXPECT_EQ(gun.tierStars().starCount(), static_cast<int>(gun.Equipment().Tier()));
    gun.Equipment().ChangeTier(ItemTier::tier_3);
    // The stars follow the tier in the same way, at once and without a rebuilt tile.
    EXPECT_EQ(gun.tierStars().starCount(), 3);
    Tap(CentreOf(gun));
    Run(0.4);
    auto* window = Gui().RootNode().GetChild<Tarvok::GUI::Components::NewItemWindow>(false);
    ASSERT_NE(window, nullptr);
    // Compared by address: the window must show the very item behind the tile, not an equal one.
    EXPECT_EQ(&window->Item(), &gun.Equipment());
    // The window is closed and given time to leave before the next tile is tapped.
    window->Close();
    Run(0.4);

    // The base type matches tiles of all the lists. The single gun is at index 0, so the booster
    // comes at 1; the address check below guards that assumption before the tap.
    auto* boosterTile = TilesOf<StorageItemSlot>(tab)[1];
    ASSERT_EQ(&boosterTile->Item(), booster.Get());
    Tap(CentreOf(*boosterTile));
    Run(0.4);
    auto* boosterWindow = Gui().RootNode().GetChild<Tarvok::GUI::Components::BoosterItemWindow>(false);
    ASSERT_NE(boosterWindow, nullptr);
    EXPECT_EQ(&boosterWindow->Item(), booster.Get());
}

TEST_F(StorageLists, AnItemOfNoStorageKindHasNoTile) {
    // Built from the registry but not added to the storage, since Create is called directly. An
    // item of an unsuitable kind and an empty reference must both throw, not yield a null tile.
    core::Ref<InventoryItem> gold = Profile().Items().Get(ItemID(301))->BuildItem();
    EXPECT_THROW(StorageItemSlot::Create(gold), std::logic_error);
    EXPECT_THROW(StorageItemSlot::Create({}), std::logic_error);
}

TEST_F(StorageLists, TheEarlierResourceTileNamesItsResourceAndFollowsItsCount) {
    OpenHome();
    auto* uranium = dynamic_cast<ItemResourse*>(Stock().GetFirstItem(ItemID::ResourceUranium));
    ASSERT_NE(uranium, nullptr);
    // This tile is made by hand and hung on the GUI root with a high z-index, over the home
    // screen, because it does not come from the lists tab.
    auto tile = Nimbra::UI::New<ResourceSlot_old>(core::Ref<ItemResourse>(uranium));
    tile->Center(0).Middle(0).ZIndex(900).AppendTo(Gui().RootNode());
    EXPECT_EQ(tile->nameLabel().text(), Nimbra::Common::Localization::GetString("resource.name.Uranium"));
    uranium->AddCount(12, "test");
    EXPECT_EQ(tile->countLabel().text(), std::to_string(uranium->Count()));
    int taps = 0;
    tile->SetAsInterractale([&] { ++taps; });
    Frame();
    Tap(CentreOf(*tile));
    Run(0.4);
    EXPECT_EQ(taps, 1);
    // The tap handler refers to the local counter, so the tile is taken out of the GUI before that
    // counter goes out of scope.
    tile->Remove();
}

} // namespace
} // namespace home_test
