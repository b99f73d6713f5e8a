// The free offers: views counted on completed adverts only, also after the window
// has closed; a ready offer taken once; the refresh button following the collection.
#include "presentation/windows/support/WindowsFixture.h"

#include "domain/progress/economy/Reward.h"
#include "domain/progress/offers/AdsOffers.h"
#include "domain/progress/store/StoreState.h"
#include "presentation/kit/buttons/AdsGreenButton.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/buttons/RectedButton.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/offers/FreeOffersWindow.h"
#include "services/advertisement/MediationAds.h"
#include "support/LogGuard.h"
#include "ui/text/label/Label.h"

namespace windows_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;
using namespace Nimbra::Advertisement;

// Supplies the advert configuration without any settings behind it. Rewarded placements get a
// default config whatever their name, and the reward delay is zero, so no configured wait comes
// between an advert and its reward.
class Placements : public IAdvertisementConfigProvider {
public:
    RewardedPlacementConfig GetRewardPlacement(std::string_view) const override { return {}; }
    InterstatialPlacementConfig GetInterstatialPlacement(std::string_view name) const override {
        InterstatialPlacementConfig c;
        // The name arrives as a view, so it is copied into a string that the returned config owns.
        c.Name = std::string(name);
        return c;
    }
    int GetRewardDelay() const override { return 0; }
    // The event is handed out by reference, so it has to be a member that lives as long as the
    // provider. The tests here never raise it.
    Nimbra::Events::FEventHandler<>& OnConfigurationChanged() override { return changed; }
    Nimbra::Events::FEventHandler<> changed;
};

// A mediation service whose adverts the test plays out by hand.
class Adverts : public IMediationService {
public:
    void SetConsent(bool) override {}
    void Init(const std::string&, const std::vector<std::string>&) override {}
    void OnApplicationPause(bool) override {}
    void LoadRewardedVideo() override {}
    // Rewarded videos are always on offer, so neither a view nor a refresh is turned away for want
    // of an advert.
    bool IsRewardedVideoAvailable() const override { return true; }
    // Showing only records the placement. The advert then counts as running until Watch or Skip is
    // called, which lets a test close the window in between.
    void ShowRewardedVideo(const std::string& p) override { shown.push_back(p); }
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(const std::string&) override {}
    MediationReports& Reports() override { return reports; }

    // A completed advert reports the reward first and the closing second. Skip sends the closing
    // alone, so the missing reward report is what tells a skipped advert from a completed one.
    void Watch(const std::string& placement) {
        reports.rewardedRewarded.Invoke(placement);
        reports.rewardedClosed.Invoke();
    }
    void Skip() { reports.rewardedClosed.Invoke(); }

    MediationReports reports;
    std::vector<std::string> shown;
};

class FreeOffers : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be checked
        // here before the advert service is set up.
        if (IsSkipped()) return;
        MediationAds::Create("test", true, placements, adverts);
        Frame();
    }
    // Ends the advert that was started last. The completed path needs one to have been shown,
    // because back() on an empty list is undefined.
    void Watched(bool completed) {
        if (completed) {
            adverts->Watch(adverts->shown.back());
        } else {
            adverts->Skip();
        }
        Run(6.0); // a skip is only known once the reward has not come for a while
    }

    Placements placements;
    core::Ref<Adverts> adverts = core::Make<Adverts>();
    // The advert icon and the offers' item names come with other screens.
    testing_support::ExpectLog sprites{core::LogLevel::Warning, "not contain sprite", 0};
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
};

