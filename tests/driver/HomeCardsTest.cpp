// The map's pilot path bar and the shop's crate cards keep what they show whole and
// clear, on a phone's window and on the smallest the game is laid out for, in every
// language: the bar's reward point with its count is not cut by the bar's edge, a
// card's description ends clear of the hint ribbon under it, and the stack question
// that opens over a card's x10 button covers none of the card's texts. Set
// TARVOK_CARDS_LOOK to a folder to get pictures of what is checked.
#include "driver/DataFolderTest.h"
#include "driver/ElementLocator.h"
#include "driver/GameDriver.h"
#include "driver/HomePages.h"
#include "driver/ScreenShapes.h"

#include "domain/progress/career/PilotPath.h"
#include "engine/render/Mesh.h"
#include "presentation/home/map/PilotPathBlock.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/shop/ShopConfirmPopUp.h"
#include "presentation/home/shop/ShopCrateOffer.h"
#include "presentation/home/shop/ShopSubsection.h"
#include "presentation/home/shop/SmallCrateItem.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/windows/career/WayPoints.h"
#include "ui/elements/Metrics.h"
#include "ui/gui/CameraGUI.h"
#include "ui/text/label/Label.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Emvironments::Base;

// Glyph boxes reach a little past the ink.
constexpr float kGlyphSlackPoints = 8.0f;
// What a description keeps between its glyph boxes and the hint ribbon under it.
constexpr float kRibbonGapPoints = 8.0f;

bool Within(const UI::Element& e, const UI::Element& ancestor) {
    for (const UI::Element* at = &e; at; at = at->parentNode())
        if (at == &ancestor) return true;
    return false;
}

// Where an element is laid out, in screen pixels.
UI::StyleRect Box(const UI::Element& e) {
    const core::Vec2 at = e.v2Position(), size = e.v2Size();
    return e.ToScreen(UI::StyleRect(at.x, at.y, at.x + size.x, at.y + size.y));
}

// Where a label's glyphs are drawn, in screen pixels; empty for a label with none.
UI::StyleRect Glyphs(const UI::Label& label) {
    if (!label.textMesh().mesh) return {};
    const engine::Bounds& b = label.textMesh().mesh->LocalBounds();
    if (b.Empty()) return {};
    const core::Vec2 at = label.v2Position();
    return label.ToScreen(UI::StyleRect(at.x + b.min.x, at.y + b.min.y, at.x + b.max.x, at.y + b.max.y));
}

UI::StyleRect Inset(UI::StyleRect r, float by) {
    r.left += by;
    r.top += by;
    r.right -= by;
    r.bottom -= by;
    return r;
}

bool Inside(const UI::StyleRect& r, const UI::StyleRect& clip) {
    return r.left >= clip.left && r.top >= clip.top && r.right <= clip.right && r.bottom <= clip.bottom;
}

bool Overlap(const UI::StyleRect& a, const UI::StyleRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string InPoints(const UI::StyleRect& r) {
    const float k = UI::Metrics::pointScale;
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f}) points", r.left / k, r.top / k, r.right / k,
                       r.bottom / k);
}

// Each shown label of the subtree with glyphs, and where they are drawn.
void EachText(UI::Element& top, const std::function<void(UI::Label&, const UI::StyleRect&)>& f) {
    top.SelfAndEachChildren(
        [&](UI::Element& e) {
            auto* label = dynamic_cast<UI::Label*>(&e);
            if (!label || !driver::ShownWithItsParents(e) || label->color().w < 0.05f) return;
            const UI::StyleRect glyphs = Glyphs(*label);
            if (glyphs.right > glyphs.left) f(*label, glyphs);
        },
        true);
}

UI::Element* Named(UI::Element& top, const char* name) {
    return top.GetChild([&](UI::Element& e) { return e.name() == name; }, true);
}

using driver::Shape;
using driver::ShapeName;

class HomeCardsIn : public driver::DataFolderTestWithParam<Shape> {
protected:
    void SetUp() override {
        DataFolderTestOf::SetUp();
        if (IsSkipped()) return;
        const auto [pixels, locale] = GetParam();
        tag = fmt::format("{}x{}-{}", pixels.x, pixels.y, std::string(locale).substr(0, 2));
        options.screenPixels = pixels;
        options.locale = locale;
        DrawInto("TARVOK_CARDS_LOOK");
        game = std::make_unique<driver::GameDriver>(options);
        game->StepFor(3.0);
        home = HomeScreen::Current();
        ASSERT_NE(home, nullptr);
    }
    void TearDown() override { game.reset(); }

    void Shot(const std::string& name) {
        if (!look.empty()) game->SavePng(look / fmt::format("cards-{}-{}.png", name, tag));
    }

    std::string tag;
    std::unique_ptr<driver::GameDriver> game;
    HomeScreen* home = nullptr;
};

