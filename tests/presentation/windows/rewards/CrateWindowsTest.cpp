// The crate pop-ups: buying the crates an opening lacks (or meeting the gold gate's
// refusal), opening a stack at once with
// the grants landing before the first card, and the contents window's grid.
#include "presentation/windows/support/WindowsFixture.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/ConsumablesEvents.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/items/Inventory.h"
#include "presentation/kit/buttons/BuyButton.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindow.h"
#include "presentation/windows/navigation/HomeNavigation.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "support/LogGuard.h"
#include "ui/text/label/Label.h"

namespace windows_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;
using CrateWindows = WindowsFixture;

// Finds a slot by its uid and never returns without one. A missing uid throws a logic_error, and a
// slot of another kind makes the reference cast throw bad_cast.
BuyableSlot& SlotOf(GameProgress& profile, int uid) {
    for (const auto& slot : profile.Crates().Slots())
        if (slot->Uid() == uid) return dynamic_cast<BuyableSlot&>(*slot);
    throw std::logic_error("no slot " + std::to_string(uid));
}

// Collects the targets of both currencies in one list, so the order and the total number of
// purchases can be read from it.
struct Spendings {
    std::vector<std::string> targets;
    void Gold(GoldSpended& e) { targets.push_back(e.Target); }
    void Stars(StarsSpended& e) { targets.push_back(e.Target); }
};

// The three parts share one profile, and each builds on the balance the one before left: 40 gold
// after the first purchase is what makes the last one too dear.
TEST_F(CrateWindows, MissingCratesAreBoughtOnceForTheSlotsCurrency) {
    Spendings spent;
    Profile().EventBus().RegisterHandler<GoldSpended>({&spent, &Spendings::Gold});
    Profile().EventBus().RegisterHandler<StarsSpended>({&spent, &Spendings::Stars});
    BuyableSlot& gold = SlotOf(Profile(), 13); // 20 gold a crate
    // The 40 gold checked below means the profile starts with none: 0 + 100 - 3 * 20 = 40.
    Profile().Consumables().AddGold(100, "test");
    const int crates = gold.Count().Value();
    auto window = UI::New<CratesNotEnoughWindow>(gold, 3);
    EXPECT_EQ(window->stackPrice(), 60);
    Run(0.3);
    // Measured before the first tap, as the purchase removes the window and with it the button.
    const core::Vec2 buy = CentreOf(window->buyButton());
    Tap(buy);
    Tap(buy); // a double tap buys once
    Run(0.5);
    EXPECT_EQ(gold.Count().Value(), crates + 3);
    EXPECT_EQ(Profile().Consumables().Gold().Value(), 40);
    // The target is built from the slot's uid and the number of crates, here 13 and 3. A single
    // entry also proves that the second tap spent nothing.
    EXPECT_EQ(spent.targets, std::vector<std::string>{"CrateNE.13.3"});
    EXPECT_TRUE(window->IsRemoved());
    auto* purchased = dynamic_cast<CratePurshasedWindow*>(PopUpWindow::Current());
    ASSERT_NE(purchased, nullptr) << "the purchase is announced";
    EXPECT_EQ(purchased->countLabel().text(), std::to_string(crates + 3));
    purchased->Close();

    // Too few stars: nothing is bought, and the button still answers once there are.
    BuyableSlot& stars = SlotOf(Profile(), 11); // 300 stars a crate
    // Two crates at 300 stars cost 600, and the wallet holds fewer at this point.
    auto starsWindow = UI::New<CratesNotEnoughWindow>(stars, 2);
    Run(0.3);
    Tap(CentreOf(starsWindow->buyButton()));
    Run(0.8);
    EXPECT_FALSE(starsWindow->IsRemoved());
    EXPECT_EQ(stars.Count().Value(), 0);
    // Exactly the price is added, so the purchase must bring the stars down to 0.
    Profile().Consumables().AddStars(600, "test");
    // The same window is tapped again without being reopened. The refusal must not have used up
    // the one purchase that a double tap is held to.
    Tap(CentreOf(starsWindow->buyButton()));
    Run(0.5);
    EXPECT_EQ(stars.Count().Value(), 2);
    EXPECT_EQ(Profile().Consumables().Stars().Value(), 0);
    EXPECT_EQ(spent.targets.back(), "CrateNE.11.2");
    PopUpWindow::CloseAll();

    // Too little gold: the gate refuses, its pop-up takes the place of this one, and
    // nothing is bought or spent.
    Run(0.5);
    // Three crates cost 60 again, but only 40 gold is left.
    auto dearWindow = UI::New<CratesNotEnoughWindow>(gold, 3);
    Run(0.3);
    Tap(CentreOf(dearWindow->buyButton()));
    Run(0.5);
    // Unlike the shortage of stars, which leaves its window open, a shortage of gold closes it in
    // favour of the other pop-up.
    EXPECT_TRUE(dearWindow->IsRemoved());
    EXPECT_NE(dynamic_cast<GoldNotEnoughWindow*>(PopUpWindow::Current()), nullptr)
        << "the sale the first shortfall fires is sold for money: the plain pop-up";
    EXPECT_EQ(gold.Count().Value(), crates + 3);
    EXPECT_EQ(Profile().Consumables().Gold().Value(), 40);
    // Still the two entries from the gold and the star purchase above.
    EXPECT_EQ(spent.targets.size(), 2u);
    PopUpWindow::CloseAll();
}

