// The gate before gold spending and its two pop-ups.
#include "support/ProfileFixture.h"

#include "gui/kit/buttons/SpriteButton.h"
#include "gui/kit/timer/ExpireTimer.h"
#include "gui/kit/windows/gold/GoldNotEnoughWindow.h"
#include "gui/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "progress/offers/Offer.h"
#include "progress/statistics/EventLoggers.h"

#include <string>
#include <vector>

namespace kit_test {
namespace {

using namespace Tarvok::GUI::Components;
using Tarvok::Progress::OffersSection;

// Drives the gold check through a profile: a test calls CheckAndCreate with a price, then reads
// back the pop-up on top, the first-offer flag, the offers section and the shop ids. SetUp
// subscribes to the profile's event bus, so the ids of opened shops gather in shops in order of
// arrival. TapClose ends whichever pop-up is current, which lets one test go through the sale and
// then the plain window.
class GoldGate : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // A skip in the base SetUp returns from that function only, so this one has to stop too
        // before it touches the profile.
        if (IsSkipped()) return;
        Profile().EventBus().RegisterHandler<Tarvok::Progress::ShopOpened>(
            {this, [this](Tarvok::Progress::ShopOpened& e) { shops.push_back(e.ShopID); }});
    }
    OffersSection& Offers() const { return Profile().Store().OffersSection(); }
    // The ASSERT leaves only this helper: with no pop-up up, the failure is recorded and the
    // calling test still goes on.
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
    // The price equals the balance, the edge that must still pass: false means the purchase may go
    // ahead.
    EXPECT_FALSE(GoldNotEnoughWindowOffer::CheckAndCreate(25));
    EXPECT_TRUE(PopUpWindow::isSafeToOpen());
    EXPECT_TRUE(shops.empty());
    EXPECT_FALSE(Profile().Metadata().IsFirstGoldOfferShowed());

    SetGold(24);
    EXPECT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(25));
    EXPECT_FALSE(PopUpWindow::isSafeToOpen());
    EXPECT_EQ(Profile().Consumables().Gold().Value(), 24);
}

TEST_F(GoldGate, FirstShortfallFiresTheSaleOnceAndLaterOnesShowThePlainPopUp) {
    int cancelled = 0;
    // The balance is not set here: the test relies on the fixture's profile starting with less
    // than 10 gold.
    ASSERT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(10, [&] { ++cancelled; }));
    EXPECT_TRUE(Profile().Metadata().IsFirstGoldOfferShowed());
    Tarvok::Progress::Offer* sale = Offers().GetByName("notEnoughGold");
    ASSERT_NE(sale, nullptr);
    auto* offerWindow = dynamic_cast<GoldNotEnoughWindowOffer*>(PopUpWindow::Current());
    ASSERT_NE(offerWindow, nullptr);
    // Element names do not follow the class names, and the plain window below has "Offer" in its
    // own, so the casts tell the two apart.
    EXPECT_EQ(offerWindow->name(), "CratesNotEnoughWindow");
    EXPECT_EQ(offerWindow->title()->fontParams.charSize().value, 50.0f) << "not the pop-ups' usual 78";
    ASSERT_NE(offerWindow->timer(), nullptr);
    EXPECT_FALSE(offerWindow->timer()->isTimerStopped);
    EXPECT_EQ(shops, std::vector<std::string>{"notEnoughGold-sale"});
    TapClose();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(PopUpWindow::isSafeToOpen());

    // Once the sale is gone, the plain pop-up stands in and the sale is not made again.
    Offers().RemoveOffer(*sale);
    ASSERT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(10, [&] { ++cancelled; }));
    EXPECT_EQ(Offers().GetByName("notEnoughGold"), nullptr);
    auto* plain = dynamic_cast<GoldNotEnoughWindow*>(PopUpWindow::Current());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name(), "GoldNotEnoughOfferWindow");
    EXPECT_EQ(plain->title()->fontParams.charSize().value, 50.0f);
    EXPECT_EQ(plain->textLabel1().text(), "You don't have enough gold for this.");
    EXPECT_EQ(shops, (std::vector<std::string>{"notEnoughGold-sale", "notEnoughGold-normal"}));
    TapClose();
    EXPECT_EQ(cancelled, 2);

    // The flag outlives a restart.
    Reload();
    EXPECT_TRUE(Profile().Metadata().IsFirstGoldOfferShowed());
}

// The caller waiting on the pop-up (the second chance's count-down) hears of its end
// as of a close; a later shortfall gets the plain pop-up, not a sale that is over.
TEST_F(GoldGate, SalePopUpClosesWithTheSaleAsItsCloseButtonWouldAndTheSaleIsNotShownAgain) {
    int cancelled = 0, bought = 0;
    ASSERT_TRUE(GoldNotEnoughWindowOffer::CheckAndCreate(
        10, [&] { ++cancelled; }, [&] { ++bought; }));
    auto* window = dynamic_cast<GoldNotEnoughWindowOffer*>(PopUpWindow::Current());
    ASSERT_NE(window, nullptr);
    // Holds the window past its removal; without this reference the IsRemoved check after the
    // sale's end could read a freed object.
    core::Ref<GoldNotEnoughWindowOffer> keep(window);
    ASSERT_TRUE(window->AfterBuyAction);
    Run(1.0);
    EXPECT_FALSE(window->IsRemoved());
    // A day, 86400 seconds, takes the clock past the sale's end. The window can react only in the
    // frames run next.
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
