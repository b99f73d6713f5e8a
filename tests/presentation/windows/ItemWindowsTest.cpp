// The equipment and booster windows: fitting and taking out by their button,
// upgrades and the switch to reforge at a tier's last level, the stat, resource and
// recipe panels, and the booster window's count-down.
#include "presentation/windows/support/ItemsFixture.h"

#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/Game.h"
#include "presentation/kit/tap/TapController.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/items/BoosterItemWindow.h"
#include "presentation/windows/items/EquipmentItemWindow.h"
#include "presentation/windows/items/blocks/CharacteristicLines.h"
#include "presentation/windows/items/blocks/MaterialBlock.h"

#include <stdexcept>

namespace items_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;

// Base for the window tests. A test opens a window on an item, taps its buttons or changes the
// item behind it, and checks both the fitting and what the open window shows.
class ItemWindowsTest : public ItemsFixture {
protected:
    // Opens the window for the slot and runs 0.3 seconds so that it is in place before it is
    // tapped. The reference stays good only while window holds this object, because the next Open
    // puts another one there. The cast relies on Create making an equipment window for the slots
    // used here.
    EquipmentItemWindow& Open(FittingSlotID slot, const core::Ref<ItemEquipment>& item) {
        window = NewItemWindow::Create(slot, item);
        Run(0.3);
        return static_cast<EquipmentItemWindow&>(*window);
    }
    static std::string Caption(LabelButton& button) { return button.label().text(); }
    core::Ref<NewItemWindow> window;
};

TEST_F(ItemWindowsTest, TheButtonFitsAndTakesOutTheItemWhileTheWindowStays) {
    if (IsSkipped()) return;
    auto armour = GiveEquipment(ItemID::ArmorComposite);
    EquipmentItemWindow& w = Open(FittingSlotID::Armor, armour);
    EXPECT_EQ(Caption(w.GetInstallDisarmButton()), "EQUIP");
    TapOn(w.GetInstallDisarmButton());
    // The tap has to reach the model: the fitting now holds this very item, and the caption turns
    // round in the same window without reopening it.
    EXPECT_EQ(Fitting().GetSlot(FittingSlotID::Armor).Item(), armour.Get());
    EXPECT_EQ(Caption(w.GetInstallDisarmButton()), "REMOVE");
    Run(0.7); // the tap cooldown
    TapOn(w.GetInstallDisarmButton());
    EXPECT_EQ(Fitting().GetSlot(FittingSlotID::Armor).Item(), nullptr);
    EXPECT_EQ(Caption(w.GetInstallDisarmButton()), "EQUIP");
    EXPECT_FALSE(w.IsRemoved());
}

TEST_F(ItemWindowsTest, TheFittedMainWeaponCannotBeTakenOut) {
    if (IsSkipped()) return;
    core::Ref<ItemEquipment> gun(Fitting().GetSlot(FittingSlotID::MainGun).Item());
    // The main weapon slot is never to be left empty, so a gun that is already fitted gets no
    // button at all.
    EXPECT_FALSE(Open(FittingSlotID::MainGun, gun).GetInstallDisarmButton().bVisible());
    // Open only replaces the reference, so the first window is taken off the screen by hand before
    // the next one is opened and tapped.
    window->Remove();
    auto other = GiveEquipment(ItemID::WeaponMainShotgun);
    EquipmentItemWindow& w = Open(FittingSlotID::MainGun, other);
    // Fitting another gun replaces the old one in a single tap. The new gun is then the fitted
    // one, so the button has to vanish from this window too.
    TapOn(w.GetInstallDisarmButton());
    EXPECT_EQ(Fitting().GetSlot(FittingSlotID::MainGun).Item(), other.Get());
    EXPECT_FALSE(w.GetInstallDisarmButton().bVisible());
    // The cast produces a slot number Create does not accept, and the answer must be an exception
    // and not a window without a slot.
    EXPECT_THROW(NewItemWindow::Create(static_cast<FittingSlotID>(6), other), std::invalid_argument);
}

