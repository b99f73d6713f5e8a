// The shop page's tab strip: what a tab reports when the page shows it and when a
// tab switch brings it, and how overlapping switches settle.
#include "presentation/home/support/HomeFixture.h"

#include "domain/progress/statistics/EventLoggers.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/shop/ShopSection.h"
#include "presentation/home/shop/ShopSubsection.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "ui/controls/PageSlider.h"

namespace home_test {
namespace {

using namespace Tarvok::Emvironments::Base;
using Nimbra::Statistic::NavigationEvents;

// Opens the home and records two separate streams: the screens announced by navigation and the
// shops reported on the profile's bus. The tests compare both lists in full, so a doubled or
// unwanted report fails them just as a missing one does.
class ShopPage : public HomeFixture {
public:
    void OnScreen(Nimbra::Statistic::NavigatedToScreen& e) {
        // The event may carry no screen, which is recorded as a word of its own and not
        // dereferenced.
        screens.push_back(e.CurrentScreen ? e.CurrentScreen->Name() : "none");
    }
    void OnShop(Tarvok::Progress::ShopOpened& e) { shops.push_back(e.ShopID); }

protected:
    void SetUp() override {
        HomeFixture::SetUp();
        if (IsSkipped()) return;
        OpenHome();
        // Subscribed only after the home has opened, so the navigation of that opening does not
        // get into the lists.
        NavigationEvents::OnNavigatedToScreen() += {this, &ShopPage::OnScreen};
        Profile().EventBus().RegisterHandler<Tarvok::Progress::ShopOpened>({this, &ShopPage::OnShop});
    }
    void TearDown() override {
        // The navigation event is reached statically and outlives the fixture, so the handler that
        // points at this object has to leave it.
        NavigationEvents::OnNavigatedToScreen() -= {this, &ShopPage::OnScreen};
        HomeFixture::TearDown();
    }
    ShopSection& Shop() const { return static_cast<ShopSection&>(Screen().page(HomeScreen::Shop)); }
    int SubsectionsOnPage() const {
        int n = 0;
        Shop().EachChildren(
            [&n](Nimbra::UI::Element& e) {
                // A removed tab may still be among the children for a while, so only those not yet
                // removed are counted.
                if (dynamic_cast<ShopSubsection*>(&e) && !e.IsRemoved()) ++n;
            },
            false);
        return n;
    }
    void TapTab(int index) { Tap(CentreOf(Shop().storageMenu().GetButton(index))); }

    std::vector<std::string> screens, shops;
};

TEST_F(ShopPage, ShowingThePageReportsTheCurrentTabOnceAsScreenAndShop) {
    ASSERT_EQ(Shop().currentSection()->SubsectionName(), "Shop.Offers");
    Screen().pageSlider().ShowPage(HomeScreen::Shop);
    EXPECT_TRUE(screens.empty()) << "the screen is announced a frame late";
    // The shop is reported at once, the screen only with the next frame.
    EXPECT_EQ(shops, (std::vector<std::string>{"store_offers"}));
    Frame();
    EXPECT_EQ(screens, (std::vector<std::string>{"Shop.Offers"}));
}

TEST_F(ShopPage, ASwitchRemovesTheOldTabThenShowsTheNewOneAndAnnouncesItWithoutAShop) {
    Screen().pageSlider().ShowPage(HomeScreen::Shop);
    Frame();
    screens.clear();
    shops.clear();
    // A weak reference, so that the test does not itself keep the old tab alive. The checks below
    // accept both a tab marked as removed and one already destroyed.
    core::Weak<ShopSubsection> offers(Shop().currentSection());

    TapTab(ShopSection::kCratesTab);
    // The selection moves at once while the old tab is still there. By 0.29 s the old one is gone
    // and no tab is current; 0.3 s later the new one stands.
    Run(0.17); // a button acts a moment after its release
    EXPECT_EQ(Shop().storageMenu().currentSelected, ShopSection::kCratesTab);
    EXPECT_TRUE(offers.Get() && !offers->IsRemoved()) << "the old tab plays out first";
    Run(0.12);
    EXPECT_FALSE(offers.Get() && !offers->IsRemoved());
    // Between two tabs there is no current section, so code that asks for it has to expect null.
    EXPECT_EQ(Shop().currentSection(), nullptr);
    Run(0.3);
    ASSERT_NE(Shop().currentSection(), nullptr);
    EXPECT_EQ(Shop().currentSection()->SubsectionName(), "Shop.Crates");
    EXPECT_EQ(screens, (std::vector<std::string>{"Shop.Crates"}));
    EXPECT_TRUE(shops.empty());

    // The selected tab is ignored.
    TapTab(ShopSection::kCratesTab);
    Run(0.5);
    EXPECT_EQ(screens.size(), 1u);
}

TEST_F(ShopPage, OverlappingSwitchesEndOnTheLastTabWithOneTabBuilt) {
    Screen().pageSlider().ShowPage(HomeScreen::Shop);
    Frame();
    screens.clear();
    // Each tap lands in a different phase of the running switch.
    TapTab(ShopSection::kCratesTab);
    Run(0.2);
    TapTab(ShopSection::kResourcesTab);
    Run(0.2);
    TapTab(ShopSection::kCratesTab);
    Run(0.2);
    TapTab(ShopSection::kResourcesTab);
    // The taps come 0.2 s apart, sooner than one switch can finish; a full second lets the last
    // one settle.
    Run(1.0);
    ASSERT_NE(Shop().currentSection(), nullptr);
    EXPECT_EQ(Shop().currentSection()->SubsectionName(), "Shop.Shop");
    EXPECT_EQ(Shop().storageMenu().currentSelected, ShopSection::kResourcesTab);
    EXPECT_EQ(SubsectionsOnPage(), 1);
    // The crates tab was asked for twice but never announced: only the tab on which the switches
    // settle is reported.
    EXPECT_EQ(screens, (std::vector<std::string>{"Shop.Shop"}));
    // -1 means that no further switch is waiting.
    EXPECT_EQ(Shop().pendingSection(), -1);
}

} // namespace
} // namespace home_test
