// The hangar page over its baked scenes: the tab strip builds a fresh tab on each
// switch while the scenes stay cached, the equipment tab shows the active jet and its
// drones, and the jet list selects, compares and makes jets main.
#include "presentation/home/support/HomeFixture.h"

#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/ItemID.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/Storage.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/home/hangar/EquipmentSubSection.h"
#include "presentation/home/hangar/HangarDronesHolder.h"
#include "presentation/home/hangar/HangarSection.h"
#include "presentation/home/hangar/JetSubSection.h"
#include "presentation/home/hangar/JetsStudioDescripter.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/windows/slots/BoosterSlotUI.h"
#include "presentation/windows/slots/EquipmentSlotUI.h"
#include "support/LogGuard.h"

#include <string>
#include <vector>

namespace home_test {
namespace {

using namespace Tarvok::Emvironments::Base;
using Tarvok::Progress::FittingSlotID;
using Tarvok::Progress::ItemID;

// Each test starts on the hangar page with its equipment tab on show and an empty list of
// announced screens. Switching tabs destroys the old one, so a reference got from Equipment() or
// Jets() is good only until the next switch.
class HangarPage : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the home
        // would be opened in a test that is to be skipped.
        if (IsSkipped()) return;
        // Subscribed before the home opens. The delegate holds a plain pointer to this fixture,
        // which is why TearDown has to take it off again.
        Nimbra::Statistic::NavigationEvents::OnNavigatedToScreen() +=
            Nimbra::Events::Delegate<Nimbra::Statistic::NavigatedToScreen&>(this, &HangarPage::Heard);
        OpenHome();
        // The state is read before the switch to the hangar, the one moment when the page has been
        // built but another is on show.
        if (auto* scope = Page().currentSubSection() ? Equipment().ScopeGO() : nullptr)
            sceneShownWhileHidden = scope->ActiveInHierarchy();
        Screen().SwitchToPage(HomeScreen::Hangar);
        Run(0.7);
        // Drops what was announced while opening, so a test sees only the screens its own actions
        // bring.
        screens.clear();
    }
    void TearDown() override {
        // An equal delegate, with the same object and method, picks out the one to remove. It goes
        // before the base tears the home down, so a late announcement can't reach the fixture.
        Nimbra::Statistic::NavigationEvents::OnNavigatedToScreen() -=
            Nimbra::Events::Delegate<Nimbra::Statistic::NavigatedToScreen&>(this, &HangarPage::Heard);
        HomeFixture::TearDown();
    }
    // An event without a screen is kept as an empty name, so it still counts in the list.
    void Heard(Nimbra::Statistic::NavigatedToScreen& e) {
        screens.push_back(e.CurrentScreen ? e.CurrentScreen->Name() : "");
    }

    HangarSection& Page() const { return static_cast<HangarSection&>(Screen().page(HomeScreen::Hangar)); }
    // Runs a frame before reading the button's centre, so the tap lands on the current layout,
    // then gives the switch 0.3 s.
    void TapTab(int index) {
        Frame();
        Tap(CentreOf(Page().hangarMenu().GetButton(index)));
        Run(0.3);
    }
    // Throws when another tab is on show, so a test stops with a clear message instead of going
    // through a null pointer.
    EquipmentSubSection& Equipment() const {
        auto* tab = dynamic_cast<EquipmentSubSection*>(Page().currentSubSection());
        if (!tab) throw std::logic_error("the equipment tab is not on show");
        return *tab;
    }
    JetSubSection& Jets() const {
        auto* tab = dynamic_cast<JetSubSection*>(Page().currentSubSection());
        if (!tab) throw std::logic_error("the jet tab is not on show");
        return *tab;
    }
    // Adds the item to the profile's storage and returns it as equipment. For an item of another
    // kind the cast fails and the Ref is null.
    core::Ref<Tarvok::Progress::ItemEquipment> Give(ItemID id) {
        core::Ref<Tarvok::Progress::InventoryItem> item = Profile().Items().Get(id)->BuildItem();
        Profile().Inventory().Storage().AddItem(item, "test");
        return core::Ref<Tarvok::Progress::ItemEquipment>(
            dynamic_cast<Tarvok::Progress::ItemEquipment*>(item.Get()));
    }
    // The jets as the profile keeps them; Jets() is the tab that draws them.
    Tarvok::Progress::Hangar& Jets_() const { return Profile().Hangar(); }

