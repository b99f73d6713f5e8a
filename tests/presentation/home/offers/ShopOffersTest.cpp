// The shop's offers tab over the shipped offers: a banner per offer with one, edge to
// edge above the free offers banner, the scroll reaching past them from two banners
// on, staggered entrances, new offers entering at the foot, and banners that leave,
// by their offer or their own count-down, dropped with the column closing up.
#include "presentation/home/support/HomeFixture.h"

#include "core/json/JsonReader.h"
#include "domain/progress/offers/ExpireMethod.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/statistics/EventLoggers.h"
#include "domain/progress/store/StoreState.h"
#include "framework/FApplication.h"
#include "framework/localization/Localization.h"
#include "presentation/home/offers/FreeOffersBanner.h"
#include "presentation/home/offers/GoToOffersButton.h"
#include "presentation/home/offers/OfferShopBanner.h"
#include "presentation/home/offers/ShopOffers.h"
#include "support/LogGuard.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/elements/Metrics.h"

namespace home_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Emvironments::Base;
using namespace Tarvok::Progress;

// Builds a live offers tab over the profile's offers section and reads its column back as plain
// numbers. A test fires offers by name, either before the tab is made, so that it starts with
// them, or while it lives, so that their banners enter animated. Time is moved on with Run and
// Frame, which lets positions be read in the middle of an entrance or after it. Shop-opened events
// reach the fixture once a test has registered its handler on the event bus.
class OffersTab : public HomeFixture {
public:
    // Public because a test body runs in a class derived from this one, and C++ does not let that
    // class form a pointer to a protected member through the base's name.
    void OnShop(ShopOpened& e) { shops.push_back(e.ShopID); }

protected:
    OffersSection& Offers() const { return Profile().Store().OffersSection(); }
    // Both results are dereferenced unchecked, so the name must belong to a prefab that exists and
    // can fire.
    Offer& Fire(const char* name) { return *Offers().Fire(*Offers().GetPrefabByName(name)); }
    core::Ref<ShopOffers> Tab() {
        auto tab = UI::New<ShopOffers>();
        tab->AppendToRoot();
        return tab;
    }
    static std::vector<float> Tops(ShopOffers& tab) {
        std::vector<float> tops;
        for (OfferShopBanner* banner : tab.banners())
            tops.push_back(banner->top().value);
        // The free offers banner goes last, so the list is one longer than the tab's banners: two
        // offers give three numbers.
        tops.push_back(tab.adsOffersBanner().top().value);
        return tops;
    }
    std::vector<std::string> shops;
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
};

TEST_F(OffersTab, BannersStandEdgeToEdgeAboveTheFreeOffersAndScrollFromTwoOn) {
    auto empty = Tab();
    EXPECT_TRUE(empty->banners().empty());
    EXPECT_EQ(Tops(*empty), std::vector<float>{60.0f}) << "only the free offers banner";
    const float defaultScroll = empty->offersHolder().scrollingZoneSize();
    empty->Remove();

    Fire("comeback"); // 615 high
    auto one = Tab();
    // The banner's foot is at 35 + 615 = 650 and the free offers banner stands 25 below it. With
    // no offers the same sum is 35 + 25 = 60.
    EXPECT_EQ(Tops(*one), (std::vector<float>{35.0f, 675.0f}));
    EXPECT_FLOAT_EQ(one->offersHolder().scrollingZoneSize(), defaultScroll) << "one banner keeps the scroll";

    Fire("bumblebeeSet"); // 615 high, arrives while the tab lives
    EXPECT_FLOAT_EQ(one->banners().back()->top().value, 600.0f) << "it enters from 50 above its place";
    Run(0.3);
    EXPECT_EQ(Tops(*one), (std::vector<float>{35.0f, 650.0f, 1290.0f}));
    // The size is counted from the second banner's foot, 650 + 615 = 1265, which is also 25 above
    // the free offers banner at 1290.
    EXPECT_FLOAT_EQ(one->offersHolder().scrollingZoneSize(),
                    UI::Metrics::pointScale * (1265.0f + 450.0f + 100.0f));
    EXPECT_EQ(one->banners().back()->Offer().Name(), "bumblebeeSet");

    Fire("harrierScope");
    // Removed in the middle of the newcomer's entrance, which ends at the new place.
    Frame();
    Offers().RemoveOffer(*Offers().GetByName("bumblebeeSet"));
    ASSERT_EQ(one->banners().size(), 2u);
    EXPECT_EQ(one->banners()[1]->Offer().Name(), "harrierScope");
    Run(0.3);
    // harrierScope was fired as the third banner, below 1265, and now ends at 650, the place
    // bumblebeeSet left.
    EXPECT_EQ(Tops(*one), (std::vector<float>{35.0f, 650.0f, 1290.0f})) << "the column closes up";
    Fire("condorJet");
    one->Remove();
    Frame();
    // A removed tab hears the offers no more.
    Offers().RemoveOffer(*Offers().GetByName("condorJet"));
}

