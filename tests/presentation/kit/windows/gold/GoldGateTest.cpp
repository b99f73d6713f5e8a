// The gate before gold spending and its two pop-ups.
#include "presentation/kit/support/GameSoldOffers.h"
#include "presentation/kit/support/ProfileFixture.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/metadata/PlayerMetadataComponent.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/statistics/EventLoggers.h"
#include "domain/progress/store/StoreState.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"

#include <string>
#include <vector>

namespace kit_test {
namespace {

using namespace Tarvok::GUI::Components;
using Tarvok::Progress::OffersSection;

class GoldGate : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        if (IsSkipped()) return;
        Profile().EventBus().RegisterHandler<Tarvok::Progress::ShopOpened>(
            {this, [this](Tarvok::Progress::ShopOpened& e) { shops.push_back(e.ShopID); }});
    }
    OffersSection& Offers() const { return Profile().Store().OffersSection(); }
    void TapClose() {
        Run(0.3);
        PopUpWindow* current = PopUpWindow::Current();
        ASSERT_NE(current, nullptr);
        Tap(CentreOf(*current->closeButton()));
        Run(0.3);
    }

    std::vector<std::string> shops;
};

TEST_F(GoldGate, EnoughGoldPassesAndAShortfallOpensThePopUpSpendingNothing) {
    SetGold(25);
    EXPECT_FALSE(GoldNotEnoughWindowOffer::CheckAndCreate(25));
    EXPECT_TRUE(PopUpWindow::isSafeToOpen());
    EXPECT_TRUE(shops.empty());
    EXPECT_FALSE(Profile().Metadata().IsFirstGoldOfferShowed());

    SetGold(24);
    EXPECT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(25));
    EXPECT_FALSE(PopUpWindow::isSafeToOpen());
    EXPECT_EQ(Profile().Consumables().Gold().Value(), 24);
}

// The shipped sale is sold for money, so it waits in the shop and the plain pop-up
// stops the spending; only a sale the player can take stands in the gate's place.
TEST_F(GoldGate, FirstShortfallFiresTheSaleOnceAndOnlyASaleThePlayerCanTakeShowsItsPopUp) {
    int cancelled = 0;
    ASSERT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(10, [&] { ++cancelled; }));
    EXPECT_TRUE(Profile().Metadata().IsFirstGoldOfferShowed());
    Tarvok::Progress::Offer* shipped = Offers().GetByName("notEnoughGold");
    ASSERT_NE(shipped, nullptr) << "the sale is fired all the same, for the shop";
    EXPECT_FALSE(shipped->CanBeTaken());
    auto* plain = dynamic_cast<GoldNotEnoughWindow*>(PopUpWindow::Current());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name(), "GoldNotEnoughOfferWindow");
    EXPECT_EQ(plain->title()->fontParams.charSize().value, 50.0f) << "not the pop-ups' usual 78";
    EXPECT_EQ(plain->textLabel1().text(), "You don't have enough gold for this.");
    EXPECT_EQ(shops, std::vector<std::string>{"notEnoughGold-normal"});
    TapClose();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(PopUpWindow::isSafeToOpen());

    // A sale the game sells itself shows its pop-up, with its count-down.
    Offers().RemoveOffer(*shipped);
    Tarvok::Progress::OneToChooseRewardOffer& sale = RegisterGameSoldSale(Profile());
    ASSERT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(10, [&] { ++cancelled; }));
    EXPECT_EQ(Offers().GetByName("notEnoughGold"), &sale) << "the shipped sale is not fired again";
    auto* offerWindow = dynamic_cast<GoldNotEnoughWindowOffer*>(PopUpWindow::Current());
    ASSERT_NE(offerWindow, nullptr);
    EXPECT_EQ(offerWindow->name(), "CratesNotEnoughWindow");
    EXPECT_EQ(offerWindow->title()->fontParams.charSize().value, 50.0f);
    ASSERT_NE(offerWindow->timer(), nullptr);
    EXPECT_FALSE(offerWindow->timer()->isTimerStopped);
    EXPECT_EQ(shops, (std::vector<std::string>{"notEnoughGold-normal", "notEnoughGold-sale"}));
    TapClose();
    EXPECT_EQ(cancelled, 2);

    // The flag outlives a restart (the test's own sale has no template to come back to).
    Offers().RemoveOffer(sale);
    Reload();
    EXPECT_TRUE(Profile().Metadata().IsFirstGoldOfferShowed());
}

// A refusal while the gate's pop-up is open (one tap that reached two controls) opens
// no second pop-up over it; both callers hear of its close.
TEST_F(GoldGate, ASecondShortfallWhileThePopUpIsOpenStacksNothing) {
    for (bool takeableSale : {false, true}) {
        if (takeableSale) {
            Offers().RemoveOffer(*Offers().GetByName("notEnoughGold"));
            RegisterGameSoldSale(Profile());
        }
        int first = 0, second = 0;
        ASSERT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(10, [&] { ++first; }));
        PopUpWindow* open = PopUpWindow::Current();
        ASSERT_NE(open, nullptr);
        EXPECT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(10, [&] { ++second; }));
        EXPECT_EQ(PopUpWindow::Current(), open);
        EXPECT_EQ(shops.size(), 1u) << "one pop-up opened";
        EXPECT_EQ(dynamic_cast<GoldNotEnoughWindowOffer*>(open) != nullptr, takeableSale);
        TapClose();
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1);
        EXPECT_TRUE(PopUpWindow::isSafeToOpen());
        shops.clear();
    }
}

// The caller waiting on the pop-up (the second chance's count-down) hears of its end
// as of a close; a later shortfall gets the plain pop-up, not a sale that is over.
TEST_F(GoldGate, SalePopUpClosesWithTheSaleAsItsCloseButtonWouldAndTheSaleIsNotShownAgain) {
    RegisterGameSoldSale(Profile());
    int cancelled = 0, bought = 0;
    ASSERT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(
        10, [&] { ++cancelled; }, [&] { ++bought; }));
    auto* window = dynamic_cast<GoldNotEnoughWindowOffer*>(PopUpWindow::Current());
    ASSERT_NE(window, nullptr);
    core::Ref<GoldNotEnoughWindowOffer> keep(window);
    ASSERT_TRUE(window->AfterBuyAction);
    Run(1.0);
    EXPECT_FALSE(window->IsRemoved());
    clock.Advance(24 * 3600);
    Run(1.5);
    EXPECT_TRUE(window->IsRemoved());
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(bought, 0);
    ASSERT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(10, [&] { ++cancelled; }));
    EXPECT_NE(dynamic_cast<GoldNotEnoughWindow*>(PopUpWindow::Current()), nullptr);
    TapClose();
    EXPECT_EQ(cancelled, 2);
}

} // namespace
} // namespace kit_test
