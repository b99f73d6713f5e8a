// The older layout of the item windows: its panels come a frame late, follow a
// reforge and hold the same controls as the newer windows.
#include "presentation/windows/support/ItemsFixture.h"

#include "apart/windows/older/ItemWindow.h"
#include "domain/progress/fitting/Fitting.h"

namespace items_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;

class OlderItemWindowsTest : public ItemsFixture {};

TEST_F(OlderItemWindowsTest, PanelsComeAFrameLateAndFollowTheItem) {
    if (IsSkipped()) return;
    auto bay = GiveEquipment(ItemID::DronBayBambleeBee, 1, 3);
    auto window = UI::New<EquipmentWindow>(FittingSlotID::Drone_2, bay);
    // The window builds its panels in the next frame, so code that has just created it must expect
    // null here.
    EXPECT_EQ(window->itemBlock(), nullptr);
    Frame();
    ASSERT_NE(window->itemBlock(), nullptr);
    EXPECT_NE(window->characteristicsBlock(), nullptr);
    EXPECT_NE(window->secondTitleLabel().text().find("DRONE BAYS"), std::string::npos);
    EXPECT_EQ(window->itemBlock()->itemIcon().GetAlignV(), UI::ElementAlignV::middle)
        << "a drone bay's icon is centred";
    EXPECT_EQ(window->itemBlock()->tireStars().starCount(), 1);
    // No frame runs between the change and the check: the stars must follow the item's own change
    // at once.
    bay->ChangeTier(ItemTier::tier_2);
    EXPECT_EQ(window->itemBlock()->tireStars().starCount(), 2);

    // The tap fits the bay into the slot the window was opened for.
    TapOn(window->InstallDisarmButton());
    EXPECT_EQ(Fitting().GetSlot(FittingSlotID::Drone_2).Item(), bay.Get());
    Env().Escape();
    // The window counts as removed after the frame that follows the escape, so the check needs
    // this one.
    Frame();
    EXPECT_TRUE(window->IsRemoved());
}

TEST_F(OlderItemWindowsTest, TheBoosterFormActivatesItsBooster) {
    if (IsSkipped()) return;
    auto kit = GiveBooster(ItemID::Boosters_RepairKit);
    auto window = UI::New<old_BoosterWindow>(2, kit);
    // The panels do not exist before a frame has run, and the lines below use itemBlock without a
    // null check.
    Run(0.3);
    EXPECT_FALSE(window->itemBlock()->tireStars().bVisible());
    // The tap puts the kit into booster slot 2, the number given to the window, and the button
    // then offers the opposite action.
    TapOn(window->InstallDisarmButton());
    EXPECT_EQ(Fitting().GetBoosterSlot(2).Item(), kit.Get());
    EXPECT_EQ(window->InstallDisarmButton().label().text(), "DEACTIVATE");
}

} // namespace
} // namespace items_test