    std::vector<std::string> screens;
    // Starts as true so that a missing tab or scene fails the first test instead of passing
    // unnoticed.
    bool sceneShownWhileHidden = true;
};

TEST_F(HangarPage, TabsAreBuiltAfreshOverScenesInstantiatedOnce) {
    EXPECT_FALSE(sceneShownWhileHidden) << "the home opens on the map, and the hangar's scene waits";
    EquipmentSubSection* first = &Equipment();
    // `first` dangles once the tab is switched. The weak reference is what can still be asked
    // whether the old tab is gone.
    const core::Weak<EquipmentSubSection> firstTab(first);
    engine::SceneObject* scene = first->ScopeGO();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->ActiveInHierarchy());
    ASSERT_NE(first->Studio(), nullptr);
    EXPECT_EQ(first->Studio()->ShownEntity(), Jets_().ActiveSlot().Value()->Ship().EntityID);

    TapTab(0);
    EXPECT_EQ(&Equipment(), first) << "the selected tab builds nothing";
    // Tapping the tab already on show announces nothing either.
    EXPECT_TRUE(screens.empty());

    TapTab(1);
    EXPECT_EQ(screens, std::vector<std::string>{"Hanger.Jets"}) << "a switch announces the new tab at once";
    // `scene` may still be used here because the scene stays cached when its tab goes.
    EXPECT_FALSE(scene->ActiveInHierarchy()) << "the equipment scene rests while its tab is gone";
    engine::SceneObject* jets = Jets().ScopeGO();
    ASSERT_NE(jets, nullptr);
    EXPECT_TRUE(jets->ActiveInHierarchy());

    TapTab(0);
    EXPECT_TRUE(firstTab.Dead()) << "every switch builds a new tab";
    EXPECT_EQ(Equipment().ScopeGO(), scene) << "one equipment scene for the whole run";
    EXPECT_FALSE(jets->ActiveInHierarchy());
    // Three tabs have been built by now (equipment, jets, equipment again), but only two scenes.
    EXPECT_EQ(HangarScopedSubSection::CachedScopes().size(), 2u);

    // Other pages leave the scene dark; coming back announces the tab a frame late.
    Screen().SwitchToPage(HomeScreen::Map);
    Run(0.7);
    EXPECT_FALSE(scene->ActiveInHierarchy());
    screens.clear();
    Screen().SwitchToPage(HomeScreen::Hangar);
    Run(0.7);
    EXPECT_TRUE(scene->ActiveInHierarchy());
    // Only the last name is compared, so other screens announced during the page switch don't
    // matter.
    EXPECT_EQ(screens.back(), "Hanger.Equipment");
}

