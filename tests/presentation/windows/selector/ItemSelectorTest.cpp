// The item selector and its rows: layout of the list, closing by button and back
// key, rows that follow their item, and the rebuild when a timed booster goes.
#include "presentation/windows/support/ItemsFixture.h"

#include "domain/progress/fitting/Fitting.h"
#include "framework/FApplication.h"
#include "framework/environments/Environment.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/widgets/indicators/TireStars.h"
#include "presentation/windows/items/EquipmentItemWindow.h"
#include "presentation/windows/selector/BoosterSelectorItem.h"
#include "presentation/windows/selector/EquipmentSelectorItem.h"
#include "presentation/windows/selector/ItemSelector.h"
#include "presentation/windows/selector/ItemSources.h"
#include "presentation/windows/selector/SlotSelectors.h"
#include "ui/elements/Metrics.h"

namespace items_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;

// Opens the equipment and booster selectors on a test profile, changes the fitting or the items
// behind them, and checks what the rows show. The open helpers run one frame before handing the
// selector back, so tests see it after its first update. Two kinds of change are told apart: those
// a row takes in place, where the same row object must remain, and those that rebuild the list,
// where the old row must be removed.
class ItemSelectorTest : public ItemsFixture {
protected:
    core::Ref<ItemSelector> OpenEquipment(FittingSlotID slot) {
        auto selector = OpenEquipmentSelector(slot);
        Frame();
        return selector;
    }
    core::Ref<ItemSelector> OpenBoosters(int slot) {
        auto selector = OpenBoosterSelector(slot);
        Frame();
        return selector;
    }
    template <class T>
    static T* Find(UI::Element& root) {
        return root.GetChild<T>(true);
    }
};

TEST_F(ItemSelectorTest, RowsStand254PointsApartAndTheZoneScrollsOverAllOfThem) {
    if (IsSkipped()) return;
    // Six weapons are given but seven rows are expected, since the profile already has one for the
    // main gun.
    for (int i = 0; i < 6; ++i)
        GiveEquipment(ItemID::WeaponMainShotgun, 1, 2 + i);
    auto selector = OpenEquipment(FittingSlotID::MainGun);
    ASSERT_EQ(selector->Items().size(), 7u);
    // The list starts 8 points down and each row takes 254. The seventh row has index 6, so its
    // top is 8 + 6 * 254 = 1532, and the zone ends one row lower at 8 + 7 * 254 = 1786. The zone's
    // size is compared after scaling by pointScale, the row's top in plain points.
    EXPECT_FLOAT_EQ(selector->Items().back()->top().value, 8.0f + 6 * 254.0f);
    EXPECT_FLOAT_EQ(selector->scrollingZone().scrollingZoneSize(), UI::Metrics::pointScale * 1786.0f);
    // A search limited to position 0 can match only at the very start, so a result of 0 means that
    // the title begins with this mark.
    EXPECT_EQ(selector->titleLabel().text().rfind("<* c:fff;>█</> ", 0), 0u);
    EXPECT_EQ(selector->Items().front()->nameLabel().text().find("#UNDEF#"), std::string::npos);

    selector->Remove();
    auto empty = OpenEquipment(FittingSlotID::Armor);
    EXPECT_TRUE(empty->Items().empty());
    // With no rows just the 8 points of the top margin are left.
    EXPECT_FLOAT_EQ(empty->scrollingZone().scrollingZoneSize(), UI::Metrics::pointScale * 8.0f);
}

TEST_F(ItemSelectorTest, TheBackKeyClosesItOnceAndLeavesTheEntryBelow) {
    if (IsSkipped()) return;
    int below = 0;
    // This entry is pushed before the selector opens, so it lies beneath the selector's own. The
    // counter shows that the first press stops at the selector and the second gets through to it.
    Env().PushEscapeAction([&] {
        ++below;
        return true;
    });
    auto selector = OpenEquipment(FittingSlotID::MainGun);
    Env().Escape();
    Frame();
    EXPECT_TRUE(selector->IsRemoved());
    EXPECT_EQ(below, 0);
    Env().Escape();
    Frame();
    EXPECT_EQ(below, 1);

    auto again = OpenEquipment(FittingSlotID::MainGun);
    TapOn(again->backButton());
    EXPECT_TRUE(again->IsRemoved());
}