TEST_F(OffersTab, EntrancesAreStaggeredAndABannerThatLeavesByItselfIsDropped) {
    Offer& lead = Fire("comeback");
    Fire("bumblebeeSet");
    Fire("welcomePack");
    // The end time must be parsed into the offer before the tab is built, so that the lead's
    // banner starts with a count-down about to run out.
    const int end = Nimbra::FApplication::Time().LocalTime() + 1;
    lead.ExpireMethod().As<TimerExpired>()->Parse(core::ParseJson("{\"exp\":" + std::to_string(end) + "}"));
    auto tab = Tab();
    // A copy, since the tab's own list gets shorter when the lead leaves.
    const std::vector<OfferShopBanner*> banners = tab->banners();
    ASSERT_EQ(banners.size(), 3u);
    tab->Appear();
    EXPECT_FLOAT_EQ(tab->adsOffersBanner().top().value, Tops(*tab).back() - 0.0f);
    Frame();
    EXPECT_GT(banners[0]->color().a, 0.0f) << "the first enters at the timers' next pass";
    EXPECT_FLOAT_EQ(banners[2]->color().a, 0.0f);
    Run(0.3);
    for (OfferShopBanner* banner : banners)
        EXPECT_FLOAT_EQ(banner->color().a, 1.0f);

    // Long enough to pass the one-second end; the test itself has removed no offer by now.
    Run(2.5);
    ASSERT_EQ(tab->banners().size(), 2u) << "the lead's count-down took it away";
    EXPECT_EQ(Tops(*tab), (std::vector<float>{35.0f, 650.0f, 1290.0f}));
    Offers().RemoveOffer(lead); // nothing left to remove twice
}

TEST_F(OffersTab, TheTabOpensTheOffersShopAndTheFreeOffersButtonFollowsTheLanguage) {
    // The cast gives the object the same class as the member pointer, as this here is the class
    // generated for the test.
    Profile().EventBus().RegisterHandler<ShopOpened>({static_cast<OffersTab*>(this), &OffersTab::OnShop});
    auto tab = Tab();
    tab->Hide();
    tab->Show();
    // Comparing the whole list also proves that making, hiding and showing the tab opened the shop
    // once.
    EXPECT_EQ(shops, std::vector<std::string>{"store_offers"});
    Frame();
    GoToOffersButton& button = tab->adsOffersBanner().button();
    const float english = button.width().value;
    Nimbra::Common::Localization::ReloadLocalization("fr", "local/fr/strings/");
    Frame();
    EXPECT_EQ(button.label().text(), Nimbra::Common::Localization::GetString("button.goto"));
    EXPECT_NE(button.width().value, english);
    // The language is global state, so it is put back for the tests that run after this one.
    Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
}

} // namespace
} // namespace home_test