TEST_F(HangarPage, EquipmentTabCarriesTheSevenSlotsAndHidesThemTogether) {
    // This refers to a list inside the current tab and must not be used after the tab is switched,
    // which is why the end of the test asks Equipment() for its slots again.
    const auto& slots = Equipment().Slots();
    ASSERT_EQ(slots.size(), 7u);
    const FittingSlotID fitted[] = {FittingSlotID::MainGun, FittingSlotID::SecondaryGun, FittingSlotID::Armor,
                                    FittingSlotID::Drone_1, FittingSlotID::Drone_2};
    // The order of the list matters: equipment sits at 0 to 4 in the order of `fitted`, boosters
    // at 5 and 6.
    for (int i = 0; i < 5; ++i) {
        auto* slot = dynamic_cast<Tarvok::GUI::Components::EquipmentSlotUI*>(slots[size_t(i)].Get());
        ASSERT_NE(slot, nullptr) << i;
        EXPECT_EQ(slot->FittingSlot(), fitted[i]) << i;
    }
    for (int i : {5, 6}) {
        auto* slot = dynamic_cast<Tarvok::GUI::Components::BoosterSlotUI*>(slots[size_t(i)].Get());
        ASSERT_NE(slot, nullptr) << i;
        // Booster slots count from 1, so list index 5 is booster slot 1 and index 6 is slot 2.
        EXPECT_EQ(slot->BoosterSlot(), i - 4);
    }
    // The named members point at the same objects as the list, so hiding or changing a slot
    // through one is seen through the other.
    EXPECT_EQ(Equipment().SlotMainWeapon, slots[0].Get());
    EXPECT_EQ(Equipment().SlotAddWeapon, slots[1].Get());
    EXPECT_EQ(Equipment().SlotArmor, slots[2].Get());

    Equipment().HideSlots();
    Frame();
    for (const auto& slot : slots)
        EXPECT_FALSE(slot->realVisible());
    EXPECT_FALSE(Equipment().droneCanvas().realVisible());
    EXPECT_TRUE(Page().shipTitleBlock().realVisible()) << "the title and tabs stay";
    // Going to the jets and back replaces the tab, and the hidden state goes with the old one.
    TapTab(1);
    TapTab(0);
    for (const auto& slot : Equipment().Slots())
        EXPECT_TRUE(slot->realVisible()) << "a new tab is built with its slots shown";
}

TEST_F(HangarPage, DroneModelsFollowTheirOwnDroneSlot) {
    Run(0.1);
    auto* holder = Equipment().ScopeGO()->GetComponent<HangarDronesHolder>();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->Holder(0), nullptr);
    ASSERT_NE(holder->Holder(1), nullptr);
    // Both mounts start empty, so a model that turns up later comes from this test.
    EXPECT_EQ(holder->Holder(0)->ChildCount(), 0);
    EXPECT_EQ(holder->Holder(1)->ChildCount(), 0);

    auto bay = Give(ItemID::DroneBayMachinegun);
    // Drone_2 belongs to the mount with index 1. The mount with index 0 is checked too, to show
    // that a change in one slot leaves the other alone.
    Profile().Inventory().Fitting().GetSlot(FittingSlotID::Drone_2).SetEquipment(bay);
    Frame();
    EXPECT_EQ(holder->Holder(0)->ChildCount(), 0);
    ASSERT_EQ(holder->Holder(1)->ChildCount(), 1);
    // The model is put on the layer of the hangar scenes and sits exactly at the origin of its
    // mount.
    EXPECT_EQ(holder->Holder(1)->Child(0).Layer(), HangarScopedSubSection::kScopeLayer);
    EXPECT_EQ(holder->Holder(1)->Child(0).LocalPosition(), core::Vec3(0.0f));

    // Anything but a drone bay only empties the mount.
    holder->EquipmentChanged(Give(ItemID::ArmorComposite).Get(), holder->Holder(1));
    Frame();
    EXPECT_EQ(holder->Holder(1)->ChildCount(), 0);
    // The mount was emptied by hand above while the slot still held the bay, so taking the bay off
    // now has nothing to remove and must still leave both mounts at zero.
    Profile().Inventory().Fitting().GetSlot(FittingSlotID::Drone_2).SetEquipment(nullptr);
    Frame();
    EXPECT_EQ(holder->Holder(1)->ChildCount(), 0);
    EXPECT_EQ(holder->Holder(0)->ChildCount(), 0);
}

