// The settings' texts over the real game, on the smallest window shape and a phone's,
// in every language: the privacy policy opens from the information tab and scrolls to
// its last line by a quick drag, a slow drag, the mouse wheel and its bar. Set
// TARVOK_SETTINGS_LOOK to a folder to get pictures of the tab, of the privacy text at
// its end and of every text a button of the tab opens.
#include "driver/DataFolderTest.h"
#include "driver/ElementLocator.h"
#include "driver/GameDriver.h"
#include "driver/ScreenShapes.h"

#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/TextWindow.h"
#include "presentation/kit/windows/settings/SettingsWindow.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/gui/CameraGUI.h"
#include "ui/text/label/Label.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

namespace UI = Nimbra::UI;
using Tarvok::GUI::Components::PopUpWindow;
using Tarvok::GUI::Components::SettingsWindow;
using Tarvok::GUI::Components::TextWindow;

using driver::Shape;
using driver::ShapeName;

class SettingsTexts : public driver::DataFolderTestWithParam<Shape> {
protected:
    void SetUp() override {
        DataFolderTestOf::SetUp();
        if (IsSkipped()) return;
        const auto [pixels, locale] = GetParam();
        tag = fmt::format("{}x{}-{}", pixels.x, pixels.y, locale);
        options.screenPixels = pixels;
        options.locale = locale;
        DrawInto("TARVOK_SETTINGS_LOOK");
        game = std::make_unique<driver::GameDriver>(options);
        game->SetElementLocator(driver::LocateElement);
        game->StepFor(3.0);
        ASSERT_TRUE(game->TapElement("_settingsButton"));
        game->StepFor(1.0);
        auto* settings = dynamic_cast<SettingsWindow*>(driver::FindShownElement("SettingsWindow"));
        ASSERT_NE(settings, nullptr);
        game->Tap(driver::TouchPoint(settings->tabs().GetButton(2)));
        game->StepFor(1.0);
        Shot("info");
    }
    void TearDown() override { game.reset(); }

    void Shot(const std::string& name) {
        if (!look.empty()) game->SavePng(look / fmt::format("settings-{}-{}.png", name, tag));
    }

    TextWindow* Open(const char* element) {
        if (!game->TapElement(element)) return nullptr;
        game->StepFor(0.6);
        return dynamic_cast<TextWindow*>(PopUpWindow::Current());
    }
    void Close(TextWindow& text) {
        game->Tap(driver::TouchPoint(*text.closeButton()));
        game->StepFor(0.6);
        EXPECT_TRUE(PopUpWindow::isSafeToOpen()) << tag;
    }

    static float Range(const TextWindow& text) {
        return text.zone().scrollingZoneSize() - text.zone().v2Size().y;
    }
    static bool AtEnd(const TextWindow& text) { return text.zone().scrollOffset() >= Range(text) - 1.0f; }
    // The text's last line lies inside the frame the zone shows.
    static bool LastLineShown(const TextWindow& text) {
        const UI::Element& label = text.textLabel();
        const UI::Element& zone = text.zone();
        return label.v2Position().y + label.v2Size().y <= zone.v2Position().y + zone.v2Size().y + 1.0f;
    }

    std::string tag;
    std::unique_ptr<driver::GameDriver> game;
};

// The same text, four ways of moving through it, each from the top and each within
// a few gestures: a flick that glides on, a drag slower than a glide starts from,
// wheel notches, and a finger pulling the bar down its track.
TEST_P(SettingsTexts, ThePrivacyPolicyScrollsToItsLastLine) {
    const float height = static_cast<float>(UI::CameraGUI::height());
    struct Way {
        const char* name;
        int tries;
        std::function<void(const TextWindow&)> move;
    };
    const Way ways[] = {
        {"quick drag", 8,
         [&](const TextWindow& text) {
             std::vector<core::Vec2> path;
             for (int i = 0; i <= 4; ++i)
                 path.push_back(driver::TouchPoint(text.zone(), 0.8f - 0.15f * float(i)));
             game->Drag(path);
             game->StepFor(2.0);
         }},
        {"slow drag", 12,
         [&](const TextWindow& text) {
             const core::Vec2 from = driver::TouchPoint(text.zone(), 0.8f);
             // Under a thousandth of the screen a frame, then still before the lift.
             std::vector<core::Vec2> path;
             for (float dy = 0.0f; dy < 0.4f * text.zone().v2Size().y; dy += 0.001f * height)
                 path.push_back(from + core::Vec2(0.0f, dy));
             path.insert(path.end(), 5, path.back());
             game->Drag(path);
             game->StepFor(0.5);
         }},
        {"wheel", 40,
         [&](const TextWindow& text) {
             game->Wheel(driver::TouchPoint(text.zone()), {0.0f, 1.0f});
         }},
        {"bar", 1,
         [&](const TextWindow& text) {
             // Taken near its top and pulled to the track's end, the bar brings the end.
             ASSERT_NE(text.barGrip(), nullptr);
             std::vector<core::Vec2> path;
             for (int i = 0; i <= 10; ++i)
                 path.push_back(driver::TouchPoint(*text.barGrip(), 0.1f + 0.09f * float(i)));
             game->Drag(path);
         }},
    };
    for (const Way& way : ways) {
        TextWindow* text = Open("_privatePolicyLink");
        ASSERT_NE(text, nullptr) << way.name << " " << tag;
        ASSERT_GT(Range(*text), 0.0f) << "the text is longer than its frame " << tag;
        EXPECT_FALSE(LastLineShown(*text)) << tag;
        ASSERT_NE(text->scrollBar(), nullptr) << tag;
        int tries = 0;
        while (!AtEnd(*text) && tries++ < way.tries)
            way.move(*text);
        game->StepFor(0.5);
        EXPECT_TRUE(AtEnd(*text)) << way.name << " " << tag << ": at " << text->zone().scrollOffset()
                                  << " of " << Range(*text);
        EXPECT_TRUE(LastLineShown(*text)) << way.name << " " << tag;
        if (std::string_view(way.name) == "wheel") {
            Shot("privacy-end");
            // Turned back, the wheel brings the start back.
            for (int i = 0; i < way.tries && text->zone().scrollOffset() > 0.0f; ++i)
                game->Wheel(driver::TouchPoint(text->zone()), {0.0f, -1.0f});
            EXPECT_EQ(text->zone().scrollOffset(), 0.0f) << tag;
        }
        Close(*text);
    }
}

// Only the pictures: what each button of the tab opens.
TEST_P(SettingsTexts, EachButtonOpensAWindow) {
    for (const char* button : {"_dataRequestButton", "_dataDeletionButton", "_thirDpartiesButton",
                               "_supportButton", "_faqButton", "_termsOfUseLink"}) {
        TextWindow* text = Open(button);
        ASSERT_NE(text, nullptr) << button << " " << tag;
        Shot(std::string(button + 1));
        Close(*text);
    }
    EXPECT_EQ(driver::FindShownElement("_rateButton"), nullptr) << "the game has no store page";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SettingsTexts,
                         ::testing::Combine(::testing::Values(driver::kSmallest, driver::kPhone),
                                            ::testing::Values("en_us", "ru_ru", "fr_fr")),
                         ShapeName);

} // namespace
