// The fuel window: refuelling for gold and for an advert, and unlimited fuel.
#include "presentation/kit/support/ProfileFixture.h"

#include "domain/progress/consumables/Consumables.h"
#include "framework/FApplication.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/kit/widgets/FuelBak.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "presentation/windows/mission/fuel/FreeFuelButton.h"
#include "presentation/windows/mission/fuel/FuelTankButton.h"
#include "presentation/windows/mission/fuel/FuelWindow.h"
#include "presentation/windows/mission/fuel/UnlimitButton.h"
#include "services/advertisement/LocalMediationService.h"

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;

// Taps the fuel window's buttons and compares fuel, gold and visible parts with what a purchase,
// an advert or running unlimited time should give. Tests set the amounts first, then call Open,
// which waits for the show animation, and press buttons through TapOn. A purchase without enough
// gold raises a pop-up, which ClosePopUp must clear before the next tap. Time passes in two ways:
// Run plays frames, while the fixture's clock is moved by hand for the long unlimited period.
class FuelWindowTest : public ProfileFixture {
protected:
    int Fuel() const { return Profile().Consumables().Fuel().Count.Value(); }
    int Gold() const { return Profile().Consumables().Gold().Value(); }
    // Opens the window and waits out its show animation.
    FuelWindow& Open() {
        window = UI::New<FuelWindow>();
        Run(0.8);
        return *window;
    }
    // The wait after the tap gives the button's action time to run, since it does not happen on
    // the release itself.
    void TapOn(const UI::Element& e) {
        Tap(CentreOf(e));
        Run(0.3);
    }
    // Also serves as the check that a pop-up is open. A failed ASSERT leaves this helper only, and
    // the calling test goes on.
    void ClosePopUp() {
        ASSERT_FALSE(PopUpWindow::isSafeToOpen());
        PopUpWindow::CloseAll();
        Frame();
    }

    core::Ref<FuelWindow> window;
};

TEST_F(FuelWindowTest, GoldBuysATankAndAShortfallSpendsNothing) {
    SetFuel(3);
    SetGold(12);
    FuelWindow& w = Open();
    EXPECT_TRUE(FuelWindow::opened());
    EXPECT_EQ(w.zIndex(), 600);
    EXPECT_EQ(w.titleLabel().fontParams.charSize().value, 54.0f) << "not the full-screen windows' usual 76";
    EXPECT_EQ(w.fuelTankButton().price(), 10);
    EXPECT_EQ(w.unlimitButton().price(), 25);

    TapOn(w.fuelTankButton());
    // The tank adds 5 units to the 3 already there and costs 10 of the 12 gold. The 2 left are too
    // few for either offer, so the later taps must change nothing.
    EXPECT_EQ(Fuel(), 8);
    EXPECT_EQ(Gold(), 2);
    EXPECT_TRUE(PopUpWindow::isSafeToOpen());
    EXPECT_FALSE(w.IsRemoved()) << "buying keeps the window open";

    Run(0.7);
    TapOn(w.fuelTankButton());
    EXPECT_EQ(Fuel(), 8);
    EXPECT_EQ(Gold(), 2);
    ClosePopUp();

    Run(0.7);
    TapOn(w.unlimitButton());
    EXPECT_FALSE(Profile().Consumables().Fuel().IsUnlimited.Value());
    EXPECT_EQ(Gold(), 2);
    ClosePopUp();
}

TEST_F(FuelWindowTest, UnlimitedFuelHidesTheOffersUntilItEnds) {
    SetFuel(2);
    SetGold(30);
    FuelWindow& w = Open();
    EXPECT_FALSE(w.unlimitedLabel().bVisible());
    TapOn(w.unlimitButton());
    EXPECT_TRUE(Profile().Consumables().Fuel().IsUnlimited.Value());
    // The count goes from 2 to 5, not to 7: buying unlimited time fills the tank up instead of
    // adding 5 units. The price of 25 leaves 5 of the 30 gold.
    EXPECT_EQ(Fuel(), 5);
    EXPECT_EQ(Gold(), 5);
    EXPECT_FALSE(w.fuelTankButton().bVisible());
    EXPECT_FALSE(w.unlimitButton().bVisible());
    EXPECT_FALSE(w.freeFuelButton().bVisible());
    EXPECT_TRUE(w.unlimitedLabel().bVisible());
    ASSERT_TRUE(w.unlimitedTimer().bVisible());
    EXPECT_FALSE(w.unlimitedTimer().isTimerStopped);
    const int left =
        Profile().Consumables().Fuel().UnlimitedEndTime() - Nimbra::FApplication::Time().LocalTime();
    // The tolerance of 2 seconds allows for the time that passes between the purchase and this
    // reading.
    EXPECT_NEAR(left, 7200, 2);

    // One second past the 7200 bought. The application's time has to be updated from the moved
    // clock before the frames run, and these let the window bring its offers back.
    clock.Advance(7201);
    Nimbra::FApplication::Time().Update();
    Run(0.5);
    EXPECT_FALSE(Profile().Consumables().Fuel().IsUnlimited.Value());
    EXPECT_TRUE(w.fuelTankButton().bVisible());
    EXPECT_FALSE(w.unlimitedLabel().bVisible());
    EXPECT_FALSE(w.unlimitedTimer().bVisible());
    EXPECT_NEAR(w.descLabel().color().a, 1.0f, 1e-3f);
}

TEST_F(FuelWindowTest, OpeningDuringUnlimitedFuelShowsTheCountDownFromTheStart) {
    Profile().Consumables().Fuel().AddUnlimTime(600);
    FuelWindow& w = Open();
    EXPECT_TRUE(w.unlimitedLabel().bVisible());
    EXPECT_TRUE(w.unlimitedTimer().bVisible());
    EXPECT_FALSE(w.fuelTankButton().bVisible());
    // The description is hidden through its colour's alpha, so that is what is compared here and
    // not bVisible.
    EXPECT_NEAR(w.descLabel().color().a, 0.0f, 1e-3f);
}

TEST_F(FuelWindowTest, AnAdvertAddsTwoUnitsAboveTheTankEvenAfterTheWindowCloses) {
    SetFuel(5);
    FuelWindow& w = Open();
    EXPECT_FALSE(w.freeFuelButton().tapController().Active) << "no advert system, nothing to watch";
    w.Close();
    Frame();
    EXPECT_FALSE(FuelWindow::opened());

    // Adverts are switched on before a new window is opened, and its button is then expected to be
    // active.
    UseAdverts();
    FuelWindow& again = Open();
    ASSERT_TRUE(again.freeFuelButton().tapController().Active);
    TapOn(again.freeFuelButton());
    again.Close();
    // Waits out the whole rewarded advert and a little more with the window already closed. The
    // reward must still arrive: 5 + 2 = 7, which also shows that a full tank does not cap it.
    Run(Nimbra::Advertisement::LocalMediationService::kRewardedSeconds + 0.5);
    EXPECT_EQ(Fuel(), 7);
}

TEST_F(FuelWindowTest, BackKeyClosesItAndTheFlagFollows) {
    Open();
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), window.Get());
    Env().Escape();
    Run(0.1);
    // The fixture's reference keeps the closed window alive, so it can still be asked whether it
    // was removed.
    EXPECT_TRUE(window->IsRemoved());
    EXPECT_FALSE(FuelWindow::opened());
    EXPECT_EQ(SceneOverridedWindow::ActiveWindow(), nullptr);
}

} // namespace
} // namespace kit_test