// Follows one offer through a skipped advert, a completed one, the ready state and the taking. The
// offer is read to the end, while each lot is used only as long as its own window is open.
TEST_F(FreeOffers, ViewsCountOnlyWhenCompletedAndStillCountAfterTheWindowCloses) {
    AdsOffersCollection& collection = Profile().Store().AdsOffers();
    auto window = UI::New<FreeOffersWindow>(collection);
    Run(0.5);
    ASSERT_EQ(window->lots().size(), 5u);
    FreeOfferLot& lot = *window->lots().front();
    AdsOffer& offer = lot.offer();
    const int all = offer.Prefab().AdsCount();
    // One view is spent through an advert and at least one more must remain, or the offer would
    // already be ready when the window is reopened.
    ASSERT_GE(all, 2);
    EXPECT_NE(lot.viewsLabel().text().find(std::to_string(all)), std::string::npos);

    lot.View();
    ASSERT_EQ(adverts->shown.back(), FreeOfferLot::VIEW_PLACEMENT);
    Watched(false);
    // The full count must still stand after the skip, so the lot can start a second advert below.
    EXPECT_EQ(offer.ViewsLeft().Value(), all) << "a skipped advert counts nothing";

    lot.View();
    window->Close(); // the window goes while the advert plays
    Run(0.1);
    Watched(true);
    EXPECT_EQ(offer.ViewsLeft().Value(), all - 1);

    // The advert has already counted one view, so the loop starts at 1. With three views needed it
    // runs twice, and 1 + 2 makes the offer ready.
    for (int i = 1; i < all; ++i) {
        offer.CountViews();
    }
    EXPECT_EQ(offer.State().Value(), AdsOfferLotState::RewardReady);
    auto reopened = UI::New<FreeOffersWindow>(collection);
    Run(0.5);
    FreeOfferLot& ready = *reopened->lots().front();
    ASSERT_NE(ready.rewardButton(), nullptr);
    EXPECT_FALSE(ready.adsButton().bVisible());
    // The centre is measured once, before the first tap, so the second tap lands on the same spot
    // even if the button has gone by then.
    const core::Vec2 take = CentreOf(*ready.rewardButton());
    Tap(take);
    Tap(take);
    Run(0.5);
    EXPECT_EQ(offer.State().Value(), AdsOfferLotState::Taked);
    ASSERT_NE(ready.takedLabel(), nullptr);
    EXPECT_FLOAT_EQ(ready.saturation(), 0.0f) << "a taken entry is grey";
    // Either form of presentation is accepted: an active scene window, or a pop-up that keeps
    // others from opening.
    const bool shown = SceneOverridedWindow::ActiveWindow() != nullptr || !PopUpWindow::isSafeToOpen();
    EXPECT_TRUE(shown) << "the taken reward is presented";
    PopUpWindow::CloseAll();
    // The active window is asked for again on each pass, since closing one may bring up the next.
    // The loop ends when none is left.
    while (SceneOverridedWindow::ActiveWindow())
        SceneOverridedWindow::ActiveWindow()->Close();
    reopened->Close();
}

TEST_F(FreeOffers, TheRefreshButtonFollowsTheCollection) {
    AdsOffersCollection& collection = Profile().Store().AdsOffers();
    auto window = UI::New<FreeOffersWindow>(collection);
    Run(0.5);
    // A collection that can already be refreshed skips the blocked half, and the test goes on from
    // the state both paths share.
    if (!collection.AbleRefresh().Value()) {
        EXPECT_TRUE(window->blockedButton().bVisible());
        EXPECT_FALSE(window->refreshButton().bVisible());
        // The collection opens the refresh once its clock passes the forced time.
        clock.Advance(AdsOffersCollection::ADS_REFRESH_DELAY + 2);
        Run(1.2);
    }
    ASSERT_TRUE(collection.AbleRefresh().Value());
    EXPECT_TRUE(window->refreshButton().bVisible());
    EXPECT_FALSE(window->blockedButton().bVisible());
    // Only the address is kept for the comparison below. It is not dereferenced after the refresh,
    // which may have replaced the entry.
    AdsOffer* before = &window->lots().front()->offer();
    // This call has to start an advert: the list of shown adverts is empty at the start of the
    // test, and Watched(true) reads its last entry.
    window->Refresh();
    Watched(true);
    EXPECT_FALSE(collection.AbleRefresh().Value());
    EXPECT_TRUE(window->blockedButton().bVisible());
    EXPECT_FALSE(window->refreshButton().bVisible());
    EXPECT_NE(&window->lots().front()->offer(), before) << "five new entries";
    BackKey();
    EXPECT_TRUE(window->IsRemoved());
}

} // namespace
} // namespace windows_test