TEST_F(HangarPage, JetListSelectsComparesAndMakesMain) {
    TapTab(1);
    JetSubSection& tab = Jets();
    const auto& jets = Jets_().Slots();
    // The test works with the cards at index 0 and 1, so it needs at least two jets.
    ASSERT_GE(jets.size(), 2u);
    ASSERT_EQ(tab.Cards().size(), jets.size());
    auto& title = Page().shipTitleBlock();
    // A copy, so it goes on naming the jet that was active at the start after another is made
    // main.
    const auto active = Jets_().ActiveSlot().Value();
    ASSERT_EQ(tab.Selected()->ShipSlot, active) << "the list opens on the active jet";
    EXPECT_FALSE(tab.makeMainButton().bVisible());
    // On opening, the active jet is compared with itself, so the difference is 0.
    EXPECT_EQ(title.statsBlock().attackStat().valueDelta(), 0);
    // Only the active jet's card has this label; on other cards the pointer is null. The test
    // counts on the active jet having the first card.
    EXPECT_NE(tab.Cards()[0]->inCombatLabel(), nullptr);
    EXPECT_EQ(tab.Cards()[1]->inCombatLabel(), nullptr);

    // A locked jet can be looked at and compared, not made main.
    JetListItem& locked = *tab.Cards()[1];
    // Keeps the jet itself: the card behind `locked` goes when the tab is switched, and the jet is
    // needed once more after that.
    const core::Ref<Tarvok::Progress::ShipSlot> lockedJet = locked.ShipSlot;
    // The profile has to start with the second jet locked, or the steps below would show nothing.
    ASSERT_FALSE(locked.ShipSlot->IsOpened().Value());
    EXPECT_TRUE(locked.IsLocked());
    ASSERT_NE(locked.lockIcon(), nullptr);
    Frame();
    Tap(CentreOf(locked));
    Run(0.3);
    EXPECT_EQ(tab.Selected(), &locked);
    EXPECT_EQ(tab.Studio()->ShownEntity(), locked.ShipSlot->Ship().EntityID);
    EXPECT_FALSE(tab.makeMainButton().bVisible());
    const int power = title.statsBlock().attackStat().currentValue();
    const auto& a = active->Characteristics();
    const auto& b = locked.ShipSlot->Characteristics();
    // The expected value comes from the same helper the game has, fed with the number on show and
    // the two power coefficients, the active jet's before the selected one's.
    EXPECT_EQ(title.statsBlock().attackStat().valueDelta(),
              Tarvok::GUI::Components::ShipParametrUI::Difference(power, a.PowerKoef(), b.PowerKoef()));
    // Holds only as long as these two jets differ in defence.
    EXPECT_NE(title.statsBlock().defenceStat().valueDelta(), 0);

    // Unlocked while on show: the shade goes at once, the button waits for a selection.
    locked.ShipSlot->Open("");
    Frame();
    EXPECT_FALSE(locked.IsLocked());
    EXPECT_EQ(locked.lockIcon(), nullptr);
    EXPECT_FALSE(tab.makeMainButton().bVisible());
    // The card is already selected, yet selecting it again must refresh the button, so SelectSlot
    // can't simply return when the card is the same.
    tab.SelectSlot(locked);
    EXPECT_TRUE(tab.makeMainButton().bVisible());

    Frame();
    {
        // Making a jet main logs this warning. The braces limit the expectation to the tap and the
        // 0.3 s after it.
        testing_support::ExpectLog made(core::LogLevel::Warning, "Check it!");
        Tap(CentreOf(tab.makeMainButton()));
        Run(0.3);
    }
    EXPECT_EQ(Jets_().ActiveSlot().Value(), locked.ShipSlot);
    EXPECT_EQ(title.shipNameLabel().text(), "\xe2\x96\x88 " + locked.ShipSlot->Ship().Name);
    EXPECT_FALSE(tab.makeMainButton().bVisible());
    // The jet on show is now the active one, so the comparison is with itself again and the button
    // has nothing left to offer.
    EXPECT_EQ(title.statsBlock().attackStat().valueDelta(), 0);
    // The label moves from the old active jet's card to the new one without the list being opened
    // again.
    EXPECT_EQ(tab.Cards()[0]->inCombatLabel(), nullptr);
    EXPECT_NE(locked.inCombatLabel(), nullptr);

    // Leaving the list compares the active jet with itself; the equipment scene shows it.
    tab.SelectSlot(*tab.Cards()[0]);
    // The first card is now the inactive jet, so there is a difference on show for the tab switch
    // to clear.
    EXPECT_NE(title.statsBlock().defenceStat().valueDelta(), 0);
    TapTab(0);
    EXPECT_EQ(title.statsBlock().defenceStat().valueDelta(), 0);
    // Uses `lockedJet`, since `locked` and its tab no longer exist here.
    EXPECT_EQ(Equipment().Studio()->ShownEntity(), lockedJet->Ship().EntityID);
}

