// The shop's offer banners over the shipped offers: each configuration builds its
// kind, the entrance, rewards spread across the engineer's banner, times left that
// follow purchases, count-downs that take the timed kinds away, the kinds' checks of
// their offer, designer texts, and the scoped banner's scene on its grid.
#include "presentation/home/support/HomeFixture.h"

#include "core/json/JsonReader.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferPrefab.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/ConfigFile.h"
#include "domain/progress/store/StoreState.h"
#include "engine/scene/SceneObject.h"
#include "framework/FApplication.h"
#include "framework/localization/Localization.h"
#include "presentation/home/offers/GoldOfferBanner.h"
#include "presentation/home/offers/JetOfferBanner.h"
#include "presentation/home/offers/NoviceEngineerShopBanner.h"
#include "presentation/home/offers/OfferBanners.h"
#include "presentation/home/offers/ScopedShopBanner.h"
#include "presentation/home/offers/ShopOffer.h"
#include "presentation/home/offers/ShopOfferRLead.h"
#include "presentation/home/offers/ShopOfferSetOf3.h"
#include "presentation/home/offers/VIPOfferShopBanner.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "support/LogGuard.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

#include <stdexcept>

namespace home_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Emvironments::Base;
using namespace Tarvok::Progress;

// Banners are built over offers of the profile's store section, or over offers parsed from JSON
// written in a test. Fired supplies the first sort and Custom the second, while Shown puts a
// banner on the root so that frames reach it.
class ShopBanners : public HomeFixture {
protected:
    OffersSection& Offers() const { return Profile().Store().OffersSection(); }
    Offer& Fired(const char* name) {
        // An offer already in the section is returned as it is, so a test may ask for the same
        // name repeatedly and get the same object.
        if (Offer* existing = Offers().GetByName(name)) return *existing;
        OfferPrefab* prefab = Offers().GetPrefabByName(name);
        // A misspelt name fails with the name in the message and not with a null dereference.
        if (!prefab) throw std::logic_error(std::string("no offer ") + name);
        return *Offers().Fire(*prefab);
    }
    core::Ref<OfferShopBanner> Shown(Offer& offer) {
        core::Ref<OfferShopBanner> banner = OfferBanners::Create(offer);
        // Create's result is tested before use, so an empty one is handed back for the caller to
        // assert on.
        if (banner) banner->AppendToRoot();
        return banner;
    }
    // The offer's count-down set to end `seconds` from now.
    static void EndsIn(Offer& offer, int seconds) {
        // The end is an absolute local time, not a duration: with the clock at 1000 and seconds 1,
        // the method parses {"exp":1001}.
        const int end = Nimbra::FApplication::Time().LocalTime() + seconds;
        // The offer must expire by a timer, as the result of As is used unchecked.
        offer.ExpireMethod().As<TimerExpired>()->Parse(
            core::ParseJson("{\"exp\":" + std::to_string(end) + "}"));
    }
    // Offers of a collection written for the test, over the profile's items.
    core::Ref<Offer> Custom(const std::string& json) {
        const RewardPrefabContext context{Profile().Items(), &Profile().Ships(), &Profile().CratesData()};
        // The fixture keeps the collection, so the prefab behind the returned offer lives as long
        // as the test. The JSON needs at least one offer, because front is taken below, and
        // further ones are ignored.
        collections.push_back(OffersCollection::FromJson(core::ParseJson(json), "offers", context));
        core::Ref<Offer> offer = collections.back()->Offers().front()->CreateOffer();
        // This offer comes straight from its prefab and does not pass through the section's Fire,
        // so it is initialised here.
        offer->InitNew();
        return offer;
    }
    std::vector<core::Ref<OffersCollection>> collections;
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
};

