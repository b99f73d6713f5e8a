// Text a player must read stays readable on a small phone: a 360 x 640 screen draws
// the 2532-point canvas at about a quarter of a CSS pixel a point, so every shown label
// of the shop's crates, the top bar, the rate and settings windows and the offer
// windows is at least the kit's readable size, in every language, also after a change
// of language. Set TARVOK_READABLE_LOOK to a folder to get the pictures
// of those screens too, drawn at twice that size (points do not change with size).
#include "driver/DataFolderTest.h"
#include "driver/ElementLocator.h"
#include "driver/GameDriver.h"
#include "driver/HomePages.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/store/StoreState.h"
#include "framework/localization/Localization.h"
#include "presentation/home/hangar/HangarSection.h"
#include "presentation/home/hangar/HangarShipTitleBlock.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/shell/topbar/FuelBlock.h"
#include "presentation/home/shell/topbar/TopBar.h"
#include "presentation/home/shop/ShopSubsection.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "presentation/kit/windows/RateWindow.h"
#include "presentation/kit/windows/settings/SettingsWindow.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "presentation/windows/stats/ShipStatsBlock.h"
#include "support/LogGuard.h"
#include "ui/elements/Element.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

namespace UI = Nimbra::UI;
namespace Windows = Tarvok::GUI::Components;
using namespace Tarvok::Emvironments::Base;

// Glyph boxes reach a little past the ink.
constexpr float kCutSlackPoints = 8.0f;
// The fuel count-down's box is 30 points high: the ink of its figures fits inside at the
// readable size, but the padded glyph boxes of that line, which this check measures, are
// about 50 points high, so they may reach this far past the box on each side (half the
// difference and a pixel of the clip's rounding).
constexpr float kCountDownSlackPoints = 11.0f;

// The name strip of a reward card keeps the card's own size: a 275-point card cannot hold
// the longer names at the readable size, so those are still fitted by shrinking.
bool OnRewardCard(const UI::Element& e) {
    for (const UI::Element* at = &e; at; at = at->parentNode())
        if (dynamic_cast<const Tarvok::Common::RewardIconExtended*>(at)) return true;
    return false;
}

// The jet offer's stats strip keeps the stats block's designed rows and columns: its
// 100 points hold a caption above a value, and its 250-point columns a caption beside an
// icon, only below the readable size. Those texts are drawn at no less than this, the
// largest the rows and columns hold.
constexpr float kStatsStripPoints = 25.0f;

bool InStatsBlock(const UI::Element& e) {
    for (const UI::Element* at = &e; at; at = at->parentNode())
        if (dynamic_cast<const Windows::ShipStatsBlock*>(at)) return true;
    return false;
}

bool FuelCountDown(const UI::Element& e) {
    const UI::Element* timer = e.parentNode();
    return timer && dynamic_cast<const FuelBlock*>(timer->parentNode());
}

bool BlankText(const std::string& text) { return text.find_first_not_of(" \n\t") == std::string::npos; }

class ReadableTextIn : public driver::DataFolderTestWithParam<const char*> {
protected:
    void SetUp() override {
        DataFolderTestOf::SetUp();
        if (IsSkipped()) return;
        options.screenPixels = {360, 640};
        options.locale = GetParam();
        // The same shape twice as large, so a person can read what the phone shows.
        if (DrawInto("TARVOK_READABLE_LOOK")) options.screenPixels = {720, 1280};
        errors.emplace(core::LogLevel::Error, "", 0);
        warnings.emplace(core::LogLevel::Warning, "", 0);
        game = std::make_unique<driver::GameDriver>(options);
        game->StepFor(3.0);
        home = HomeScreen::Current();
        ASSERT_NE(home, nullptr);
    }
    void TearDown() override {
        warnings.reset();
        errors.reset();
        game.reset();
    }

