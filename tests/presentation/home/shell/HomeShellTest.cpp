// The home environment and its one screen: the pages, the bottom menu that switches
// them, the top bar's counters, the back key and the readiness report.
#include "presentation/home/support/HomeFixture.h"

#include "presentation/kit/support/GameSoldOffers.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferPrefab.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/store/StoreState.h"
#include "framework/FApplication.h"
#include "framework/common/Timer.h"
#include "framework/environments/EnvironmentsManager.h"
#include "framework/localization/Localization.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "presentation/home/shell/BottomMenu.h"
#include "presentation/home/shell/HangarButton.h"
#include "presentation/home/shell/HomeLinks.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/shell/topbar/CurrencyBlocks.h"
#include "presentation/home/shell/topbar/FuelBlock.h"
#include "presentation/home/shell/topbar/TopBar.h"
#include "presentation/home/shop/ShopSection.h"
#include "presentation/home/storage/crates/CreateTitle.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/kit/windows/settings/SettingsWindow.h"
#include "presentation/windows/mission/fuel/FuelWindow.h"
#include "support/LogGuard.h"
#include "ui/controls/PageSlider.h"

namespace home_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Emvironments;
using namespace Tarvok::Emvironments::Base;
using HomeShell = HomeFixture;

// Drives the whole home screen by taps and page switches, then checks that its parts agree. A
// selection passes between the page slider and the bottom menu in both directions, while the top
// bar follows the profile's counters. Most tests open the home first and let time pass between
// steps, because slides, windows and delayed offers need it. Language and link changes reach
// beyond the home, so tests that reload the strings load the English ones again at their end. The
// constant is the prefix that a selected menu button puts before its word.
const std::string kBlock = "\xe2\x96\x88 ";

// Searching backwards from position 0 can match at the start alone, so the rest of the text is not
// scanned; a text shorter than the prefix gives false.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

TEST_F(HomeShell, OpensOnTheMapWithItsButtonSelectedAndReportsReadyAfterOneSecond) {
    int ready = 0;
    // Made by hand rather than with OpenHome, so that the report can be observed before the
    // environment is pushed.
    home = core::Make<BaseEnvironment>();
    home->OnSceneReady.Add({&ready, [&ready](Nimbra::Environments::SceneReady&) { ++ready; }});
    Run(0.9);
    EXPECT_EQ(ready, 0);
    // This brings the total to 1.1 seconds, just past the one-second mark that 0.9 had not
    // reached.
    Run(0.2);
    EXPECT_EQ(ready, 1) << "the report does not wait for the activation";

    Nimbra::FApplication::Environments().PushEnvironment(home);
    Frame();
    BottomMenu& menu = Screen().bottomMenu();
    EXPECT_EQ(BottomMenu::Current(), &menu);
    EXPECT_EQ(Screen().pageSlider().curentPageIndex(), HomeScreen::Map);
    // Buttons are numbered along the menu with the map at 2, and the highlight's centre is
    // measured from there: hangar 1 is at -233, map 2 at 0, storage 3 at 233.
    EXPECT_EQ(menu.currentButton(), 2);
    EXPECT_TRUE(menu.ButtonMap().IsSelected());
    EXPECT_TRUE(StartsWith(menu.ButtonMap().label().text(), kBlock));
    EXPECT_FALSE(menu.ButtonStorage().IsSelected());
    EXPECT_FALSE(menu.ButtonOnline().IsActive());
    EXPECT_FLOAT_EQ(menu.selectedBack().center().value, 0.0f);
}

TEST_F(HomeShell, TheStorageButtonSlidesThePagesAndTheHighlightFollows) {
    OpenHome();
    BottomMenu& menu = Screen().bottomMenu();
    Tap(CentreOf(menu.ButtonStorage()));
    // Short enough to catch the slide under way: the button and the highlight have already arrived
    // while the pages are still moving.
    Run(0.4);
    EXPECT_TRUE(menu.pageChanging());
    EXPECT_EQ(menu.currentButton(), 3);
    EXPECT_TRUE(StartsWith(menu.ButtonStorage().label().text(), kBlock));
    EXPECT_FALSE(StartsWith(menu.ButtonMap().label().text(), kBlock));
    EXPECT_NEAR(menu.selectedBack().center().value, 233.0f, 0.5f);

    // A tap while the pages slide is dropped.
    Tap(CentreOf(menu.ButtonHangar()));
    // Now 0.9 seconds after the first tap, so the slide has ended; had the second tap counted, the
    // page would be the hangar.
    Run(0.5);
    EXPECT_FALSE(menu.pageChanging());
    EXPECT_EQ(Screen().pageSlider().curentPageIndex(), HomeScreen::Storage);
    EXPECT_EQ(menu.currentButton(), 3);

    // A page change started elsewhere moves the selection the same way.
    Screen().SwitchToPage(HomeScreen::Hangar);
    Run(0.6);
    EXPECT_EQ(menu.currentButton(), 1);
    EXPECT_NEAR(menu.selectedBack().center().value, -233.0f, 0.5f);

    Tap(CentreOf(menu.ButtonOnline()));
    Run(0.6);
    // The hangar is the page from the step before, so the tap changed nothing.
    EXPECT_EQ(Screen().pageSlider().curentPageIndex(), HomeScreen::Hangar)
        << "the padlocked button leads nowhere";
}