TEST_F(ShopBanners, EveryShippedBannerBuildsItsKindAndEntersFromAbove) {
    struct Case {
        const char* offer;
        const char* name;
        bool (*kind)(OfferShopBanner&);
    };
    // Three rows share the name ShopCrateOffer, so the name alone cannot tell the kinds apart. The
    // welcomePack row compares typeid because a dynamic_cast would also accept a class derived
    // from ShopBundleBanner.
    const Case cases[] = {
        {"notEnoughGold", "GoldOffer",
         [](OfferShopBanner& b) { return !!dynamic_cast<GoldOfferBanner*>(&b); }},
        {"noviceEngineer", "NoviceEngineerBanner",
         [](OfferShopBanner& b) { return !!dynamic_cast<NoviceEngineerShopBanner*>(&b); }},
        {"bumblebeeSet", "ShopCrateOffer",
         [](OfferShopBanner& b) { return !!dynamic_cast<ShopOfferSetOf3*>(&b); }},
        {"condorJet", "JetOffer", [](OfferShopBanner& b) { return !!dynamic_cast<JetOfferBanner*>(&b); }},
        {"comeback", "ShopOfferRLead",
         [](OfferShopBanner& b) { return !!dynamic_cast<ShopOfferRLead*>(&b); }},
        {"vipPilot", "VIPOfferBanner",
         [](OfferShopBanner& b) { return !!dynamic_cast<VIPOfferShopBanner*>(&b); }},
        {"welcomePack", "ShopCrateOffer",
         [](OfferShopBanner& b) { return typeid(b) == typeid(ShopBundleBanner); }},
        {"harrierScope", "ShopCrateOffer",
         [](OfferShopBanner& b) { return !!dynamic_cast<SingleScopedBanner*>(&b); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        core::Ref<OfferShopBanner> banner = Shown(Fired(c.offer));
        ASSERT_TRUE(banner);
        EXPECT_TRUE(c.kind(*banner));
        EXPECT_EQ(banner->name(), c.name);
        EXPECT_EQ(&banner->Offer(), Offers().GetByName(c.offer));
        EXPECT_FLOAT_EQ(banner->color().a, 0.0f) << "invisible until its entrance";
        // The top is set before Appear because the entrance starts from it: the banner jumps 50
        // up, from 100 to 50, and is back at 100 and opaque within 0.3 seconds.
        banner->Top(100.0f);
        banner->Appear();
        EXPECT_FLOAT_EQ(banner->top().value, 50.0f);
        Run(0.3);
        EXPECT_FLOAT_EQ(banner->top().value, 100.0f);
        EXPECT_FLOAT_EQ(banner->color().a, 1.0f);
        banner->Remove();
    }
    // The loop has already fired condorJet, so this is a second banner over the same offer. The
    // temporary reference ends with the statement, and the raw pointer relies on the root keeping
    // the banner.
    auto* jet = dynamic_cast<JetOfferBanner*>(Shown(Fired("condorJet")).Get());
    ASSERT_NE(jet->jetReward(), nullptr) << "the jet is held for the banner's owner";
}

// The "best value" mark keeps its words on one readable line inside its ribbon, clear of
// the notched tail, in every language and after a change of language.
TEST_F(ShopBanners, TheMarkKeepsItsWholeTextOnItsRibbon) {
    core::Ref<OfferShopBanner> banner = Shown(Fired("bumblebeeSet"));
    ASSERT_TRUE(banner && banner->markLabel());
    // The banner was built before the loop, so each pass checks a label that has to take up a new
    // language. English comes last and is what stays loaded afterwards.
    for (const char* language : {"fr", "ru", "en"}) {
        Nimbra::Common::Localization::ReloadLocalization(language,
                                                         std::string("local/") + language + "/strings/");
        Run(0.2);
        const UI::Label& mark = *banner->markLabel();
        const UI::Element& ribbon = *mark.parentNode();
        // Dividing by pointScale brings the measured text into points, the unit of the 20-point
        // margin below: a text 100 wide needs a ribbon of at least 120.
        const float text = mark.fontParams.calculatedSize.x / UI::Metrics::pointScale;
        EXPECT_FALSE(mark.fontParams.style.multyline) << language;
        // A lower limit on the size keeps the text from passing the width check merely by being
        // shrunk.
        EXPECT_GE(Tarvok::GUI::LabelExtention::FontSizePoints(mark),
                  Tarvok::GUI::UIParams::readableTextPoints)
            << language;
        // A text that is empty or not yet measured would have zero width and fit any ribbon.
        EXPECT_GT(text, 0.0f) << language;
        EXPECT_GE(ribbon.v2Size().x / UI::Metrics::pointScale, text + 20.0f)
            << language << ": " << mark.text();
    }
}

TEST_F(ShopBanners, TheCratePanelCarriesTheBundleLookUnderItsSetsTitle) {
    // The cast is to a reference, so a slot of another kind throws std::bad_cast here.
    auto& slot = dynamic_cast<BuyableSlot&>(*Profile().Crates().Slots().at(1));
    core::Ref<ShopOffer> panel = UI::New<ShopOffer>(slot);
    panel->AppendToRoot();
    EXPECT_EQ(&panel->Slot(), &slot);
    EXPECT_EQ(panel->name(), "ShopCrateOffer");
    EXPECT_EQ(panel->titleLabel().text(), Nimbra::Common::Localization::GetString(ShopOffer::kTitleKey));
    EXPECT_EQ(panel->titleLabel().name(), "_titleLabel");
    // Two steps up from the label: its parent is the strip, and the strip's parent must be the
    // panel.
    EXPECT_EQ(panel->titleLabel().parentNode()->parentNode(), panel.Get())
        << "the title strip sits in the panel itself";
    EXPECT_EQ(panel->bottomStrip().parentNode(), panel.Get());
    EXPECT_FLOAT_EQ(panel->color().a, 0.0f);
    panel->Top(100.0f);
    panel->Appear();
    EXPECT_FLOAT_EQ(panel->top().value, 50.0f);
    Run(0.3);
    EXPECT_FLOAT_EQ(panel->top().value, 100.0f);
    EXPECT_FLOAT_EQ(panel->color().a, 1.0f);
}

TEST_F(ShopBanners, TheEngineerSpreadsItsRewardsAndTimesLeftFollowPurchases) {
    // Three rewards stand 345 apart, from 55 to 745. The end is not fixed: below, the last of four
    // stands at 805.
    EXPECT_EQ(NoviceEngineerShopBanner::RewardLefts(3), (std::vector<float>{55, 400, 745}));
    // A single reward takes the first position, so a count of one needs no spacing, and a count of
    // zero gives an empty list.
    EXPECT_EQ(NoviceEngineerShopBanner::RewardLefts(1), (std::vector<float>{55}));
    EXPECT_TRUE(NoviceEngineerShopBanner::RewardLefts(0).empty());

    auto* novice = dynamic_cast<NoviceEngineerShopBanner*>(Shown(Fired("noviceEngineer")).Get());
    ASSERT_NE(novice, nullptr);
    ASSERT_EQ(novice->rewards().size(), 4u);
    EXPECT_FLOAT_EQ(novice->rewards()[3]->left().value, 805.0f);
    EXPECT_NE(novice->timer(), nullptr);

    Offer& vipOffer = Fired("vipPilot");
    auto* vip = dynamic_cast<VIPOfferShopBanner*>(Shown(vipOffer).Get());
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->timer(), nullptr) << "an offer that never runs out has no count-down";
    EXPECT_EQ(vip->goldRewards().size(), 1u);
    EXPECT_EQ(vip->buysLeftLabel().text(), "3 LEFT");
    // The label is read straight after the purchase with no frame in between, so it must follow
    // the offer's change directly.
    vipOffer.CountBuy();
    EXPECT_EQ(vip->buysLeftLabel().text(), "2 LEFT");
    // Only a lower bound is checked, as the exact angle depends on the time the frames add up to.
    Run(1.0);
    EXPECT_GT(vip->linesHolder()->rotationAngle(), 8.0f) << "the lines turn";
}

TEST_F(ShopBanners, TimedKindsLeaveWhenTheTimeIsUpWhileTheGoldBannerStays) {
    Offer& novice = Fired("noviceEngineer");
    Offer& lead = Fired("comeback");
    Offer& gold = Fired("notEnoughGold");
    // The ends are set before the banners are built, so each count-down starts with about one
    // second left.
    for (Offer* offer : {&novice, &lead, &gold})
        EndsIn(*offer, 1);
    // These references keep the banners alive after their removal, so IsRemoved can still be
    // asked.
    core::Ref<OfferShopBanner> banners[] = {Shown(novice), Shown(lead), Shown(gold)};
    // Shared: the gold banner outlives this test's frame until the GUI is torn down.
    auto removed = std::make_shared<int>(0);
    // Each handler copies the shared pointer, so the counter stays valid even for a handler called
    // after the test body has ended.
    for (auto& banner : banners)
        banner->onRemoved.Connect([removed](OfferShopBanner&) { ++*removed; });
    // Half a second is short of the end. The further 2.5 bring the total to 3 seconds, well past
    // an end that is stored in whole seconds.
    Run(0.5);
    EXPECT_FALSE(banners[0]->IsRemoved());
    Run(2.5);
    EXPECT_TRUE(banners[0]->IsRemoved());
    EXPECT_TRUE(banners[1]->IsRemoved());
    EXPECT_FALSE(banners[2]->IsRemoved());
    // One signal for each of the two banners that left, and none from the gold one.
    EXPECT_EQ(*removed, 2);
    auto& goldBanner = static_cast<GoldOfferBanner&>(*banners[2]);
    // Where the other two leave, the gold banner stays and its timer shows the time-out text.
    EXPECT_EQ(goldBanner.timer()->visualTimer().text(),
              Nimbra::Common::Localization::GetString(Tarvok::GUI::Helpers::ExpireTimer::kTimeOutKey));
    // Three gold products: packs at the three centres.
    ASSERT_EQ(goldBanner.productItems().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(goldBanner.productItems()[i]->center().value, GoldOfferBanner::PackCenter(i));
    // The outer centres are not symmetric about zero: the middle between -347 and 323 is -12.
    EXPECT_FLOAT_EQ(GoldOfferBanner::PackCenter(0), -347.0f);
    EXPECT_FLOAT_EQ(GoldOfferBanner::PackCenter(2), 323.0f);
}

TEST_F(ShopBanners, KindsRefuseAnOfferOfAnotherShapeAndDesignerTextsStandLiterally) {
    // The offer is of kind single while its banner is of kind vip, which accepts only bundles.
    const std::string single =
        R"({"offers":[{"uid":91,"name":"t","kind":"single","condition":{"kind":"never"},
        "expire":{"kind":"forever"},"banner":{"kind":"vip"},
        "products":[{"unifyId":"u","storeId":"s","rewards":[{"type":5,"rarity":1,"min":5,"max":5}]}]}]})";
    try {
        OfferBanners::Create(*Custom(single));
        // Reached only when Create threw nothing.
        ADD_FAILURE() << "a single offer in a VIP banner";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Offer must be BundleRewardOffer");
    }
    // The three texts cover the three cases: "/LITERAL" loses its slash and is shown as written,
    // "/" alone is looked up as a key, and "offer.take" is a key whose English text is TAKE.
    const std::string texts = R"({"offers":[{"uid":92,"name":"t","kind":"bundle","condition":{"kind":"never"},
        "expire":{"kind":"count","max":2},"banner":{"kind":"bundle","strings":[{"text":"/LITERAL"},{"text":"/"},
        {"text":"offer.take"}]},
        "products":[{"unifyId":"u","storeId":"s","rewards":[{"type":5,"rarity":1,"min":5,"max":5}]}]}]})";
    core::Ref<OfferShopBanner> banner = OfferBanners::Create(*Custom(texts));
    std::vector<std::string> seen;
    banner->Back().EachChildren(
        [&](UI::Element& e) {
            // Designer labels are known by this name alone, and the cast relies on it, so no
            // element of another type may carry it.
            if (e.name() == "#config_label") seen.push_back(static_cast<UI::Label&>(e).text());
        },
        false);
    // An assertion and not an expectation, because the entries are indexed below.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "LITERAL");
    EXPECT_NE(seen[1], "") << "a lone slash is a key";
    EXPECT_EQ(seen[2], "TAKE");
    banner->Remove();
}

