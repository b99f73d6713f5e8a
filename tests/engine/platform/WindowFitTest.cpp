#include "engine/platform/WindowFit.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowFitTest, PortraitWindowFitsTheDesktop) {
    struct Case {
        core::IVec2 desktop;
        core::IVec2 window;
    };
    const Case cases[] = {
        {{1920, 1050}, {437, 945}},  // a landscape desktop: nine tenths of its height
        {{2560, 1410}, {586, 1269}}, // a larger one scales along
        {{600, 2000}, {540, 1169}},  // a narrow one: the width decides
        {{0, 0}, {449, 972}},        // a driver that cannot tell: a common desktop
    };
    for (const Case& c : cases) {
        const core::IVec2 w = engine::FitPortraitWindow(c.desktop);
        EXPECT_EQ(w, c.window) << c.desktop.x << "x" << c.desktop.y << " gave " << w.x << "x" << w.y;
        EXPECT_NEAR(float(w.x) / float(w.y), 1170.0f / 2532.0f, 0.002f);
    }
}

TEST(WindowFitTest, TheCanvasIsLetterboxedInAWindowOfAnotherShape) {
    struct Case {
        core::IVec2 window;
        engine::RectInt frame;
    };
    const Case cases[] = {
        {{540, 1170}, {0, 0, 540, 1170}},    // the canvas's shape: the whole window
        {{270, 585}, {0, 0, 270, 585}},      // within a hundredth of it, too
        {{1000, 800}, {315, 0, 370, 800}},   // landscape: a border left and right
        {{1920, 1080}, {710, 0, 499, 1080}}, // a maximised desktop window
        {{600, 2000}, {0, 351, 600, 1298}},  // taller than a phone: above and below
        {{0, 0}, {0, 0, 0, 0}},              // minimised
    };
    for (const Case& c : cases) {
        const engine::RectInt f = engine::PortraitFrame(c.window);
        EXPECT_EQ(f, c.frame) << c.window.x << "x" << c.window.y << " gave " << f.x << "," << f.y << " "
                              << f.width << "x" << f.height;
    }
}

TEST(WindowFitTest, ParsesSizesAndRefusesTheRest) {
    EXPECT_EQ(engine::ParseWindowSize("540x1168"), core::IVec2(540, 1168));
    EXPECT_EQ(engine::ParseWindowSize("64X16384"), core::IVec2(64, 16384));
    for (const char* bad : {"", "x", "540", "540x", "x1168", "63x100", "100x16385", "+5x100", "5.5x100",
                            "540x1168 ", "1e3x100", "540×1168"})
        EXPECT_FALSE(engine::ParseWindowSize(bad)) << bad;
}

} // namespace
