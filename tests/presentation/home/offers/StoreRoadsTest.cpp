// Every road to a store product's grant, walked over the shipped offers and packs: the
// offer windows, the shop's banners, the map's offer buttons and the shop's gold cards.
// Every control on them is tapped; a product sold for money is never granted, and its
// take controls say it is not for sale. Products the game itself sells are taken as
// their price says: free at once, stars and gold paid first, and gold short of the price
// meets the not-enough-gold gate.
#include "presentation/home/support/HomeFixture.h"

#include "core/json/JsonReader.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferPrefab.h"
#include "domain/progress/offers/OfferProduct.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/store/StoreState.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/offers/OfferBanners.h"
#include "presentation/home/offers/OfferButton.h"
#include "presentation/home/offers/OfferShopBanner.h"
#include "presentation/home/offers/OffersBlock.h"
#include "presentation/home/shop/ShopGoldBlock.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/tap/TapController.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindow.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "presentation/windows/shop/ShopGoldItemOffer.h"
#include "support/LogGuard.h"
#include "ui/text/label/Label.h"

#include <set>

namespace home_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Emvironments::Base;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;

// What a grant would change.
struct Holdings {
    // These are totals, not lists: resources adds up the counts of all stored resources and bought
    // adds up the purchases of all offers still listed.
    int stars = 0, gold = 0, resources = 0, bought = 0;
    size_t items = 0, offers = 0; // a bought-out offer leaves the list
    bool rewardsShown = false;
    // Being defaulted, the comparison takes in a new field by itself, but the printing operator
    // below has to be extended by hand.
    bool operator==(const Holdings&) const = default;
};

// GoogleTest finds this operator and prints both sides with it when two snapshots differ, so a
// failed check tells which holding moved.
std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    return out << "stars " << h.stars << ", gold " << h.gold << ", resources " << h.resources << ", items "
               << h.items << ", offers " << h.offers << ", bought " << h.bought
               << (h.rewardsShown ? ", rewards shown" : "");
}

// Shared by the tests of both kinds of product. The pattern is to take a snapshot with Now, walk a
// road with TapEverything, and compare a second snapshot with the first.
class StoreRoads : public HomeFixture {
protected:
    OffersSection& Offers() const { return Profile().Store().OffersSection(); }
    void FireAll() {
        // Prefabs that already have an offer are skipped, so calling this on a profile with live
        // offers does not fire those twice.
        for (const auto& prefab : Offers().Prefabs().Offers())
            if (!Offers().GetOfferByPrefab(*prefab)) Offers().Fire(*prefab);
    }
    Holdings Now() const {
        Holdings h;
        h.stars = Profile().Consumables().Stars().Value();
        h.gold = Profile().Consumables().Gold().Value();
        for (const auto& resource : Profile().Inventory().Storage().Resources())
            h.resources += resource->Count();
        h.items = Profile().Inventory().Storage().AllItems().size();
        h.offers = Offers().Offers().size();
        for (const auto& offer : Offers().Offers())
            h.bought += offer->BuyCount().Value();
        // A full-screen window counts as a change too, so a road that leaves one open fails the
        // comparison even when no number has moved.
        h.rewardsShown = SceneOverridedWindow::ActiveWindow() != nullptr;
        return h;
    }
    // Every control under the root that takes taps, but the pop-ups' close buttons.
    static std::vector<UI::Element*> Controls(UI::Element& root) {
        std::vector<UI::Element*> found;
        root.EachChildren(
            [&](UI::Element& e) {
                auto* tap = e.GetComponent<TapController>();
                // The component is tested for null first, as most of the conditions after it read
                // from it or from an element that need not take taps.
                if (tap && tap->Active && tap->hasAction() && e.realVisible() && !e.IsRemoved() &&
                    e.name() != "closeButton")
                    found.push_back(&e);
            },
            true);
        return found;
    }
    // Taps every control of the road, and of any offer window a tap opens, once.
    void TapEverything(UI::Element& road, int depth = 0) {
        // A tap may close the road itself, and this reference keeps it alive until the loop over
        // its controls is done.
        core::Ref<UI::Element> keep(&road);
        Run(0.4);
        // The list is made once, before the first tap, so controls that appear because of a tap on
        // this road are not visited.
        for (UI::Element* control : Controls(road)) {
            // An earlier tap in this loop may have removed or hidden a control that was there when
            // the list was made.
            if (control->IsRemoved() || !control->realVisible()) continue;
            SCOPED_TRACE(control->name());
            PopUpWindow* before = PopUpWindow::Current();
            Tap(CentreOf(*control));
            Run(0.4);
            PopUpWindow* opened = PopUpWindow::Current();
            // Only a window that was not current before the tap is walked, and only from the outer
            // level. Windows opened from inside that window are not entered, which bounds the
            // recursion at one step.
            if (depth == 0 && opened && opened != before && !opened->IsRemoved()) {
                TapEverything(*opened, depth + 1);
                if (!opened->IsRemoved()) opened->Close();
                Run(0.3);
            }
            // Taps made inside opened windows are counted as well, since the nested call raises
            // the same member.
            ++taps;
        }
    }
    int taps = 0;
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    testing_support::ExpectLog refused{core::LogLevel::Message, "is sold for money", 0};
};

