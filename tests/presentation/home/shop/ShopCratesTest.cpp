// The shop's crates tab: which slots its cards sell, and what buying one crate or
// a stack spends, shows and refuses.
#include "presentation/home/support/HomeFixture.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/ConsumablesEvents.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "presentation/home/shop/ShopConfirmPopUp.h"
#include "presentation/home/shop/ShopCrateOffer.h"
#include "presentation/home/shop/ShopCrates.h"
#include "presentation/home/shop/SmallCrateItem.h"
#include "presentation/kit/buttons/BuyButton.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "support/LogGuard.h"
#include "ui/text/label/Label.h"

namespace home_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Emvironments::Base;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;

// Records the target of each gold and star spending, in order, into one list. Comparing the whole
// list therefore checks what was spent on, how many spendings there were, and that no other one
// slipped in.
struct Spendings {
    std::vector<std::string> targets;
    void Gold(GoldSpended& e) { targets.push_back(e.Target); }
    void Stars(StarsSpended& e) { targets.push_back(e.Target); }
};

class ShopCratesTab : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // A skip inside the base SetUp only leaves that function, so it has to be checked again
        // here before the profile is used.
        if (IsSkipped()) return;
        // The handlers point at the fixture's own record and are registered before the tab exists,
        // so no spending of the tab can be missed.
        Profile().EventBus().RegisterHandler<GoldSpended>({&spent, &Spendings::Gold});
        Profile().EventBus().RegisterHandler<StarsSpended>({&spent, &Spendings::Stars});
        tab = UI::New<ShopCrates>();
        tab->AppendToRoot();
        // Appear starts the entrance. Half a second lets it play out, so the tests find the hints
        // fully faded in.
        tab->Appear();
        Run(0.5);
    }
    void TearDown() override {
        // Windows go first, then the tab, and the base fixture with the profile last, since the
        // cards refer to slots that the profile owns.
        PopUpWindow::CloseAll();
        tab.Reset();
        HomeFixture::TearDown();
    }
    BuyableSlot& SlotAt(int index) const {
        // A bad index or a slot that cannot be bought throws here, instead of handing the test a
        // wrong object.
        return dynamic_cast<BuyableSlot&>(*Profile().Crates().Slots().at(static_cast<size_t>(index)));
    }

    core::Ref<ShopCrates> tab;
    Spendings spent;
};

TEST_F(ShopCratesTab, ThreeSmallCardsSellSlotsOneFourTwoAndTheLargeOneSlotThree) {
    ASSERT_EQ(tab->crates().size(), 3u);
    // Addresses are compared, so each card must sell the profile's own slot and not one that
    // merely looks equal.
    EXPECT_EQ(&tab->crates()[0]->slot(), &SlotAt(1));
    EXPECT_EQ(&tab->crates()[1]->slot(), &SlotAt(4));
    EXPECT_EQ(&tab->crates()[2]->slot(), &SlotAt(2));
    ASSERT_NE(tab->crateOffer(), nullptr);
    EXPECT_EQ(&tab->crateOffer()->slot(), &SlotAt(3));
    EXPECT_EQ(tab->crates()[0]->stackButton().label().text(), "x" + std::to_string(SlotAt(1).StackSize()));
    EXPECT_EQ(tab->crates()[0]->epicItemHint().color().a, 1.0f) << "the entrance fades the hint in";
}

TEST_F(ShopCratesTab, AGoldStackAsksForTenPricesThenSpendsThemOnceAndLeadsToTheStorage) {
    ShopCrateOffer& card = *tab->crateOffer();
    BuyableSlot& slot = card.slot();
    ASSERT_TRUE(slot.IsGold());
    // The whole stack at the unit price: a crate at 30 gold in a stack of 10 would ask for 300.
    // The 5 gold added on top must be all that remains, which shows that the price was taken
    // exactly once.
    const int price = slot.Price() * slot.StackSize();
    Profile().Consumables().AddGold(price + 5, "test");
    const int crates = slot.Count().Value();

    Tap(CentreOf(card.stackButton()));
    Run(0.3);
    ShopConfirmPopUp* question = card.confirmPopUp();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->price(), price);
    // Searches for the digits only, because the label may hold more than the number.
    EXPECT_NE(question->priceLabel().text().find(std::to_string(price)), std::string::npos);
    EXPECT_FALSE(card.epicItemHint().bVisible()) << "the question takes the hint's place";

    // The question closes on this tap, so its pointer must not be used afterwards; the card
    // reports null for it below.
    Tap(CentreOf(question->confirmButton()));
    Run(0.5);
    EXPECT_EQ(slot.Count().Value(), crates + slot.StackSize());
    EXPECT_EQ(Profile().Consumables().Gold().Value(), 5);
    // One entry ending in 10: the stack is a single spending, not ten spendings of one crate.
    EXPECT_EQ(spent.targets, std::vector<std::string>{"Crate." + std::to_string(slot.Uid()) + ".10"});
    EXPECT_EQ(card.confirmPopUp(), nullptr);
    EXPECT_TRUE(card.epicItemHint().bVisible());
    auto* purchased = dynamic_cast<CratePurshasedWindow*>(PopUpWindow::Current());
    ASSERT_NE(purchased, nullptr);
    EXPECT_NE(purchased->openStackNowButton(), nullptr) << "a whole stack can be opened at once";
}

