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

TEST(WindowFitTest, AWindowAskedForPastTheDesktopIsScaledDownKeepingItsShape) {
    struct Case {
        core::IVec2 requested, desktop, window;
    };
    const Case cases[] = {
        {{16384, 16384}, {600, 1240}, {600, 600}}, // square, far too big: the width decides
        {{1170, 2532}, {1920, 1050}, {485, 1050}}, // the canvas on a laptop: its height decides
        {{1170, 2532}, {600, 1240}, {573, 1240}},  // portrait stays portrait
        {{3000, 1000}, {1920, 1050}, {1920, 640}}, // landscape keeps its shape too
        {{540, 1170}, {600, 1240}, {540, 1170}},   // a size that fits is left alone
        {{600, 1240}, {600, 1240}, {600, 1240}},   // the whole desktop fits exactly
        {{16384, 64}, {600, 1240}, {600, 64}},     // never below the smallest window
        {{16384, 16384}, {0, 0}, {16384, 16384}},  // a desktop that cannot tell its size
    };
    for (const Case& c : cases) {
        const core::IVec2 w = engine::FitRequestedWindow(c.requested, c.desktop);
        EXPECT_EQ(w, c.window) << c.requested.x << "x" << c.requested.y << " on " << c.desktop.x << "x"
                               << c.desktop.y << " gave " << w.x << "x" << w.y;
        if (c.desktop.x > 0) {
            EXPECT_TRUE(w.x <= c.desktop.x && w.y <= c.desktop.y);
        }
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
