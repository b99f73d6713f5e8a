// Draws every kind of offer banner through GL ES at 540 x 1170 in
// every language into pictures left in the temporary folder to look at, and checks
// that no label lacks its text. Skips where the machine has no GL ES.
#include "presentation/home/support/HomeFixture.h"
#include "presentation/kit/support/PictureFixture.h"

#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/store/StoreState.h"
#include "framework/localization/Localization.h"
#include "presentation/home/offers/AdsOffersButton.h"
#include "presentation/home/offers/OfferBanners.h"
#include "presentation/home/offers/OfferShopBanner.h"
#include "presentation/home/offers/OffersBlock.h"
#include "presentation/home/offers/ShopOffer.h"
#include "presentation/home/offers/ShopOffers.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "support/LogGuard.h"
#include "ui/elements/Metrics.h"

#include <filesystem>
#include <functional>

namespace home_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Emvironments::Base;
using namespace Tarvok::Progress;

// EachLanguage drives every picture here: it loads a language, lets the test's scene function
// build its elements, draws them and clears them away. The scene function must therefore be
// repeatable and must put what it builds into shown.
class OfferPictures : public kit_test::PictureFixture<HomeFixture> {
protected:
    Offer& Fired(const char* name) {
        OffersSection& offers = Profile().Store().OffersSection();
        // A scene runs once per language, so from the second pass on the offer already exists and
        // is reused, not fired again.
        if (Offer* offer = offers.GetByName(name)) return *offer;
        return *offers.Fire(*offers.GetPrefabByName(name));
    }
    void Draw(const std::string& name) { DrawPicture(Gui(), "tarvok-offers", name); }
    void EachLanguage(const std::string& name, const std::function<void()>& scene) {
        for (const char* language : {"en", "ru", "fr"}) {
            // The language is loaded before the scene is built, so the elements take their texts
            // from it from the start.
            Nimbra::Common::Localization::ReloadLocalization(language,
                                                             std::string("local/") + language + "/strings/");
            scene();
            // The language ends the picture's name, as in shop.offers.ru, so the three pictures do
            // not overwrite one another.
            Draw(name + "." + language);
            // Whatever a scene leaves out of shown would stay on the root and appear in the next
            // picture too. Elements that have removed themselves meanwhile are skipped.
            for (auto& e : shown)
                if (!e->IsRemoved()) e->Remove();
            shown.clear();
            Run(0.1);
        }
        // The loop ends in French, so English is put back for whatever runs next.
        Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
    }
    // Holds references, so the elements can still be asked and removed after the scene function
    // has returned.
    std::vector<core::Ref<UI::Element>> shown;
};

TEST_F(OfferPictures, EveryBannerKind) {
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    testing_support::ExpectLog glyphs{core::LogLevel::Warning, "Needgrow", 0};
    // Each pair shares one picture named after its first offer, which makes 4 pairs * 3 languages
    // = 12 pictures.
    const std::vector<std::pair<const char*, const char*>> pairs = {{"noviceEngineer", "vipPilot"},
                                                                    {"comeback", "bumblebeeSet"},
                                                                    {"notEnoughGold", "condorJet"},
                                                                    {"welcomePack", "harrierScope"}};
    for (const auto& [first, second] : pairs) {
        // Capturing by reference works because EachLanguage calls the function before it returns
        // and does not keep it.
        EachLanguage(std::string("banners.") + first, [&] {
            // Local to the function, so every language starts again at 150 and the second banner
            // stands at 150 + 1100 = 1250.
            float top = 150.0f;
            for (const char* name : {first, second}) {
                core::Ref<OfferShopBanner> banner = OfferBanners::Create(Fired(name));
                banner->Top(top).Center(0.0f).AppendToRoot();
                banner->Appear();
                top += 1100.0f;
                shown.push_back(banner);
            }
            // Banners are invisible until their entrance, so a second passes before the picture is
            // drawn to let it finish.
            Run(1.0);
        });
    }
    // The crate panel in the banners' look, under its set's title; the card offer's
    // window with its line, both in the player's language.
    auto& slot = dynamic_cast<BuyableSlot&>(*Profile().Crates().Slots().at(1));
    // The slot is looked up once, outside the function, and each language builds a new panel over
    // it.
    EachLanguage("banners.cratePanel", [&] {
        core::Ref<ShopOffer> panel = UI::New<ShopOffer>(slot);
        panel->Top(150.0f).Center(0.0f).AppendToRoot();
        panel->Appear();
        shown.push_back(panel);
        Run(1.0);
    });
    EachLanguage("cardOfferWindow", [&] {
        // The window gets no AppendToRoot here, unlike the panel above; it is put into shown so
        // that it is removed after its picture.
        shown.push_back(UI::New<Tarvok::GUI::Components::OfferCardWindow>());
        Run(1.0);
    });
}

TEST_F(OfferPictures, TheShopsOffersTab) {
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    testing_support::ExpectLog glyphs{core::LogLevel::Warning, "Needgrow", 0};
    // The tab is given no offers when built, so they have to be in the profile beforehand.
    for (const char* name : {"noviceEngineer", "notEnoughGold"})
        Fired(name);
    EachLanguage("shop.offers", [&] {
        auto tab = UI::New<ShopOffers>();
        tab->Top(200.0f).AppendToRoot();
        tab->Appear();
        shown = {tab};
        Run(1.0);
    });
}

TEST_F(OfferPictures, TheMapsOfferColumns) {
    testing_support::ExpectLog names{core::LogLevel::Warning, "undefined", 0};
    testing_support::ExpectLog glyphs{core::LogLevel::Warning, "Needgrow", 0};
    // Four of these are timed and fill the left column; vipPilot alone stands on the right.
    for (const char* name : {"notEnoughGold", "noviceEngineer", "condorJet", "vipPilot", "comeback"})
        Fired(name);
    EachLanguage("map.offers", [&] {
        // The blocks are built without the map page. The function passed in decides which offers a
        // column takes, so the same class serves both sides.
        auto left = UI::New<OffersBlock>(&OffersBlock::Timed);
        left->Left(0.0f).AppendToRoot();
        auto right = UI::New<OffersBlock>(&OffersBlock::Untimed);
        right->Right(0.0f).AppendToRoot();
        auto gift = UI::New<AdsOffersButton>();
        gift->AppendToRoot();
        gift->Appear();
        // Assigning replaces the list, which is empty here because EachLanguage clears it after
        // every picture.
        shown = {left, right, gift};
        Run(1.0);
    });
}

} // namespace
} // namespace home_test