TEST_F(StoreRoads, NoProductSoldForMoneyIsGrantedOnAnyRoad) {
    // Ample gold and stars rule out a refusal for lack of funds. They are added before the
    // snapshot, so they do not show up as a change.
    Profile().Consumables().AddGold(100000, "test");
    Profile().Consumables().AddStars(100000, "test");
    FireAll();
    // The rest of the test means something only if this holds, so a shipped offer with another
    // kind of price stops it here.
    for (const auto& offer : Offers().Offers())
        for (const auto& product : offer->OfferIapProducts())
            ASSERT_TRUE(product->Price().SoldForMoney())
                << product->UnifyName() << ": the shipped offers are sold for money";
    const Holdings start = Now();

    // The offer windows, as the home screen and the map open them.
    for (const auto& offer : Offers().Offers()) {
        if (!offer->HaveWindow()) continue;
        SCOPED_TRACE(offer->Name());
        core::Ref<OfferWindow> window = OfferWindow::Create(*offer, false);
        ASSERT_TRUE(window);
        // A window may have no take button, and then its controls are still tapped below.
        if (LabelButton* take = window->takeButton()) {
            EXPECT_EQ(take->label().text(), "NOT FOR SALE");
            EXPECT_FALSE(take->tapController().Active);
        }
        // This kind of window has a buy button on its product cards, so the same check is made
        // card by card.
        if (auto* choice = dynamic_cast<OneToChooseWindow*>(window.Get())) {
            for (const auto& item : choice->productItems()) {
                if (auto* card = dynamic_cast<ShopGoldItemOffer*>(item.Get())) {
                    EXPECT_FALSE(card->buyButton().tapController().Active);
                }
            }
        }
        TapEverything(*window);
        // Compared after each offer rather than once at the end, so that the trace names the offer
        // that changed something.
        EXPECT_EQ(Now(), start);
        if (!window->IsRemoved()) window->Close();
        Run(0.3);
    }
    // The shop's banners.
    for (const auto& offer : Offers().Offers()) {
        SCOPED_TRACE(offer->Name());
        core::Ref<OfferShopBanner> banner = OfferBanners::Create(*offer);
        // Create gives nothing for an offer without a shop banner, which is not an error.
        if (!banner) continue;
        banner->Top(200.0f).AppendToRoot();
        banner->Appear();
        TapEverything(*banner);
        EXPECT_EQ(Now(), start);
        banner->Remove();
        // Taps on the banner may have left pop-ups open, and they would stand over the next
        // banner.
        PopUpWindow::CloseAll();
        Run(0.3);
    }
    // The shop's gold packs.
    {
        auto gold = UI::New<ShopGoldBlock>(Profile().Store().Currency());
        gold->Top(100.0f).AppendToRoot();
        TapEverything(*gold);
        EXPECT_EQ(Now(), start);
        gold->Remove();
    }
    // The map's offer buttons and the windows they open.
    OpenHome();
    Run(0.6);
    for (OffersBlock* column : {&Map().timedOffers(), &Map().untimedOffers()})
        TapEverything(*column);
    EXPECT_EQ(Now(), start);
    // Guards against an empty pass: if no control were found, nothing would change and the
    // comparisons above would all hold.
    EXPECT_GT(taps, 20) << "the roads were walked";
}