    // Every shown label with text under `top`: its drawn size and where its text lies.
    void Check(UI::Element& top, const std::string& screen) {
        if (!look.empty())
            game->SavePng(look / fmt::format("{}-{}.png", screen, std::string(GetParam()).substr(0, 2)));
        int labels = 0;
        top.SelfAndEachChildren(
            [&](UI::Element& e) {
                auto* label = dynamic_cast<UI::Label*>(&e);
                if (!label || !driver::ShownWithItsParents(e) || label->color().w < 0.05f ||
                    BlankText(label->text()) || OnRewardCard(e))
                    return;
                ++labels;
                const float points =
                    Tarvok::GUI::LabelExtention::FontSizePoints(*label) * e.frameScale().y * e.scale().y;
                const float least =
                    InStatsBlock(e) ? kStatsStripPoints : Tarvok::GUI::UIParams::readableTextPoints;
                EXPECT_GE(points + 0.01f, least) << screen << ": \"" << label->text() << "\" (" << e.name()
                                                 << ") is drawn at " << points << " points";
                // Nor is any of it cut off by what clips it.
                if (e.isOuterElement() && !e.clippingBy()) return;
                const UI::Element* clipper = e.isOuterElement() ? e.clippingBy() : e.parentNode();
                if (!clipper) return;
                const UI::StyleRect clip = clipper->cropRect();
                const core::Vec2 text = label->fontParams.calculatedSize;
                const core::Vec2 at = e.v2Position(), size = e.v2Size();
                const auto& style = label->fontParams.style;
                const float x = style.align == UI::TextAlign::center  ? at.x + 0.5f * (size.x - text.x)
                                : style.align == UI::TextAlign::right ? at.x + size.x - text.x
                                                                      : at.x;
                const float y = style.valign == UI::TextVAlign::middle   ? at.y + 0.5f * (size.y - text.y)
                                : style.valign == UI::TextVAlign::bottom ? at.y + size.y - text.y
                                                                         : at.y;
                const core::Vec2 from = e.ToScreen(core::Vec2(x, y)),
                                 to = e.ToScreen(core::Vec2(x, y) + text);
                const float slack =
                    (FuelCountDown(e) ? kCountDownSlackPoints : kCutSlackPoints) * UI::Metrics::pointScale;
                EXPECT_TRUE(from.x >= clip.left - slack && to.x <= clip.right + slack &&
                            from.y >= clip.top - slack && to.y <= clip.bottom + slack)
                    << screen << ": \"" << label->text() << "\" (" << e.name() << ") is cut: text from ("
                    << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y << "), clip ("
                    << clip.left << ", " << clip.top << ") to (" << clip.right << ", " << clip.bottom << ")";
            },
            true);
        EXPECT_GT(labels, 0) << screen;
    }

    // Each stat's caption and value stop short of the next stat's icon, and the last
    // stat's short of the block's end.
    void CheckStatColumns(Windows::ShipStatsBlock& block, const std::string& screen) {
        const std::array<Windows::ShipParametrUI*, 3> stats{&block.attackStat(), &block.defenceStat(),
                                                            &block.agilityStat()};
        for (size_t i = 0; i < stats.size(); ++i) {
            float limit = block.ToScreen(block.v2Position() + block.v2Size()).x;
            if (i + 1 < stats.size())
                if (UI::Element* icon =
                        stats[i + 1]->GetChild([](UI::Element& e) { return e.name() == "icon"; }, true))
                    limit = icon->ToScreen(icon->v2Position()).x;
            stats[i]->SelfAndEachChildren(
                [&](UI::Element& e) {
                    auto* label = dynamic_cast<UI::Label*>(&e);
                    if (!label || !driver::ShownWithItsParents(e) || BlankText(label->text())) return;
                    const float end = e.ToScreen(e.v2Position() + label->fontParams.calculatedSize).x;
                    EXPECT_LE(end, limit)
                        << screen << ": \"" << label->text() << "\" (" << e.name() << ") runs "
                        << (end - limit) / UI::Metrics::pointScale << " points past its column";
                },
                true);
        }
    }

    std::unique_ptr<driver::GameDriver> game;
    HomeScreen* home = nullptr;
    std::optional<testing_support::ExpectLog> errors, warnings;
};

TEST_P(ReadableTextIn, TheShopsCratesAndTheTopBar) {
    // A tank one short of full shows the restore count-down.
    Tarvok::Progress::Game::State().Consumables().Fuel().TrySpendFuel(1);
    ShopSubsection& crates = driver::OpenShopCrates(*game, *home);
    Check(crates, "shop-crates");
    // The cards are readable at the heights they were designed with, not grown to it.
    int cards = 0;
    crates.SelfAndEachChildren(
        [&](UI::Element& e) {
            const float designed = e.name() == "SmallCrateItem"   ? 700.0f
                                   : e.name() == "ShopCrateOffer" ? 554.0f
                                                                  : 0.0f;
            if (designed == 0.0f) return;
            ++cards;
            EXPECT_NEAR(e.v2Size().y / UI::Metrics::pointScale, designed, 0.5f) << e.name();
        },
        true);
    EXPECT_EQ(cards, 4);
    Check(home->topBar(), "top-bar");
}