TEST_F(ItemWindowsTest, UpgradesRefreshTheWindowAndTheLastLevelSwitchesToReforge) {
    if (IsSkipped()) return;
    core::Ref<ItemEquipment> gun(Fitting().GetSlot(FittingSlotID::MainGun).Item());
    EquipmentItemWindow& w = Open(FittingSlotID::MainGun, gun);
    EXPECT_FALSE(w.GetUpgradeButton().tapController().Active) << "nothing to pay with yet";
    // The price for leaving level 1. After the upgrade the button must ask for the next step, 82.
    // The number is searched for inside the text, so what surrounds it does not matter.
    EXPECT_NE(w.GetUpgradeButton().priceLabel().text().find("65"), std::string::npos);
    ASSERT_EQ(w.resourcesBlock().resourceBlocks().size(), gun->EquipmentPrefab().UpgradeResoures().size());

    AllowUpgrades();
    // The window was opened before there was anything to pay with, so the button has to wake up in
    // place.
    EXPECT_TRUE(w.GetUpgradeButton().tapController().Active);
    TapOn(w.GetUpgradeButton());
    EXPECT_EQ(gun->Level(), 2);
    EXPECT_NE(w.GetUpgradeButton().priceLabel().text().find("82"), std::string::npos);
    // The level line shows the step of the next upgrade.
    const std::string levelLine = w.parametrsBlock().charLines().at(1)->label().text();
    // The level stands inside a colour tag, so the search for ">2</>" finds the current level and
    // not a 2 elsewhere in the line.
    EXPECT_NE(levelLine.find(">2</>"), std::string::npos) << levelLine;
    EXPECT_NE(levelLine.find("+"), std::string::npos) << levelLine;

    // Sets the level on the item directly, so the window has to notice the change without a tap on
    // its own button.
    gun->SetLevel(gun->MaxLevel());
    Run(0.3);
    EXPECT_TRUE(w.reforgeMode());
    EXPECT_FALSE(w.resourcesBlock().bVisible());
    EXPECT_TRUE(w.recieptBlock().bVisible());
    EXPECT_FALSE(w.recieptBlock().materials().empty());
    // Ties the button to the recipe's state, whichever it is, because this test does not arrange
    // the materials.
    EXPECT_EQ(w.GetReforgeButton().tapController().Active, w.recieptBlock().RecieptIsReady());
    // The tier line points at the next tier.
    EXPECT_NE(w.parametrsBlock().charLines().at(0)->label().text().find("->"), std::string::npos);
}

TEST_F(ItemWindowsTest, ARecipeIsReadyOnlyWithAnotherUnfittedItemForEveryEquipmentMaterial) {
    if (IsSkipped()) return;
    // Covers everything in the recipe that is not equipment, so that the missing items alone
    // decide the result below.
    AllowUpgrades();
    core::Ref<ItemEquipment> gun(Fitting().GetSlot(FittingSlotID::MainGun).Item());
    gun->SetLevel(gun->MaxLevel());
    const CraftReciept* recipe = gun->CurrentReforgeReciept();
    ASSERT_NE(recipe, nullptr);
    EquipmentItemWindow& w = Open(FittingSlotID::MainGun, gun);
    EXPECT_FALSE(w.recieptBlock().RecieptIsReady()) << "the reforged gun itself never counts";
    window->Remove();
    // Gives one item of the required kind and tier for each equipment entry. The cast gives null
    // for other materials, which are passed over.
    for (const core::Ref<CraftMaterial>& entry : recipe->Materials())
        if (const auto* m = dynamic_cast<const MaterialEquipment*>(entry.Get()))
            GiveEquipment(m->ItemId, static_cast<int>(m->Tier));
    // Readiness is read from a window opened after the gifts. From here on w must not be used,
    // because window no longer holds its object.
    EquipmentItemWindow& again = Open(FittingSlotID::MainGun, gun);
    EXPECT_TRUE(again.recieptBlock().RecieptIsReady());
    TapOn(again.GetReforgeButton());
    EXPECT_EQ(gun->Tier(), ItemTier::tier_2);
    EXPECT_FALSE(again.reforgeMode());
}

