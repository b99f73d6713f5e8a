// The reactor tab over a real profile and the baked storage scene: the shared
// quantity and its refusals, a create run and a reforge run that move the counts only
// at the run's end under a cover that takes every touch, and the start rules checked
// again when a run is confirmed and when it completes.
#include "presentation/home/support/HomeFixture.h"

#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/Storage.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "framework/localization/Localization.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/storage/ReactorSection.h"
#include "presentation/home/storage/ReactorTouchCover.h"
#include "presentation/home/storage/ReforgeSourceSelector.h"
#include "presentation/home/storage/ResourceSelector.h"
#include "presentation/home/storage/StorageItemSlot.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/kit/confirm/RequestConfirmPopUp.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "ui/gui/GUI.h"

namespace home_test {
namespace {

using namespace Tarvok::Emvironments::Base;
using namespace Tarvok::Progress;
using Tarvok::GUI::Helpers::SwitcherState;

class Reactor : public HomeFixture {
protected:
    Storage& Stock() const { return Profile().Inventory().Storage(); }
    // The item must be in the storage and be a stack, because the result of the cast is
    // dereferenced.
    ItemResourse& Stack(ItemID id) const { return *dynamic_cast<ItemResourse*>(Stock().GetFirstItem(id)); }
    ItemResourse& Uranium() const { return Stack(ItemID::ResourceUranium); }
    ItemResourse& Residue() const { return Stack(ItemID::ResourceJmih2); }
    // Moves the count by the difference, through the same calls as a real change, so whatever
    // watches the count can react. From 5 to 2 it reduces by 3; an equal count changes nothing.
    void SetCount(ItemResourse& stack, int count) {
        if (stack.Count() > count) stack.ReduceCount(stack.Count() - count, "test");
        if (stack.Count() < count) stack.AddCount(count - stack.Count(), "test");
    }
    // The waits let the page and then the section finish changing before the reactor tab is looked
    // up. Uranium may be set before or after this call, since the tests rely on the tab following
    // its count.
    ReactorSection& OpenReactor() {
        OpenHome();
        Screen().SwitchToPage(HomeScreen::Storage);
        Run(0.7);
        StorageSection::SwitchToSection(2);
        Run(0.8);
        auto* tab = dynamic_cast<ReactorSection*>(Page().currentSection());
        EXPECT_NE(tab, nullptr);
        return *tab;
    }
    StorageSection& Page() const { return static_cast<StorageSection&>(Screen().page(HomeScreen::Storage)); }
    // Lets the run play without its end event, so only the 8 s fallback ends it.
    void SilenceReactor(ReactorSection& tab) {
        tab.definition()->Owner().GetComponent<engine::StateAnimator>()->Stop();
    }
    // Looked up under the GUI's root and not under the tab, so a cover can still be found after
    // the tab has gone. Null means that no cover is up.
    ReactorTouchCover* Cover() const { return Gui().RootNode().GetChild<ReactorTouchCover>(false); }
    template <class T>
    T* Window() const {
        // Null both when no window is active and when the active one is of another type.
        return dynamic_cast<T*>(Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow());
    }
    // Only raises the quantity. Enough uranium must be set beforehand: a refused step leaves the
    // quantity as it is, and this loop would never end.
    void SetQuantity(ReactorSection& tab, int q) {
        while (tab.quantity() < q)
            tab.ChangeQuantity(1);
    }
};

TEST_F(Reactor, TheQuantityStaysWithinOneAndTheUraniumHeld) {
    SetCount(Uranium(), 0);
    ReactorSection& tab = OpenReactor();
    // One is the floor even with no uranium at all; the shortage shows in the label's colour and
    // not in a quantity of zero.
    EXPECT_EQ(tab.quantity(), 1);
    EXPECT_EQ(tab.energyLabel().color(), ReactorSection::kShortColor);
    auto messages = [&] {
        int n = 0;
        // A message bears the same name as the tab's own mode label, so it is counted by that name
        // with the label itself left out.
        tab.EachChildren(
            [&](Nimbra::UI::Element& e) { n += e.name() == "_modeLabel" && &e != &tab.modeLabel(); }, false);
        return n;
    };
    tab.ChangeQuantity(1);
    EXPECT_EQ(tab.quantity(), 1);
    EXPECT_EQ(messages(), 1) << "the not-enough-uranium message";
    tab.ChangeQuantity(-1);
    EXPECT_EQ(tab.quantity(), 1) << "never below one, silently";
    EXPECT_EQ(messages(), 1);

    SetCount(Uranium(), 5);
    EXPECT_EQ(tab.energyLabel().color(), core::Vec4(1.0f));
    // Four of the six steps take the quantity from 1 to 5, and the last two are refused. With the
    // earlier message still there, that makes three.
    for (int i = 0; i < 6; ++i)
        tab.ChangeQuantity(1);
    EXPECT_EQ(tab.quantity(), 5);
    EXPECT_EQ(messages(), 3) << "one a refused step, the first one still fading";
    // Both blocks are given the shared quantity, whichever mode is on.
    EXPECT_EQ(tab.createBlock().quantity(), 5);
    EXPECT_EQ(tab.reforgeBlock().quantity(), 5);
    Run(3.2);
    EXPECT_EQ(messages(), 0) << "messages fade out and leave";

    // Spending elsewhere reddens the label but keeps the quantity.
    SetCount(Uranium(), 2);
    EXPECT_EQ(tab.quantity(), 5);
    EXPECT_EQ(tab.energyLabel().color(), ReactorSection::kShortColor);
    // With 5 asked for and 2 held the run is blocked, though the quantity was not lowered to fit.
    EXPECT_FALSE(tab.createBlock().CanStart());
}

TEST_F(Reactor, ReforgeModeWithoutAResourceSourceResetsAndHidesTheQuantity) {
    SetCount(Uranium(), 9);
    ReactorSection& tab = OpenReactor();
    SetQuantity(tab, 4);
    // No source has been chosen for the reforge, so the 4 falls back to 1. Returning to the create
    // mode shows the buttons again but does not bring the 4 back.
    tab.modeSwitch().Switch(SwitcherState::Right);
    EXPECT_EQ(tab.quantity(), 1);
    EXPECT_FALSE(tab.plusButton().bVisible());
    EXPECT_EQ(tab.modeLabel().text(),
              Nimbra::Common::Localization::GetFormatetString(
                  "reactor.mode", Nimbra::Common::Localization::GetString("reactor.mode.reforge")));
    // The expected text is looked up again after the reload, so this checks that a label already
    // on screen follows a change of language.
    Nimbra::Common::Localization::ReloadLocalization("fr", "local/fr/strings/");
    EXPECT_EQ(tab.modeLabel().text(),
              Nimbra::Common::Localization::GetFormatetString(
                  "reactor.mode", Nimbra::Common::Localization::GetString("reactor.mode.reforge")));
    // The localization is shared by the whole program, so English is put back for whatever runs
    // next.
    Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
    tab.modeSwitch().Switch(SwitcherState::Left);
    EXPECT_TRUE(tab.plusButton().bVisible());
    EXPECT_EQ(tab.quantity(), 1);
}

TEST_F(Reactor, ACreateRunMovesTheCountsOnlyAtItsEndUnderACover) {
    CreateBlock* block = nullptr;
    SetCount(Uranium(), 10);
    ReactorSection& tab = OpenReactor();
    block = &tab.createBlock();
    ItemResourse& source = block->sourceBlock().CurrentResource();
    ItemResourse& result = block->resultBlock().CurrentResource();
    // The run is only possible between resources of one rarity, so the test stops here if the
    // default pair does not fit.
    ASSERT_EQ(source.Rariry(), result.Rariry()) << "the first two resources share a rarity";
    SetCount(source, 3);
    // 998 + 3 would be 1001; starting this close to the limit makes the cap of 999 visible at the
    // end.
    SetCount(result, 998);
    // The uranium alone limits the quantity, so 4 is accepted with 3 of the source in stock. The
    // source is weighed only by the start button.
    SetQuantity(tab, 4);
    EXPECT_FALSE(block->startButton().tapController().Active) << "3 of the source cannot cover 4";
    tab.ChangeQuantity(-1);
    ASSERT_TRUE(block->startButton().tapController().Active);

    // Silenced before the tap, so that the run ends by the fallback and the checks in between
    // cannot be overtaken by the animation's end.
    SilenceReactor(tab);
    Tap(CentreOf(block->startButton()));
    Run(0.3);
    ASSERT_NE(Cover(), nullptr);
    EXPECT_EQ(source.Count(), 3) << "nothing moves before the end";
    Tap(CentreOf(tab.plusButton()));
    Run(0.3);
    EXPECT_EQ(tab.quantity(), 3) << "the cover takes every touch";
    // With the two waits of 0.3 s this makes 8.2 s, just past the fallback.
    Run(7.6);
    EXPECT_EQ(source.Count(), 0);
    // One uranium for each unit: 10 - 3 = 7.
    EXPECT_EQ(Uranium().Count(), 7);
    EXPECT_EQ(result.Count(), 999) << "capped";
    // The cover stays a little longer than the run, so its absence is checked only after another
    // moment.
    Run(0.2);
    EXPECT_EQ(Cover(), nullptr);
    // The source is used up, so the block cannot start again.
    EXPECT_FALSE(block->startButton().tapController().Active);
}

TEST_F(Reactor, ASourceOfAnotherRarityTakesTheResultAlongAndUraniumAsSourceNeedsTwice) {
    SetCount(Uranium(), 5);
    ReactorSection& tab = OpenReactor();
    CreateBlock& block = tab.createBlock();
    // Any reactable resource of another rarity will do; the loop keeps the last one it meets.
    ItemResourse* other = nullptr;
    for (const auto& r : Stock().Resources())
        if (r->IsReactable() && r->Rariry() != block.resultBlock().CurrentResource().Rariry())
            other = r.Get();
    ASSERT_NE(other, nullptr);
    SetCount(*other, 9);
    block.sourceBlock().OpenSelector();
    auto* selector = Window<ResourceSelector>();
    ASSERT_NE(selector, nullptr);
    for (const auto& tile : selector->tiles())
        EXPECT_TRUE(dynamic_cast<ItemResourse&>(tile->Item()).IsReactable());
    // Both sides must share a rarity, so the old result cannot stay. The result becomes the new
    // source itself, which cannot be started until another result is picked.
    selector->Select(*other);
    EXPECT_EQ(&block.resultBlock().CurrentResource(), other);
    EXPECT_FALSE(block.startButton().tapController().Active) << "the source as its own result";
    block.resultBlock().OpenSelector();
    // Each block opens its own selector, so the pointer is fetched again and the one from the
    // source is not reused.
    selector = Window<ResourceSelector>();
    ASSERT_NE(selector, nullptr);
    bool listsSource = false;
    for (const auto& tile : selector->tiles()) {
        EXPECT_EQ(tile->Item().Rariry(), other->Rariry());
        listsSource |= &tile->Item() == other;
    }
    // The list of results does include the source; it is the start rule that rejects the pair, not
    // the list.
    EXPECT_TRUE(listsSource);
    ItemResourse* pick = nullptr;
    for (const auto& tile : selector->tiles())
        if (&tile->Item() != other) pick = &dynamic_cast<ItemResourse&>(tile->Item());
    ASSERT_NE(pick, nullptr);
    selector->Select(*pick);
    EXPECT_TRUE(block.startButton().tapController().Active);

    // No list offers the uranium, but a source of it would spend its q twice.
    block.sourceBlock().SetResource(Uranium());
    // Each need alone would pass, as 5 covers 3. Only their sum of 6 exceeds what is held, so the
    // rule has to add them up.
    SetQuantity(tab, 3);
    EXPECT_FALSE(block.CanStart()) << "3 as source and 3 to run need 6";
}

// A start that cannot run says why, under the counts: the uranium first, then the
// source, then a result that is the source itself; a run that can start says nothing.
TEST_F(Reactor, AStartThatCannotRunSaysWhatIsMissing) {
    SetCount(Uranium(), 0);
    ReactorSection& tab = OpenReactor();
    CreateBlock& block = tab.createBlock();
    ItemResourse& source = block.sourceBlock().CurrentResource();
    ItemResourse& result = block.resultBlock().CurrentResource();
    SetCount(source, 0);
    // Checks the reason, the visible line and the start button together, so they cannot drift
    // apart. A null key stands for a run that may start.
    auto says = [&](const char* key) {
        EXPECT_EQ(block.Refusal() == nullptr, key == nullptr);
        EXPECT_EQ(block.refusalLabel().realVisible(), key != nullptr);
        EXPECT_EQ(block.startButton().tapController().Active, key == nullptr);
        if (key) {
            EXPECT_EQ(block.refusalLabel().text(), Nimbra::Common::Localization::GetString(key));
        }
    };
    // Uranium and source are both at zero here, which shows that the uranium is named first.
    says("reactor.notEnoughUranium");
    SetCount(Uranium(), 5);
    // No event is raised by hand this time: the change of the uranium alone makes the block look
    // again.
    says("reactor.notEnoughSource");
    SetCount(source, 2);
    // The create block looks again at a choice in a selector (or a quantity or uranium change).
    ResourceSelector::OnResourcesSelected().Raise();
    says(nullptr);
    // Setting a resource directly bypasses the selector, so the test raises the selector's event
    // itself to have the new pair weighed.
    block.resultBlock().SetResource(source);
    ResourceSelector::OnResourcesSelected().Raise();
    says("reactor.chooseResult");
    block.resultBlock().SetResource(result);
    ResourceSelector::OnResourcesSelected().Raise();
    says(nullptr);
    // The source is emptied so that there is a reason to refuse again; the hidden line is then due
    // to the mode and not to a run that could start.
    SetCount(source, 0);
    tab.modeSwitch().Switch(SwitcherState::Right);
    Run(0.3);
    EXPECT_FALSE(block.refusalLabel().realVisible()) << "the reforge mode hides the create block's line";
}

// The reforge mode says why too: a fitted item must leave the jet first.
TEST_F(Reactor, AReforgeThatCannotRunSaysWhatIsMissing) {
    SetCount(Uranium(), 10);
    core::Ref<InventoryItem> item = Profile().Items().Get(ItemID(21))->BuildItem();
    Stock().AddItem(item, "test");
    // A second reference to the same item under its equipment type, which is what the fitting slot
    // takes.
    auto gun = core::Ref<ItemEquipment>(dynamic_cast<ItemEquipment*>(item.Get()));
    FittingSlot& slot = Profile().Inventory().Fitting().GetSlot(FittingSlotID::SecondaryGun);
    // Fitted before the tab opens, so the reforge block meets the item already in use.
    slot.SetEquipment(gun);
    ReactorSection& tab = OpenReactor();
    tab.modeSwitch().Switch(SwitcherState::Right);
    Run(0.3);
    ReforgeBlock& block = tab.reforgeBlock();
    // The counterpart of the create block's check; here the start button is left out.
    auto says = [&](const char* key) {
        EXPECT_EQ(block.Refusal() == nullptr, key == nullptr);
        EXPECT_EQ(block.refusalLabel().realVisible(), key != nullptr);
        if (key) {
            EXPECT_EQ(block.refusalLabel().text(), Nimbra::Common::Localization::GetString(key));
        }
    };
    if (!block.sourceBlock().CurrentItem()) says("reactor.chooseSource");
    // Put in directly, since the selector does not offer fitted items.
    block.sourceBlock().SetResource(*gun);
    says("reactor.sourceFitted");
    // An empty reference takes the item off the jet. The quantity is then set again, to the same
    // 1, to have the block weigh its source anew.
    slot.SetEquipment({});
    block.SetQuantity(1);
    says(nullptr);
    SetCount(Uranium(), 0);
    says("reactor.notEnoughUranium");
    tab.modeSwitch().Switch(SwitcherState::Left);
    Run(0.3);
    EXPECT_FALSE(block.refusalLabel().realVisible()) << "the create mode hides the reforge block's line";
}

TEST_F(Reactor, ReforgingEquipmentRemovesItForThreeResidueAndOneUranium) {
    SetCount(Uranium(), 10);
    SetCount(Residue(), 0);
    core::Ref<InventoryItem> gun = Profile().Items().Get(ItemID(21))->BuildItem();
    Stock().AddItem(gun, "test");
    ReactorSection& tab = OpenReactor();
    tab.modeSwitch().Switch(SwitcherState::Right);
    ReforgeBlock& block = tab.reforgeBlock();
    EXPECT_EQ(block.sourceBlock().CurrentItem(), nullptr);
    EXPECT_FALSE(block.startButton().tapController().Active);

    block.sourceBlock().OpenSelector();
    auto* selector = Window<ReforgeSourceSelector>();
    ASSERT_NE(selector, nullptr);
    bool listed = false;
    for (const auto& tile : selector->tiles()) {
        // Slot 0 stands for an item that is not fitted.
        EXPECT_EQ(tile->Item().FittedSlot(), 0) << "fitted items are not offered";
        listed |= &tile->Item() == gun.Get();
    }
    ASSERT_TRUE(listed);
    selector->Select(*gun);
    // A piece of equipment gives a fixed 3 residue. It is reforged singly, so the quantity buttons
    // are hidden.
    EXPECT_EQ(block.resultBlock().amount(), 3);
    EXPECT_FALSE(tab.plusButton().bVisible());
    ASSERT_TRUE(block.startButton().tapController().Active);

    // Two questions before either is answered; the second finds the slot empty.
    block.RequestConfirmation();
    block.RequestConfirmation();
    std::vector<RequestConfirmPopUp*> popUps;
    // Both questions hang on the block as children. They are collected in child order, and the
    // first one is answered.
    block.EachChildren(
        [&](Nimbra::UI::Element& e) {
            if (auto* p = dynamic_cast<RequestConfirmPopUp*>(&e)) popUps.push_back(p);
        },
        false);
    ASSERT_EQ(popUps.size(), 2u);
    const int items = static_cast<int>(Stock().AllItems().size());
    Frame();
    Tap(CentreOf(popUps[0]->confirmAdapter()));
    // This run is not silenced, so it ends with its animation, well before the 8 s fallback.
    Run(4.0);
    // The test's own reference keeps the item alive after the storage has let it go, so its id can
    // still be read.
    EXPECT_EQ(Stock().GetItem(gun->Uid()), nullptr);
    EXPECT_EQ(static_cast<int>(Stock().AllItems().size()), items - 1);
    EXPECT_EQ(Residue().Count(), 3);
    EXPECT_EQ(Uranium().Count(), 9);
    EXPECT_EQ(block.sourceBlock().CurrentItem(), nullptr);
    // Stands in for the answer to the second question. The source is empty by now, so nothing may
    // start; 9 s reaches past the fallback, so even a late completion would show in the counts.
    block.ReforgeAction();
    Run(9.0);
    EXPECT_EQ(Residue().Count(), 3);
    EXPECT_EQ(Uranium().Count(), 9);
}

TEST_F(Reactor, AReforgeSourceFittedBeforeTheConfirmationIsKept) {
    SetCount(Uranium(), 10);
    SetCount(Residue(), 0);
    core::Ref<InventoryItem> item = Profile().Items().Get(ItemID(21))->BuildItem();
    Stock().AddItem(item, "test");
    auto gun = core::Ref<ItemEquipment>(dynamic_cast<ItemEquipment*>(item.Get()));
    ReactorSection& tab = OpenReactor();
    tab.modeSwitch().Switch(SwitcherState::Right);
    ReforgeBlock& block = tab.reforgeBlock();
    block.sourceBlock().SetResource(*gun);
    block.RequestConfirmation();
    // Fitted in the hangar while the question waits.
    Profile().Inventory().Fitting().GetSlot(FittingSlotID::SecondaryGun).SetEquipment(gun);
    // The question was asked while the item was free, but the start rules are applied again here
    // and now reject it. The item, the residue and the uranium all stay as they were, and no cover
    // is left.
    block.ReforgeAction();
    Run(9.0);
    EXPECT_EQ(Stock().GetItem(gun->Uid()), gun.Get());
    EXPECT_EQ(Residue().Count(), 0);
    EXPECT_EQ(Uranium().Count(), 10);
    EXPECT_EQ(Cover(), nullptr);
    EXPECT_FALSE(block.startButton().tapController().Active);
}

TEST_F(Reactor, AResourceReforgeCompletesEvenAfterTheTabIsGone) {
    SetCount(Uranium(), 10);
    SetCount(Residue(), 0);
    ReactorSection& tab = OpenReactor();
    tab.modeSwitch().Switch(SwitcherState::Right);
    ReforgeBlock& block = tab.reforgeBlock();
    ItemResourse& source = *Stock().Resources().front();
    SetCount(source, 10);
    block.sourceBlock().SetResource(source);
    EXPECT_TRUE(tab.plusButton().bVisible());
    SetQuantity(tab, 4);
    // A resource gives one residue for each unit, so 4 units give 4, unlike the fixed 3 for
    // equipment.
    EXPECT_EQ(block.resultBlock().amount(), 4);
    ASSERT_TRUE(block.CanStart());
    // Ending by the fallback leaves time to change the section while the run is still going.
    SilenceReactor(tab);
    block.ReforgeAction();
    // A window's way to the crates, while the run plays.
    StorageSection::SwitchToSection(0);
    Run(1.0);
    // Only the address of the old tab is compared. The tab may be gone from here on, so neither it
    // nor its block may be used any more.
    EXPECT_NE(Page().currentSection(), &tab);
    EXPECT_EQ(source.Count(), 10);
    // 8.5 s in all, past the fallback. The counts are still settled without the tab: 4 units leave
    // the source and the uranium at 6 each and bring 4 residue.
    Run(7.5);
    EXPECT_EQ(source.Count(), 6);
    EXPECT_EQ(Residue().Count(), 4);
    EXPECT_EQ(Uranium().Count(), 6);
    // The cover has to go as well although its tab is gone, or it would go on taking every touch.
    EXPECT_EQ(Cover(), nullptr);
}

} // namespace
} // namespace home_test