// A product the game sells itself, written for the test: one offer window per price.
class GameSold : public StoreRoads {
protected:
    // The price is a fragment of JSON pasted into the product, such as "price": "stars", "cost":
    // 50, without a trailing comma. The reward's least and greatest amounts are both 7, so the
    // result of a grant can be checked exactly.
    core::Ref<Offer> Priced(const std::string& price) {
        const std::string json =
            R"({"offers": [{"uid": 901, "name": "priced", "kind": "bundle",
            "condition": {"kind": "never"}, "expire": {"kind": "forever"},
            "window": {"kind": "simplePicture", "title": "offer.noviceEngineer.title"},
            "products": [{"unifyId": "priced", "storeId": "tarvok.priced", )" +
            price + R"(, "rewards": [{"uid": 9901, "type": 4, "rarity": 1, "min": 7, "max": 7}]}]}]})";
        const RewardPrefabContext context{Profile().Items(), &Profile().Ships(), &Profile().CratesData()};
        // Kept in a member so that the collection with the offer's prefab outlives this call; the
        // next call replaces it.
        collection = OffersCollection::FromJson(core::ParseJson(json), "offers", context);
        OfferPrefab& prefab = *collection->Offers().front();
        // The prefab belongs to the test's own collection and its condition is never, so the offer
        // is created, initialised and registered by hand instead of being fired.
        core::Ref<Offer> offer = prefab.CreateOffer();
        offer->InitNew();
        Offers().RegisterOffer(offer);
        return offer;
    }
    // Opens the window and taps its take button; the offer's purchases after it.
    int TakeThroughWindow(Offer& offer, const char* label, int taps = 1) {
        core::Ref<OfferWindow> window = OfferWindow::Create(offer, false);
        LabelButton* take = window->takeButton();
        // No purchase count is negative, so a missing button cannot be mistaken for a result.
        if (!take) return -1;
        EXPECT_EQ(take->label().text(), label);
        Run(0.4);
        // The place is read before the first tap, because that tap may close the window and the
        // second must still land on the same spot.
        const core::Vec2 at = CentreOf(*take);
        // The parameter hides the fixture's counter of the same name, so these taps are not added
        // to it.
        for (int i = 0; i < taps; ++i)
            Tap(at);
        Run(0.5);
        EXPECT_TRUE(window->IsRemoved()) << "a take closes the window";
        // A grant may leave full-screen windows behind, one after another, so the back key is
        // pressed until none is active.
        while (SceneOverridedWindow::ActiveWindow())
            BackKey();
        PopUpWindow::CloseAll();
        Run(0.3);
        return offer.BuyCount().Value();
    }
    void BackKey() {
        Env().Escape();
        Frame();
    }
    core::Ref<OffersCollection> collection;
};

TEST_F(GameSold, FreeStarsAndGoldPricesArePaidAsTheySayBeforeTheGrant) {
    const int stars = Profile().Consumables().Stars().Value();
    EXPECT_EQ(TakeThroughWindow(*Priced(R"("price": "free")"), "TAKE", 2), 1) << "two taps take it once";
    EXPECT_EQ(Profile().Consumables().Stars().Value(), stars + 7);

    Profile().Consumables().AddStars(60, "test");
    EXPECT_EQ(TakeThroughWindow(*Priced(R"("price": "stars", "cost": 50)"), "TAKE FOR 50 STARS"), 1);
    // The 60 added stars cover the price of 50, and the product gives 7 again, so the total is 24
    // above the start.
    EXPECT_EQ(Profile().Consumables().Stars().Value(), stars + 7 + 60 - 50 + 7);

    // Three gold for a price of five: the gate refuses and nothing is granted.
    Profile().Consumables().AddGold(3, "test");
    core::Ref<Offer> dear = Priced(R"("price": "gold", "cost": 5)");
    core::Ref<OfferWindow> window = OfferWindow::Create(*dear, false);
    EXPECT_EQ(window->takeButton()->label().text(), "TAKE FOR 5 GOLD");
    Run(0.4);
    Tap(CentreOf(*window->takeButton()));
    Run(0.5);
    EXPECT_NE(dynamic_cast<GoldNotEnoughWindow*>(PopUpWindow::Current()), nullptr)
        << "the not-enough-gold gate stood in";
    EXPECT_EQ(dear->BuyCount().Value(), 0);
    // An exact 3 relies on the profile starting with no gold.
    EXPECT_EQ(Profile().Consumables().Gold().Value(), 3);
    PopUpWindow::CloseAll();
    Run(0.3);
    // Now 3 + 2 = 5, exactly the price: a balance equal to the cost is enough. The same offer is
    // used again, which shows that the refusal did not spoil it.
    Profile().Consumables().AddGold(2, "test");
    EXPECT_EQ(TakeThroughWindow(*dear, "TAKE FOR 5 GOLD"), 1);
    EXPECT_EQ(Profile().Consumables().Gold().Value(), 0);
}

TEST(StorePrice, AConfigurationNamesAKnownPriceAndACostOnlyForGoldOrStars) {
    // Wraps the fragment in a collection with a single gold pack and returns that pack's price by
    // value, so the result does not depend on the collection, which is gone after the call.
    const auto read = [](const char* price) {
        const std::string json =
            std::string(R"({"gold": [{"unifyId": "g", "storeId": "s", "picture": "p", "gold": 5, )") + price +
            "}], \"uranium\": []}";
        return InappCollectionData::FromJson(core::ParseJson(json), "packs")->GoldConfig().front()->Price();
    };
    // The fragment cannot be empty, because the text before it ends in a comma, so a field that
    // names no price fills the place.
    EXPECT_EQ(read(R"("sale": 0)").kind, PriceKind::Money) << "none named: sold for money";
    EXPECT_EQ(read(R"("price": "stars", "cost": 40)").amount, 40);
    EXPECT_EQ(read(R"("price": "advert")").kind, PriceKind::Advert);
    // In order: an unknown price, gold without a cost, gold with a cost of zero, and a cost where
    // the product is free.
    for (const char* bad : {R"("price": "coins")", R"("price": "gold")", R"("price": "gold", "cost": 0)",
                            R"("price": "free", "cost": 3)"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(read(bad), std::exception);
    }
}

} // namespace
} // namespace home_test