TEST_F(ItemSelectorTest, RowsFollowTheirItemWithoutARebuild) {
    if (IsSkipped()) return;
    auto armour = GiveEquipment(ItemID::ArmorComposite);
    auto selector = OpenEquipment(FittingSlotID::Armor);
    ASSERT_EQ(selector->Items().size(), 1u);
    // The row is fetched once and every later check uses this pointer, so a list that replaced its
    // rows would not pass the comparison at the end of the test.
    auto* row = selector->Items().front()->As<EquipmentSelectorItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->armedLabel().bVisible());
    EXPECT_FALSE(row->upgradableIcon().bVisible());

    Fitting().GetSlot(FittingSlotID::Armor).SetEquipment(armour);
    // The armed mark is checked after 0.4 seconds of frames, both when the armour goes in and when
    // it comes out. The level and the tier further down are read straight after the change, with
    // no frame between.
    Run(0.4);
    EXPECT_TRUE(row->armedLabel().bVisible());
    AllowUpgrades();
    EXPECT_TRUE(row->upgradableIcon().bVisible());
    armour->SetLevel(7);
    EXPECT_EQ(row->levelValue().text(), "7");
    armour->ChangeTier(ItemTier::tier_3);
    EXPECT_EQ(row->tireStars().starCount(), 3);
    Fitting().GetSlot(FittingSlotID::Armor).SetEquipment(nullptr);
    Run(0.4);
    EXPECT_FALSE(row->armedLabel().bVisible());
    EXPECT_EQ(selector->Items().front().Get(), row);
}

TEST_F(ItemSelectorTest, ATappedRowOpensTheItemWindowForItsSlot) {
    if (IsSkipped()) return;
    auto selector = OpenEquipment(FittingSlotID::MainGun);
    TapOn(*selector->Items().front());
    // The reference keeps the window object alive after it closes, so IsRemoved can still be asked
    // of it below.
    core::Ref<MainWeaponItemWindow> window(Gui().RootNode().GetChild<MainWeaponItemWindow>(true));
    ASSERT_NE(window, nullptr);
    // Compares addresses: the window must show the very item that sits in the slot, not an equal
    // one.
    EXPECT_EQ(&window->Item(), Fitting().GetSlot(FittingSlotID::MainGun).Item());
    // The window's back key closes the window, the next one the selector.
    Env().Escape();
    Frame();
    EXPECT_TRUE(window->IsRemoved());
    EXPECT_FALSE(selector->IsRemoved());
    Env().Escape();
    Frame();
    EXPECT_TRUE(selector->IsRemoved());
}

TEST_F(ItemSelectorTest, ATimedBoosterLeavingItsSlotRebuildsTheList) {
    if (IsSkipped()) return;
    auto timed = GiveBooster(ItemID::Booster_Stars);
    auto usable = GiveBooster(ItemID::Boosters_RepairKit);
    // The timed booster has to be in the slot before the selector opens; the test starts from a
    // list of two, with the timed one in front.
    Fitting().GetBoosterSlot(1).SetBooster(timed);
    auto selector = OpenBoosters(1);
    ASSERT_EQ(selector->Items().size(), 2u);
    // Held by reference because the rebuild drops this row from the list, and the test still asks
    // it afterwards whether it was removed.
    core::Ref<BoosterSelectorItem> timedRow(selector->Items().front()->As<BoosterSelectorItem>());
    ASSERT_NE(timedRow, nullptr);
    EXPECT_NE(timedRow->boosterTimer(), nullptr);
    EXPECT_NE(timedRow->description().text().find("Lasts 30m"), std::string::npos)
        << timedRow->description().text();

    // Putting the usable one in replaces the timed one, which is used up.
    Fitting().GetBoosterSlot(1).SetBooster(usable);
    Frame();
    // Two rows become one because the replaced booster is gone from the profile, not merely out of
    // its slot.
    ASSERT_EQ(selector->Items().size(), 1u);
    EXPECT_EQ(&selector->Items().front()->Item(), usable.Get());
    EXPECT_TRUE(timedRow->IsRemoved());
    // A usable booster leaving its slot only loses its mark.
    auto* row = selector->Items().front().Get();
    // Emptying the slot of a usable booster uses nothing up, so the same row must still be there
    // after the frame.
    Fitting().GetBoosterSlot(1).SetBooster(nullptr);
    Frame();
    EXPECT_EQ(selector->Items().front().Get(), row);
}

} // namespace
} // namespace items_test
