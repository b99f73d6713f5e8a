// A store product priced at an advert, taken in the real application: its window's
// button plays the rewarded advert, and only an advert watched to its end grants it.
#include "driver/ElementLocator.h"
#include "driver/GameDriver.h"

#include "core/json/JsonReader.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferPrefab.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/store/StoreState.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "services/advertisement/AdvertCardView.h"
#include "support/TempFolder.h"
#include "ui/text/label/Label.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace Tarvok::Progress;
using Tarvok::GUI::Components::OfferWindow;

TEST(StoreAdvert, AProductPricedAtAnAdvertIsGrantedWhenTheAdvertIsWatchedToItsEnd) {
    driver::DriverOptions options;
    // GTEST_SKIP returns from the test body, so nothing below runs and no temporary folder is made
    // when the baked font config is absent.
    if (!fs::exists(options.contentFolder / "fonts/system/Config.txt")) GTEST_SKIP() << "content not baked";
    const testing_support::TempFolder root("store-advert");
    options.dataFolder = root.Path() / "data";
    // Declared after root: if an ASSERT returns early, locals are destroyed in reverse order, so
    // the game goes before the folder guard that its data lies under.
    auto game = std::make_unique<driver::GameDriver>(options);
    game->StepFor(3.0);
    GameProgress& profile = Game::State();
    // The context points into the running game's profile, so it can be filled only after the game
    // has started, and it is of use only while that game lives.
    const RewardPrefabContext context{profile.Items(), &profile.Ships(), &profile.CratesData()};
    // With min and max both 7 the reward has no spread, which lets the last check ask for exactly
    // stars + 7.
    core::Ref<OffersCollection> collection = OffersCollection::FromJson(
        core::ParseJson(R"({"offers": [{"uid": 902, "name": "watched", "kind": "bundle",
            "condition": {"kind": "never"}, "expire": {"kind": "forever"},
            "window": {"kind": "simplePicture", "title": "offer.noviceEngineer.title"},
            "products": [{"unifyId": "watched", "storeId": "tarvok.watched", "price": "advert", "maxBuy": 2,
                          "rewards": [{"uid": 9902, "type": 4, "rarity": 1, "min": 7, "max": 7}]}]}]})"),
        "offers", context);
    core::Ref<Offer> offer = collection->Offers().front()->CreateOffer();
    offer->InitNew();
    profile.Store().OffersSection().RegisterOffer(offer);
    // The profile may start with stars of its own, so both outcomes are measured against this
    // count and not against zero.
    const int stars = profile.Consumables().Stars().Value();

    // Skipped: nothing; the window stays and its button answers again.
    core::Ref<OfferWindow> window = OfferWindow::Create(*offer, false);
    EXPECT_EQ(window->takeButton()->label().text(), "WATCH AN ADVERT");
    game->StepFor(0.6);
    ASSERT_TRUE(game->TapElement("_takeButton"));
    const char* skip = Nimbra::Advertisement::AdvertCardView::kSkipButtonName;
    game->StepFor(1.0);
    ASSERT_TRUE(game->TapElement(skip)) << "the advert plays";
    game->StepFor(2.0);
    EXPECT_EQ(offer->BuyCount().Value(), 0);
    EXPECT_EQ(profile.Consumables().Stars().Value(), stars);
    EXPECT_FALSE(window->IsRemoved());

    // Watched to its end: granted, and the window goes.
    game->StepFor(1.0);
    ASSERT_TRUE(game->TapElement("_takeButton"));
    // Nothing is tapped during these 8 seconds: the advert has to run out, grant the reward and
    // let the window go by itself.
    game->StepFor(8.0);
    EXPECT_EQ(offer->BuyCount().Value(), 1);
    EXPECT_EQ(profile.Consumables().Stars().Value(), stars + 7);
    EXPECT_TRUE(window->IsRemoved());
    // Ends the game while window, offer and collection still hold their references; left to scope
    // exit, those would be released first and the game after them.
    game.reset();
}

} // namespace