TEST_F(ShopCratesTab, CancellingTheStackQuestionSpendsNothing) {
    SmallCrateItem& card = *tab->crates()[0];
    // Far more stars than needed, so that a shortfall cannot be the reason why nothing is spent.
    Profile().Consumables().AddStars(100000, "test");
    Tap(CentreOf(card.stackButton()));
    Run(0.3);
    ASSERT_NE(card.confirmPopUp(), nullptr);
    Tap(CentreOf(card.confirmPopUp()->cancelButton()));
    Run(0.5);
    EXPECT_EQ(card.confirmPopUp(), nullptr);
    EXPECT_TRUE(card.epicItemHint().bVisible());
    EXPECT_TRUE(spent.targets.empty());
    EXPECT_EQ(PopUpWindow::Current(), nullptr);
}

TEST_F(ShopCratesTab, OneCrateForStarsOrGoldAndWhatAShortfallShows) {
    SmallCrateItem& stars = *tab->crates()[0];
    ASSERT_FALSE(stars.slot().IsGold());
    // No stars have been added yet, so the first tap is the shortfall case.
    const int starCrates = stars.slot().Count().Value();
    Tap(CentreOf(stars.buyOneButton()));
    Run(0.5);
    EXPECT_EQ(stars.slot().Count().Value(), starCrates) << "too few stars buy nothing";
    EXPECT_EQ(PopUpWindow::Current(), nullptr) << "and open no window";

    // Exactly one price, so a balance of 0 afterwards proves both that an equal amount is enough
    // and that no more was taken.
    Profile().Consumables().AddStars(stars.slot().Price(), "test");
    Run(0.3); // past the button's cool-down
    Tap(CentreOf(stars.buyOneButton()));
    Run(0.5);
    EXPECT_EQ(stars.slot().Count().Value(), starCrates + 1);
    EXPECT_EQ(Profile().Consumables().Stars().Value(), 0);
    auto* purchased = dynamic_cast<CratePurshasedWindow*>(PopUpWindow::Current());
    ASSERT_NE(purchased, nullptr);
    EXPECT_EQ(purchased->openStackNowButton(), nullptr) << "fewer than a stack: only the way to the storage";
    // The window has to go before the gold case: it would lie over the cards, and Current() would
    // still report it.
    PopUpWindow::CloseAll();
    Run(0.3);

    // Finds a gold card by its slot and not by its position. Should several match, the last one is
    // used.
    SmallCrateItem* gold = nullptr;
    for (const auto& card : tab->crates())
        if (card->slot().IsGold()) gold = card.Get();
    ASSERT_NE(gold, nullptr);
    const int goldCrates = gold->slot().Count().Value();
    Tap(CentreOf(gold->buyOneButton()));
    Run(0.5);
    EXPECT_EQ(gold->slot().Count().Value(), goldCrates);
    PopUpWindow* shown = PopUpWindow::Current();
    // Either window passes, since this test does not fix which of the two the shop picks.
    EXPECT_TRUE(dynamic_cast<GoldNotEnoughWindow*>(shown) || dynamic_cast<GoldNotEnoughWindowOffer*>(shown))
        << "a gold shortfall always opens a gold window";
    // Only the star purchase is on record; neither of the two refused taps raised a spending.
    EXPECT_EQ(spent.targets, std::vector<std::string>{"Crate." + std::to_string(stars.slot().Uid()) + ".1"});
}

} // namespace
} // namespace home_test