TEST_F(CrateWindows, AFullStackOpensAtOnceAndItsRewardsLandBeforeTheFirstCard) {
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    BuyableSlot& slot = SlotOf(Profile(), 11);
    // Adds exactly one stack. The count of 0 after opening therefore also shows that the slot was
    // empty before.
    slot.IncrementCount(slot.StackSize());
    auto nine = UI::New<CratePurshasedWindow>(slot, nullptr);
    ASSERT_NE(nine->openStackNowButton(), nullptr);
    // With the stack button present, the storage button sits at 20 and the frame at -95. The
    // shorter variant below expects 100 and -50.
    EXPECT_FLOAT_EQ(nine->goToStorageButton().bottom().value, 20.0f);
    EXPECT_FLOAT_EQ(nine->border().middle().value, -95.0f);
    EXPECT_FLOAT_EQ(nine->shadow().middle().value, -95.0f);
    // The balances are noted before the tap, because the rewards are granted as the stack opens.
    const int stars = Profile().Consumables().Stars().Value();
    const size_t items = Profile().Inventory().Storage().Equipment().size();
    Run(0.3);
    Tap(CentreOf(*nine->openStackNowButton()));
    Tap(CentreOf(*nine->openStackNowButton()));
    Run(0.3);
    EXPECT_TRUE(nine->IsRemoved());
    EXPECT_EQ(slot.Count().Value(), 0) << "one stack, however many taps";
    auto* shown = dynamic_cast<RewardTakedWindow*>(SceneOverridedWindow::ActiveWindow());
    ASSERT_NE(shown, nullptr);
    // A card already on show has left the count. With a stack of 9 that means 8 left, or 9 while
    // no card is up yet.
    EXPECT_EQ(shown->cratesLeftCount(), slot.StackSize() - (shown->card() ? 1 : 0));
    // The rewards are drawn, so no single balance is sure to move. A change in stars or in the
    // number of equipment pieces counts, and the dirty flag covers the other kinds.
    const bool granted = Profile().Consumables().Stars().Value() != stars ||
                         Profile().Inventory().Storage().Equipment().size() != items || Profile().IsDirty();
    EXPECT_TRUE(granted) << "the stack is granted before it is shown";
    // One press has to dismiss the whole presentation, with cards still waiting, and leave no
    // escape action behind.
    BackKey();
    Run(0.2);
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), nullptr);
    EXPECT_EQ(Env().EscapeActionCount(), 0);

    // Short of a stack there is only the way to the storage, lower down.
    slot.IncrementCount(slot.StackSize() - 1);
    int pages = 0;
    // Pages are added up and not overwritten, so a repeated switch to a page other than 0 would
    // show as a wrong total.
    HomeNavigation::Get().switchToPage = [&](int page) { pages += page; };
    auto short_ = UI::New<CratePurshasedWindow>(slot, nullptr);
    EXPECT_EQ(short_->openStackNowButton(), nullptr);
    EXPECT_FLOAT_EQ(short_->goToStorageButton().bottom().value, 100.0f);
    EXPECT_FLOAT_EQ(short_->border().middle().value, -50.0f);
    Run(0.3);
    Tap(CentreOf(short_->goToStorageButton()));
    Run(0.3);
    EXPECT_EQ(pages, HomeNavigation::kStoragePage);
    EXPECT_TRUE(short_->IsRemoved());
    // The navigation is shared beyond this test and its callback refers to a local variable here,
    // so it has to be cleared before the test returns.
    HomeNavigation::Get() = {};
}

TEST_F(CrateWindows, TheTakenPopUpRunsItsOwnGoToAction) {
    BuyableSlot& slot = SlotOf(Profile(), 12);
    int gone = 0;
    // The action only counts its calls and closes nothing, which is why the window must still be
    // there after the tap.
    auto window = UI::New<CrateTakedWindow>(slot, [&] { ++gone; });
    Run(0.3);
    Tap(CentreOf(window->goToStorageButton()));
    Run(0.3);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(window->IsRemoved()) << "the action decides what closes";
    window->Close();
}

TEST_F(CrateWindows, TheContentsWindowLaysRewardsOutInThrees) {
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    Chest& crate = SlotOf(Profile(), 11).Crate();
    const int n = static_cast<int>(crate.Content().size());
    auto window = UI::New<CrateContantInfo>(crate);
    // The division drops the remainder. Seven rewards give 7 / 3 = 2, so 2 * 405 + 505 = 1315
    // points, scaled by pointScale.
    EXPECT_FLOAT_EQ(window->scrollingZone().scrollingZoneSize(),
                    UI::Metrics::pointScale * static_cast<float>((n / 3) * 405 + 505));
    int k = 0;
    // Walks the icons in sibling order with k as the index. For k = 4 the column is 1 and the row
    // is 1, which puts the centre at 0 and the top at 475.
    for (UI::Element* icon = window->scrollingZone().firstChild(); icon; icon = icon->nextElement(), ++k) {
        EXPECT_FLOAT_EQ(icon->center().value, static_cast<float>((k % 3) * 320 - 320));
        EXPECT_FLOAT_EQ(icon->top().value, static_cast<float>((k / 3) * 405 + 70));
    }
    // Without this check an empty or cut-off list of icons would pass the loop unnoticed.
    EXPECT_EQ(k, n);
    Run(0.6);
    BackKey();
    EXPECT_TRUE(window->IsRemoved());
}

} // namespace
} // namespace windows_test