TEST_F(HomeShell, TheSelectedLabelKeepsItsGlyphInAnotherLanguage) {
    OpenHome();
    BottomMenuButton& map = Screen().bottomMenu().ButtonMap();
    Nimbra::Common::Localization::ReloadLocalization("fr", "local/fr/strings/");
    Frame();
    // Reloading the language writes the word anew, and the prefix must be put back with it while
    // the button is selected.
    EXPECT_EQ(map.label().text(), kBlock + "CARTE");
    map.SetSelected(false);
    // No frame runs in between: SetSelected rewrites the text at once.
    EXPECT_EQ(map.label().text(), "CARTE");
    Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
}

TEST_F(HomeShell, ASelectedLabelTooLongForItsButtonShrinksToFitAndGrowsBackWhenUnselected) {
    OpenHome();
    BottomMenu& menu = Screen().bottomMenu();
    Nimbra::Common::Localization::ReloadLocalization("fr", "local/fr/strings/");
    // The selection is moved on the buttons directly, without a page change, so that the longer
    // word gets the prefix and the larger size.
    menu.ButtonMap().SetSelected(false);
    menu.ButtonShop().SetSelected(true);
    Run(0.1);
    const float shop = Tarvok::GUI::LabelExtention::FontSizePoints(menu.ButtonShop().label());
    // The size must lie strictly between the two constants: smaller than the full selected size,
    // yet still larger than an unselected label.
    EXPECT_LT(shop, BottomMenuButton::LABEL_FONT_SIZE_HOVER) << kBlock + "BOUTIQUE is wider than its button";
    EXPECT_GT(shop, BottomMenuButton::LABEL_FONT_SIZE_NORMAL);
    menu.ButtonShop().SetSelected(false);
    menu.ButtonMap().SetSelected(true);
    Run(0.1);
    EXPECT_FLOAT_EQ(Tarvok::GUI::LabelExtention::FontSizePoints(menu.ButtonShop().label()),
                    BottomMenuButton::LABEL_FONT_SIZE_NORMAL);
    EXPECT_FLOAT_EQ(Tarvok::GUI::LabelExtention::FontSizePoints(menu.ButtonMap().label()),
                    BottomMenuButton::LABEL_FONT_SIZE_HOVER)
        << "a short word keeps the selected size";
    Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
}

TEST_F(HomeShell, TheFuelCounterShowsTheTankAndTheRestoreCountDownWhileNotFull) {
    OpenHome();
    FuelBlock& fuel = Screen().topBar().fuelBlock();
    Tarvok::Progress::FuerState& tank = Profile().Consumables().Fuel();
    // A new profile starts with an empty tank of five, so the restore count-down is already
    // running.
    EXPECT_EQ(fuel.CountLabel().text(), "0/5");
    EXPECT_TRUE(fuel.fuelRecoveryTimer().bVisible());
    tank.AddFuel(5, Tarvok::Progress::RefuelType::Coins);
    // Read without a frame in between, so the label follows the tank's change directly.
    EXPECT_EQ(fuel.CountLabel().text(), "5/5");
    EXPECT_FALSE(fuel.fuelRecoveryTimer().bVisible());
    ASSERT_TRUE(tank.TrySpendFuel(1));
    EXPECT_EQ(fuel.CountLabel().text(), "4/5");
    EXPECT_TRUE(fuel.fuelRecoveryTimer().bVisible());
    EXPECT_FALSE(fuel.fuelRecoveryTimer().isTimerStopped);
    // The greater maximum does not appear until the count itself changes, so the label still reads
    // 4/5 and not 4/6.
    tank.Max.Set(6);
    EXPECT_EQ(fuel.CountLabel().text(), "4/5") << "only a change of the count rewrites the label";

    Profile().Consumables().AddStars(120, "test");
    EXPECT_EQ(Screen().topBar().starsBlock().CountLabel().text(), "120");

    Tap(CentreOf(fuel.addButtonArea()));
    Run(0.3);
    ASSERT_TRUE(Tarvok::GUI::Components::FuelWindow::opened());
    // Remembered so that the second tap can be shown to leave the very same window active, not a
    // fresh one in its place.
    auto* window = Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow();
    Tap(CentreOf(fuel.addButtonArea()));
    Run(0.3);
    EXPECT_EQ(Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow(), window)
        << "one fuel window at a time";
}

