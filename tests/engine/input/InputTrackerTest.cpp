/*
 * Feeds hand-made platform events to an InputTracker over three successive frames and checks the
 * input state each one yields. Key state carries over from frame to frame, so the order matters:
 * Left goes down in the first, repeats in the second and is released by focus loss in the third.
 */
#include "engine/input/InputTracker.h"

#include <gtest/gtest.h>

namespace {

using engine::Key;
using engine::PlatformEvent;
using engine::PlatformEventKind;

TEST(InputTrackerTest, KeyEdgesTextAndPointer) {
    engine::InputTracker tracker;
    PlatformEvent repeat = PlatformEvent::KeyEvent(Key::Left, true);
    repeat.repeat = true;
    PlatformEvent text = PlatformEvent::Of(PlatformEventKind::Text);
    text.text = "Zé";

    const std::vector<PlatformEvent> first = {
        PlatformEvent::KeyEvent(Key::Back, true), PlatformEvent::KeyEvent(Key::Back, false),
        PlatformEvent::KeyEvent(Key::Left, true), text,
        PlatformEvent::Pointer(PlatformEventKind::PointerHover, PlatformEvent::kMouseSource, {3, 4})};
    const engine::Input& a = tracker.BeginFrame(first, {100, 200});
    // Presses are taken from the events, not from the state at the end of the frame, by which time
    // Back is up again.
    EXPECT_TRUE(a.BackPressed()) << "a press and release in one frame still went down";
    EXPECT_FALSE(a.IsDown(Key::Back));
    EXPECT_TRUE(a.WentDown(Key::Left));
    EXPECT_EQ(a.Text(), "Zé");
    EXPECT_EQ(a.PointerPosition(), core::Vec2(3, 4));
    EXPECT_EQ(a.ScreenPixels(), core::IVec2(100, 200));
    EXPECT_TRUE(a.Touches().empty()) << "hover is no touch";

    const engine::Input& b = tracker.BeginFrame(std::vector<PlatformEvent>{repeat}, {100, 200});
    EXPECT_FALSE(b.BackPressed());
    EXPECT_FALSE(b.WentDown(Key::Left)) << "a repeat is not a press";
    // Typed reports repeats as well, while WentDown reports the first press alone.
    EXPECT_TRUE(b.Typed(Key::Left));
    EXPECT_TRUE(b.IsDown(Key::Left));
    EXPECT_TRUE(b.Text().empty());

    const engine::Input& c = tracker.BeginFrame(
        std::vector<PlatformEvent>{PlatformEvent::Of(PlatformEventKind::FocusLost)}, {100, 200});
    EXPECT_FALSE(c.IsDown(Key::Left)) << "focus loss lets go of held keys";
    EXPECT_TRUE(c.WentUp(Key::Left));
}

} // namespace
