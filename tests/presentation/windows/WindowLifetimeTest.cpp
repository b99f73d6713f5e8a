// Opening and closing the selector and the item windows in every way a player can:
// by button, by back key, by both in one frame and in the middle of their fades. The
// profile is never changed twice by one double tap, and no object outlives them.
#include "presentation/windows/support/ItemsFixture.h"

#include "domain/progress/fitting/Fitting.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/windows/items/BoosterItemWindow.h"
#include "presentation/windows/items/EquipmentItemWindow.h"
#include "presentation/windows/selector/ItemSelector.h"
#include "presentation/windows/selector/ItemSources.h"
#include "presentation/windows/selector/SelectorItem.h"
#include "presentation/windows/slots/EquipmentSlotUI.h"

namespace items_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;

class WindowLifetimeTest : public ItemsFixture {
protected:
    void SettleAndCount() {
        Run(1.0);
        core::ReleaseRemoved();
    }
};

TEST_F(WindowLifetimeTest, EveryWayOfClosingLeavesNothingBehind) {
    if (IsSkipped()) return;
    GiveEquipment(ItemID::WeaponMainShotgun, 2, 5);
    auto slot = UI::New<WeaponSlotUI>(FittingSlotID::MainGun, "hangar.slot.type.mainweapon");
    slot->Left(100.0f).Top(600.0f).AppendTo(Gui().RootNode());
    const int escapes = Env().EscapeActionCount();
    int64_t baseline = 0;
    // The first rounds load what stays cached for the run: textures, icons,
    // glyphs, sounds. Every round after them must end where they ended.
    const int ways[] = {0, 1, 3, 0, 1, 2, 3};
    for (size_t round = 0; round < std::size(ways); ++round) {
        const int way = ways[round];
        TapOn(*slot);
        auto* selector = Gui().RootNode().GetChild<ItemSelector>(true);
        ASSERT_NE(selector, nullptr) << way;
        TapOn(*selector->Items().back());
        auto* window = Gui().RootNode().GetChild<EquipmentItemWindow>(true);
        ASSERT_NE(window, nullptr) << way;
        switch (way) {
        case 0: // the window's back button, then the selector's
            TapOn(*window->backButton());
            TapOn(selector->backButton());
            break;
        case 1: // back key and back button in the same frame, twice over
            Env().Escape();
            Tap(CentreOf(*window->backButton()));
            Run(0.3);
            Env().Escape();
            Tap(CentreOf(selector->backButton()));
            Run(0.3);
            break;
        case 2: // back keys in the middle of the fades
            Env().Escape();
            Frame();
            Env().Escape();
            Frame();
            break;
        default: // a removal from outside, the selector first
            selector->Remove();
            window->Remove();
        }
        SettleAndCount();
        EXPECT_EQ(Gui().RootNode().GetChild<ItemSelector>(true), nullptr) << way;
        EXPECT_EQ(Env().EscapeActionCount(), escapes) << way;
        if (round < 3) {
            baseline = core::Object::LiveCount();
        } else {
            EXPECT_EQ(core::Object::LiveCount(), baseline) << way;
        }
    }
}

TEST_F(WindowLifetimeTest, ADoubleTapUpgradesOnce) {
    if (IsSkipped()) return;
    AllowUpgrades();
    core::Ref<ItemEquipment> gun(Fitting().GetSlot(FittingSlotID::MainGun).Item());
    auto window = NewItemWindow::Create(FittingSlotID::MainGun, gun);
    Run(0.3);
    auto& button = static_cast<EquipmentItemWindow&>(*window).GetUpgradeButton();
    const core::Vec2 at = CentreOf(button);
    Tap(at);
    Tap(at);
    Run(0.5);
    EXPECT_EQ(gun->Level(), 2);
    // A tap whose action is still pending when the window closes changes nothing afterwards.
    Run(1.0);
    Tap(at);
    window->Remove();
    Run(0.5);
    EXPECT_EQ(gun->Level(), 2);
}

} // namespace
} // namespace items_test