TEST_F(HangarPage, TheTitleNamesTheJetOnShowAsTheListIsSwipedAndTapped) {
    TapTab(1);
    JetSubSection& tab = Jets();
    // The title belongs to the page and not to the tab, so this reference outlives the tab
    // switches at the end, while `tab` and its cards do not.
    auto& title = Page().shipTitleBlock();
    const auto Named = [](const Tarvok::Progress::ShipSlot& jet) {
        return "\xe2\x96\x88 " + jet.Ship().Name;
    };
    const auto active = Jets_().ActiveSlot().Value();
    // With three cards or more, the last one is neither the active jet's nor the card the swipe
    // starts on.
    ASSERT_GE(tab.Cards().size(), 3u);
    EXPECT_EQ(title.shipNameLabel().text(), Named(*active));

    // A swipe along the list moves the cards and selects nothing; the card then tapped
    // is the jet on show and the one named, though it is locked and not the active jet.
    JetListItem& last = *tab.Cards().back();
    // Kept for comparison with the position after the swipe; moving left means a smaller x.
    const float before = CentreOf(last).x;
    Frame();
    const core::Vec2 from = CentreOf(*tab.Cards()[1]);
    // The touch is played one frame at a time: down on the second card, twelve moves of 25 pixels
    // each, and up at 12 * 25 = 300 pixels, where the last move ended.
    Frame({Finger(0, engine::TouchPhase::Began, from)});
    for (int i = 1; i <= 12; ++i)
        Frame({Finger(0, engine::TouchPhase::Moved, from - core::Vec2(25.0f * float(i), 0.0f))});
    Frame({Finger(0, engine::TouchPhase::Ended, from - core::Vec2(300.0f, 0.0f))});
    // Gives the list time to come to rest, so the centres read below are where the cards stay.
    Run(0.8);
    // An ASSERT, because without a scroll the checks that follow would say nothing about swiping.
    ASSERT_LT(CentreOf(last).x, before) << "the list did not scroll";
    EXPECT_EQ(tab.Selected()->ShipSlot, active);
    EXPECT_EQ(title.shipNameLabel().text(), Named(*active));
    // Each centre is read just before its tap, so a list that moves after the first selection
    // doesn't spoil the second tap.
    for (JetListItem* card : {tab.Cards()[1].Get(), &last}) {
        Tap(CentreOf(*card));
        Run(0.3);
        ASSERT_EQ(tab.Selected(), card);
        EXPECT_EQ(tab.Studio()->ShownEntity(), card->ShipSlot->Ship().EntityID);
        EXPECT_EQ(title.shipNameLabel().text(), Named(*card->ShipSlot)) << "the header names the jet on show";
    }
    // Looking at two other jets has changed only the selection; the profile's active jet is the
    // same.
    EXPECT_EQ(Jets_().ActiveSlot().Value(), active);

    // Off the list the jet on show is the active one again.
    TapTab(0);
    EXPECT_EQ(title.shipNameLabel().text(), Named(*active));
    TapTab(1);
    EXPECT_EQ(title.shipNameLabel().text(), Named(*active)) << "the list opens on the active jet";
}

} // namespace
} // namespace home_test