// The pages the player has not opened hold none of their pictures; a page's pictures
// are there on the first frame it slides in.
TEST_F(HomeShell, APageLoadsItsPicturesAsItStartsToSlideIn) {
    OpenHome();
    Run(1.0);
    // The cast to a reference throws if the page is of another type, so no null check is needed,
    // unlike for the title below.
    auto& shop = dynamic_cast<ShopSection&>(Screen().page(HomeScreen::Shop));
    auto* title = Screen().page(HomeScreen::Storage).GetChild<CreateTitle>(true);
    ASSERT_NE(title, nullptr);
    // Checked a full second after opening, so pictures loaded late in the background of the home
    // would be noticed too.
    EXPECT_EQ(shop.texture(), nullptr);
    EXPECT_EQ(title->texture(), nullptr);

    Screen().SwitchToPage(HomeScreen::Storage);
    // A single frame, since a picture that came later would leave the page bare at the start of
    // its slide.
    Frame();
    EXPECT_NE(title->texture(), nullptr);
    // Lets the first slide finish before the next page is asked for.
    Run(1.0);
    Screen().SwitchToPage(HomeScreen::Shop);
    Frame();
    ASSERT_NE(shop.texture(), nullptr);
    EXPECT_TRUE(shop.realVisible());
}

TEST_F(HomeShell, TheGoldButtonLeadsToTheShopAndTheSettingsCoverThePages) {
    OpenHome();
    TopBar& bar = Screen().topBar();
    Tap(CentreOf(bar.goldBlock().addButtonArea()));
    Run(0.8);
    EXPECT_EQ(Screen().pageSlider().curentPageIndex(), HomeScreen::Shop);

    Tap(CentreOf(bar.settingsArea()));
    Run(0.3);
    // The pages are hidden while the settings are open and come back once the back key has closed
    // them.
    EXPECT_FALSE(Screen().pageSlider().bVisible()) << "a full-screen window hides the pages";
    Env().Escape();
    Run(0.5);
    EXPECT_TRUE(Screen().pageSlider().bVisible());
}

// Only an offer the player can take opens by itself: the shipped ones, all sold for
// money, wait in the shop beside it.
TEST_F(HomeShell, AnOfferWindowOpensASecondAfterTheHomeAndAfterTheLastWindowCloses) {
    Tarvok::Progress::OffersSection& offers = Profile().Store().OffersSection();
    for (const auto& prefab : offers.Prefabs().Offers())
        offers.Fire(*prefab);
    // The one offer here with a price the game can settle itself, so it alone is expected to be
    // shown.
    kit_test::RegisterGameSoldOffer(Profile(), "gift", R"("price": "free")");
    std::vector<std::pair<std::string, bool>> shown;
    // The link is replaced by a recorder, so no offer window opens and the offer is not marked as
    // seen by one.
    HomeLinks::Get().openOfferWindow = [&shown](Tarvok::Progress::Offer& offer, bool autoShow) {
        shown.emplace_back(offer.Name(), autoShow);
    };
    OpenHome();
    Run(0.9);
    EXPECT_TRUE(shown.empty());
    // 1.2 seconds in all, past the one-second wait; the flag in the record says that the window
    // was opened automatically.
    Run(0.3);
    using Shown = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(shown, (Shown{{"gift", true}}));

    // The offer is still new: closing the last full-screen window offers it again.
    Tap(CentreOf(Screen().topBar().settingsArea()));
    Run(0.3);
    Env().Escape();
    // Covers both the closing of the settings window and the second of waiting that starts again
    // after it.
    Run(1.5);
    EXPECT_EQ(shown, (Shown{{"gift", true}, {"gift", true}}));
}

TEST_F(HomeShell, TheBackKeyOnTheHomeScreenOnlyLogs) {
    OpenHome();
    // Twice, because a handler used up by the first press would show at the second.
    for (int i = 0; i < 2; ++i) {
        Home().Escape();
        Frame();
    }
    EXPECT_EQ(Nimbra::FApplication::Environments().Current(), home.Get());
    EXPECT_GE(Home().EscapeActionCount(), 1) << "the home's handler stays at the bottom";
}

TEST_F(HomeShell, TheHangarMarkBlinksWithOneTimerAtMost) {
    OpenHome();
    HangarButton& hangar = Screen().bottomMenu().ButtonHangar();
    EXPECT_FALSE(hangar.Blinking()) << "a new profile has nothing to upgrade";
    // Counted after the home has opened, as its other parts may run timers of their own; only the
    // difference matters.
    const int timers = Nimbra::Common::Timer::ActiveCount();
    hangar.UpgradeAvailable(true);
    // The repeated call must not start a second timer, so the count goes up by one and not by two.
    hangar.UpgradeAvailable(true);
    EXPECT_EQ(Nimbra::Common::Timer::ActiveCount(), timers + 1);
    EXPECT_TRUE(hangar.noticeMark().bVisible());
    hangar.UpgradeAvailable(false);
    hangar.UpgradeAvailable(true);
    hangar.UpgradeAvailable(false);
    // After on, off, on and off the count is back where it began, which shows that switching off
    // stops the timer and does not just hide the mark.
    EXPECT_EQ(Nimbra::Common::Timer::ActiveCount(), timers);
    EXPECT_FALSE(hangar.noticeMark().bVisible());
}

} // namespace
} // namespace home_test