TEST_F(ShopBanners, AScopedBannerMakesItsSceneOnItsFirstVisibleFrameAndTakesItAlong) {
    // The samples fit a grid of 10 by 10 cells, 30 units apart: the last digit moves along y, the
    // tens digit along x, and 100 starts over, so 101 lands where 1 does.
    EXPECT_EQ(ScopedShopBanner::GridPosition(1), core::Vec3(0, 30, 0));
    EXPECT_EQ(ScopedShopBanner::GridPosition(10), core::Vec3(30, 0, 0));
    EXPECT_EQ(ScopedShopBanner::GridPosition(100), core::Vec3(0, 0, 0));
    EXPECT_EQ(ScopedShopBanner::GridPosition(101), core::Vec3(0, 30, 0));

    Offer& offer = Fired("harrierScope");
    // Created but not appended, so no frame shows it before its removal. The reference keeps it
    // alive for the question below.
    core::Ref<OfferShopBanner> never = OfferBanners::Create(offer);
    auto& unseen = static_cast<ScopedShopBanner&>(*never);
    never->Remove();
    Frame();
    EXPECT_EQ(unseen.ScopeGO(), nullptr) << "a banner never shown makes no scene";

    core::Ref<OfferShopBanner> banner = Shown(offer);
    auto& scoped = static_cast<ScopedShopBanner&>(*banner);
    // Still null right after appending: the scene is made by the first frame, not by Create or by
    // joining the tree.
    EXPECT_EQ(scoped.ScopeGO(), nullptr);
    Frame();
    ASSERT_NE(scoped.ScopeGO(), nullptr) << "appended to a shown tree, it builds on its first frame";
    // A weak pointer watches the scene without prolonging its life, which the last check depends
    // on.
    core::Weak<engine::SceneObject> scene(scoped.ScopeGO());
    EXPECT_TRUE(scene.Get()->ActiveSelf());
    int labels = 0;
    // The search goes through nested elements too, and the cast counts labels whatever their
    // names.
    banner->Back().EachChildren([&](UI::Element& e) { labels += dynamic_cast<UI::Label*>(&e) != nullptr; },
                                true);
    EXPECT_GE(labels, 2) << "the scene's interface template builds into the back";
    banner->Hide();
    Frame();
    EXPECT_FALSE(scene.Get()->ActiveSelf()) << "a hidden banner's scene draws nothing";
    banner->Show();
    Frame();
    // Hiding only deactivates the scene; the same object returns, not a rebuilt one.
    EXPECT_EQ(scoped.ScopeGO(), scene.Get()) << "shown again, the same scene";
    EXPECT_TRUE(scene.Get()->ActiveSelf());
    banner->Remove();
    Frame();
    // Dead is asked first, so Get is not used on a freed object. A scene still in memory but no
    // longer alive passes too.
    EXPECT_TRUE(scene.Dead() || !scene.Get()->IsAlive());
}

} // namespace
} // namespace home_test