TEST_F(ItemWindowsTest, ResourceMaterialsTickAtExactlyTheNeededCount) {
    if (IsSkipped()) return;
    const core::Ref<MaterialResource> material = core::Make<MaterialResource>(
        Game::State().Items().GetResource(ResourceID::Titanium), 5, ResourceID::Titanium);
    // One short of the five needed, so the block must refuse and show its count in the reddish
    // colour.
    Storage().GetResource(ResourceID::Titanium)->AddCount(4, "test");
    auto shortBlock = MaterialBlock::Create(*material);
    ASSERT_NE(shortBlock, nullptr);
    EXPECT_FALSE(shortBlock->IsReady());
    EXPECT_EQ(static_cast<ResourceMaterialBlock&>(*shortBlock).countLabel().text(), "<* c:ff8888;>4</>/5");
    Storage().GetResource(ResourceID::Titanium)->AddCount(1, "test");
    // A second block built after the fifth unit arrived: exactly 5 of 5 has to count as enough,
    // and the colour changes with it.
    auto enough = MaterialBlock::Create(*material);
    EXPECT_TRUE(enough->IsReady());
    EXPECT_EQ(static_cast<ResourceMaterialBlock&>(*enough).countLabel().text(), "<* c:fff798;>5</>/5");
    // Blocks on no window go with their own removal.
    shortBlock->Remove();
    enough->Remove();
}

TEST_F(ItemWindowsTest, LockedAbilitiesSitOnTheBandUntilTheirTier) {
    if (IsSkipped()) return;
    auto armour = GiveEquipment(ItemID::ArmorComposite);
    EquipmentItemWindow& w = Open(FittingSlotID::Armor, armour);
    EXPECT_EQ(w.parametrsBlock().abilityLines().size(), 2u);
    // The band is 14 points plus 86 for each locked line, so two lines make 186.
    EXPECT_FLOAT_EQ(w.parametrsBlock().abilityBack().height().value, 14.0f + 2 * 86.0f);
    armour->ChangeTier(ItemTier::tier_4);
    EXPECT_TRUE(w.parametrsBlock().abilityLines().empty());
    // With nothing left to lock, the band is hidden and not merely shrunk to its 14 points.
    EXPECT_FALSE(w.parametrsBlock().abilityBack().bVisible());
    EXPECT_EQ(w.parametrsBlock().charLines().size(), 6u);
}

TEST_F(ItemWindowsTest, BoosterWindowActivatesAndShowsTheCountDownOfATimedBooster) {
    if (IsSkipped()) return;
    auto usable = GiveBooster(ItemID::Boosters_RepairKit);
    auto w = UI::New<BoosterItemWindow>(1, usable);
    w->Appear();
    Run(0.3);
    EXPECT_EQ(Caption(w->installDisarmButton()), "ACTIVATE");
    TapOn(w->installDisarmButton());
    EXPECT_EQ(Fitting().GetBoosterSlot(1).Item(), usable.Get());
    EXPECT_EQ(Caption(w->installDisarmButton()), "DEACTIVATE");
    EXPECT_EQ(w->parametrsBlock().abilityLines().size(), 1u);
    // The booster window's band has its own height: one line takes 150 points here, where the
    // equipment sum would give 100.
    EXPECT_FLOAT_EQ(w->parametrsBlock().abilityBack().height().value, 150.0f);
    w->Remove();

    auto timed = GiveBooster(ItemID::Booster_Lish);
    auto t = UI::New<BoosterItemWindow>(1, timed);
    t->Appear();
    Run(0.3);
    // Slot 1 still holds the repair kit from the first half, so this tap puts the timed booster in
    // its place.
    TapOn(t->installDisarmButton());
    ASSERT_NE(t->boosterTimer(), nullptr);
    // Once its time is running, a timed booster offers no way to take it out.
    EXPECT_FALSE(t->installDisarmButton().bVisible());
    // When its time is up the window closes.
    clock.Advance(static_cast<TemporalBooster&>(*timed).Duration() + 1);
    // The clock already stands one past the booster's duration, but the window learns of it only
    // as frames run, and closing takes time as well.
    Run(1.5);
    EXPECT_TRUE(t->IsRemoved());
}

} // namespace
} // namespace items_test