// The point is laid out at its full size and drawn smaller about its middle, so what
// is drawn of each part is that part drawn towards the middle, and the clip it is
// drawn through is its parent's.
TEST_P(HomeCardsIn, ThePilotPathRewardIsDrawnWholeWithItsCount) {
    Shot("map");
    auto* block = dynamic_cast<PilotPathBlock*>(Named(home->page(HomeScreen::Map), "PilotPathBlock"));
    ASSERT_NE(block, nullptr);
    Tarvok::GUI::Components::WayRewardPoint* point = block->actualReward();
    ASSERT_NE(point, nullptr) << "a fresh profile is on the path's first stage";
    const core::Vec4 scale = point->matrixMeshModif();
    ASSERT_GT(scale.x, 0.0f);
    const UI::StyleRect square = Box(*point);
    const core::Vec2 middle((square.left + square.right) * 0.5f, (square.top + square.bottom) * 0.5f);
    auto drawn = [&](const UI::StyleRect& r) {
        return UI::StyleRect(
            middle.x + (r.left - middle.x) * scale.x, middle.y + (r.top - middle.y) * scale.y,
            middle.x + (r.right - middle.x) * scale.x, middle.y + (r.bottom - middle.y) * scale.y);
    };
    int parts = 0, texts = 0;
    point->SelfAndEachChildren(
        [&](UI::Element& e) {
            if (&e == point || !driver::ShownWithItsParents(e) || e.isOuterElement() || e.v2Size().x <= 0.0f)
                return;
            const UI::StyleRect clip = e.parentNode()->cropRect();
            UI::StyleRect at = drawn(Box(e));
            auto* label = dynamic_cast<UI::Label*>(&e);
            if (label) {
                at = Inset(drawn(Glyphs(*label)), kGlyphSlackPoints * UI::Metrics::pointScale);
                if (at.right <= at.left) return;
                ++texts;
            }
            ++parts;
            EXPECT_TRUE(Inside(at, clip))
                << tag << ": " << (label ? "\"" + label->text() + "\"" : e.name()) << " is drawn at "
                << InPoints(at) << ", clipped to " << InPoints(clip);
        },
        true);
    EXPECT_GT(parts, 2) << tag;
    EXPECT_GT(texts, 0) << tag << ": the reward shows no count";
}

TEST_P(HomeCardsIn, ACrateCardsTextsStayClearOfItsHintAndOfItsStackQuestion) {
    ShopSubsection& crates = driver::OpenShopCrates(*game, *home);
    Shot("shop");
    const float slack = kGlyphSlackPoints * UI::Metrics::pointScale;
    std::vector<UI::Element*> cards;
    crates.SelfAndEachChildren(
        [&](UI::Element& e) {
            if (dynamic_cast<SmallCrateItem*>(&e) || dynamic_cast<ShopCrateOffer*>(&e)) cards.push_back(&e);
        },
        true);
    ASSERT_EQ(cards.size(), 4u) << tag;
    for (size_t i = 0; i < cards.size(); ++i) {
        UI::Element* card = cards[i];
        auto* small = dynamic_cast<SmallCrateItem*>(card);
        auto* large = dynamic_cast<ShopCrateOffer*>(card);
        auto* description = dynamic_cast<UI::Label*>(Named(*card, "_crateDesc"));
        UI::Element* hint = Named(*card, "_epicItemHintBack");
        ASSERT_TRUE(description && hint) << tag;
        const std::string what = tag + ": \"" + description->text() + "\"";
        const UI::StyleRect text = Glyphs(*description), ribbon = Box(*hint);
        EXPECT_LE(text.bottom + kRibbonGapPoints * UI::Metrics::pointScale, ribbon.top)
            << what << " ends at " << InPoints(text) << ", the ribbon starts at " << InPoints(ribbon);

        UI::Element& stack = small ? small->stackButton() : large->stackButton();
        game->Tap(driver::TouchPoint(stack));
        game->StepFor(1.0);
        ShopConfirmPopUp* question = small ? small->confirmPopUp() : large->confirmPopUp();
        ASSERT_NE(question, nullptr) << what;
        Shot(fmt::format("shop-x10-{}", i));
        // It takes the place of the x10 button: all else of the card stays in sight.
        const UI::StyleRect over = Box(*question);
        int texts = 0;
        EachText(*card, [&](UI::Label& label, const UI::StyleRect& glyphs) {
            if (Within(label, *question) || Within(label, stack)) return;
            ++texts;
            EXPECT_FALSE(Overlap(Inset(glyphs, slack), over))
                << tag << ": \"" << label.text() << "\" at " << InPoints(glyphs)
                << " lies under the question at " << InPoints(over);
        });
        EXPECT_GE(texts, 3) << what;
        game->Tap(driver::TouchPoint(question->cancelButton()));
        game->StepFor(0.6);
        EXPECT_EQ(small ? small->confirmPopUp() : large->confirmPopUp(), nullptr) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeCardsIn,
                         ::testing::Combine(::testing::Values(driver::kPhone, driver::kSmallest),
                                            ::testing::Values("en_us", "ru_RU", "fr_FR")),
                         ShapeName);

} // namespace