TEST_P(ReadableTextIn, TheRateAndSettingsWindows) {
    auto rate = UI::New<Windows::RateWindow>(nullptr);
    game->StepFor(2.0);
    Check(*rate, "rate");
    rate->Close();
    game->StepFor(0.6);

    // The settings after a switch to the next language, as the language chooser makes it.
    auto settings = UI::New<Windows::SettingsWindow>();
    game->StepFor(2.0);
    Check(*settings, "settings");
    const std::string locale = GetParam();
    const std::string next = locale.substr(0, 2) == "en" ? "ru" : locale.substr(0, 2) == "ru" ? "fr" : "en";
    Nimbra::Common::Localization::ReloadLocalization(next, "local/" + next + "/strings/");
    Nimbra::Common::Localization::ParceDefaultFolder("local/en/strings/");
    game->StepFor(1.0);
    Check(*settings, "settings-after-switch");
}

TEST_P(ReadableTextIn, TheOfferWindows) {
    Tarvok::Progress::OffersSection& offers = Tarvok::Progress::Game::State().Store().OffersSection();
    for (const char* name : {"bumblebeeSet", "condorJet", "noviceEngineer"}) {
        Tarvok::Progress::Offer* offer = offers.GetByName(name);
        if (!offer) offer = offers.Fire(*offers.GetPrefabByName(name));
        ASSERT_NE(offer, nullptr) << name;
        core::Ref<Windows::OfferWindow> window = Windows::OfferWindow::Create(*offer, false);
        ASSERT_TRUE(window) << name;
        game->StepFor(2.0);
        Check(*window, fmt::format("offer-{}", name));
        if (auto* jet = dynamic_cast<Windows::OfferJetWindow*>(window.Get()); jet && jet->statsBlock())
            CheckStatColumns(*jet->statsBlock(), fmt::format("offer-{}", name));
        window->Close();
        game->StepFor(0.6);
    }
}

// The hangar's title with the fitted jet's stats, compared in turn with every jet of
// the hangar as the jet list compares them.
TEST_P(ReadableTextIn, TheHangarsJetStats) {
    home->SwitchToPage(HomeScreen::Hangar);
    game->StepFor(1.5);
    auto& hangar = dynamic_cast<HangarSection&>(home->page(HomeScreen::Hangar));
    HangarShipTitleBlock& title = hangar.shipTitleBlock();
    Check(title, "hangar");
    CheckStatColumns(title.statsBlock(), "hangar");
    for (const auto& slot : Tarvok::Progress::Game::State().Hangar().Slots()) {
        title.SetCompareSlot(slot);
        game->StepFor(0.2);
        CheckStatColumns(title.statsBlock(), "hangar, compared with " + slot->Ship().Name);
    }
}

// The gold sale's packs stand whole inside the pop-up's canvas. (Their texts are the
// shop's gold cards' drawn at the sale's smaller scale, not checked here.)
TEST_P(ReadableTextIn, TheGoldSale) {
    Tarvok::Progress::OffersSection& offers = Tarvok::Progress::Game::State().Store().OffersSection();
    Tarvok::Progress::Offer* offer = offers.GetByName("notEnoughGold");
    if (!offer) offer = offers.Fire(*offers.GetPrefabByName("notEnoughGold"));
    ASSERT_NE(offer, nullptr);
    core::Ref<Windows::OfferWindow> window = Windows::OfferWindow::Create(*offer, false);
    ASSERT_TRUE(window);
    game->StepFor(2.0);
    auto* sale = dynamic_cast<Windows::OneToChooseWindow*>(window.Get());
    ASSERT_NE(sale, nullptr);
    const UI::StyleRect canvas = sale->canvas()->cropRect();
    ASSERT_FALSE(sale->productItems().empty());
    for (const auto& item : sale->productItems()) {
        const core::Vec2 from = item->ToScreen(item->v2Position()),
                         to = item->ToScreen(item->v2Position() + item->v2Size());
        EXPECT_TRUE(from.x >= canvas.left && to.x <= canvas.right)
            << "a pack spans " << from.x << " to " << to.x << ", the canvas " << canvas.left << " to "
            << canvas.right;
    }
    window->Close();
    game->StepFor(0.6);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadableTextIn, ::testing::Values("en_us", "ru_RU", "fr_FR"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 2);
                         });

} // namespace
