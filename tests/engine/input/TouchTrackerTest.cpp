/*
 * Runs scripted pointer events through a TouchTracker, one list per frame, and compares the
 * touches listed after each frame with an expected text. The cases cover phases, motion, reuse of
 * ids and focus loss. Each touch shows one phase per frame, so a lift arriving in the frame of its
 * press is held over to the next one.
 */
#include "engine/input/TouchTracker.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::PlatformEvent;
using engine::PlatformEventKind;

PlatformEvent Down(int64_t source, float x, float y) {
    return PlatformEvent::Pointer(PlatformEventKind::PointerDown, source, {x, y});
}
PlatformEvent Move(int64_t source, float x, float y) {
    return PlatformEvent::Pointer(PlatformEventKind::PointerMove, source, {x, y});
}
PlatformEvent Up(int64_t source, float x, float y) {
    return PlatformEvent::Pointer(PlatformEventKind::PointerUp, source, {x, y});
}
PlatformEvent FocusLost() { return PlatformEvent::Of(PlatformEventKind::FocusLost); }

// "id:Phase@x,y+dx,dy" for each touch, space-separated.
std::string Describe(const core::List<engine::Touch>& touches) {
    // Coordinates are cut to whole numbers, so the cases use whole positions. A touch moved from
    // 0,0 to 50,10 reads "0:Moved@50,10+50,10", and a frame without touches gives an empty string.
    std::string text;
    for (const engine::Touch& t : touches) {
        if (!text.empty()) text += ' ';
        text += std::to_string(t.id) + ':' + engine::TouchPhaseName(t.phase) + '@' +
                std::to_string(int(t.position.x)) + ',' + std::to_string(int(t.position.y)) + '+' +
                std::to_string(int(t.delta.x)) + ',' + std::to_string(int(t.delta.y));
    }
    return text;
}

// Both lists must have the same length, since the frame number indexes each of them.
struct Case {
    const char* name;
    // Events of each frame, and the touches expected in that frame.
    std::vector<std::vector<PlatformEvent>> frames;
    std::vector<std::string> expected;
};

TEST(TouchTrackerTest, PhaseSequences) {
    const int64_t kMouse = PlatformEvent::kMouseSource;
    // Motion is summed within a frame: moves to 30 and then 50 give one delta of 50. A lift at the
    // last position repeats the delta of the frame before, unless that frame was still, while a
    // lift that moves reports its own step, as in 40 - 30 = 10. With a held-over lift the motion
    // is split: down at 0, move to 6 and up at 9 give Began with 6, then Ended with 3.
    const std::vector<Case> cases = {
        {"tap within one frame is spread over two",
         {{Down(kMouse, 10, 20), Up(kMouse, 10, 20)}, {}, {}},
         {"0:Began@10,20+0,0", "0:Ended@10,20+0,0", ""}},
        {"a held finger is listed every frame",
         {{Down(7, 5, 5)}, {}, {}, {Up(7, 5, 5)}, {}},
         {"0:Began@5,5+0,0", "0:Stationary@5,5+0,0", "0:Stationary@5,5+0,0", "0:Ended@5,5+0,0", ""}},
        {"a lift alone inherits the last motion",
         {{Down(1, 0, 0)}, {Move(1, 30, 0), Move(1, 50, 10)}, {Up(1, 50, 10)}},
         {"0:Began@0,0+0,0", "0:Moved@50,10+50,10", "0:Ended@50,10+50,10"}},
        {"a lift that moves keeps its own motion",
         {{Down(1, 0, 0)}, {Move(1, 30, 0)}, {Up(1, 40, 0)}},
         {"0:Began@0,0+0,0", "0:Moved@30,0+30,0", "0:Ended@40,0+10,0"}},
        {"a lift after a still frame does not glide",
         {{Down(1, 0, 0)}, {Move(1, 30, 0)}, {}, {Up(1, 30, 0)}},
         {"0:Began@0,0+0,0", "0:Moved@30,0+30,0", "0:Stationary@30,0+0,0", "0:Ended@30,0+0,0"}},
        {"focus loss cancels every finger",
         {{Down(1, 0, 0), Down(2, 9, 9)}, {FocusLost()}, {}},
         {"0:Began@0,0+0,0 1:Began@9,9+0,0", "0:Cancelled@0,0+0,0 1:Cancelled@9,9+0,0", ""}},
        {"focus loss drops a lift held over from the frame before",
         {{Down(1, 0, 0), Up(1, 0, 0), FocusLost()}, {}},
         {"0:Cancelled@0,0+0,0", ""}},
        {"ids are the smallest free and reused",
         {{Down(1, 0, 0), Down(2, 0, 0)}, {Up(1, 0, 0)}, {Down(3, 4, 4)}, {}},
         {"0:Began@0,0+0,0 1:Began@0,0+0,0", "0:Ended@0,0+0,0 1:Stationary@0,0+0,0",
          "0:Began@4,4+0,0 1:Stationary@0,0+0,0", "0:Stationary@4,4+0,0 1:Stationary@0,0+0,0"}},
        {"down again in the lift frame waits a frame",
         {{Down(kMouse, 0, 0)}, {Up(kMouse, 0, 0), Down(kMouse, 8, 8)}, {}},
         {"0:Began@0,0+0,0", "0:Ended@0,0+0,0", "0:Began@8,8+0,0"}},
        {"motion before a held-over lift lands with it",
         {{Down(1, 0, 0), Move(1, 6, 0), Up(1, 9, 0)}, {}},
         {"0:Began@6,0+6,0", "0:Ended@9,0+3,0"}},
        {"events of an unknown finger are ignored", {{Move(4, 1, 1), Up(4, 1, 1)}}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tracker for each case, so that ids start from 0 and no finger is left from the
        // case before.
        engine::TouchTracker tracker;
        for (size_t frame = 0; frame < c.frames.size(); ++frame) {
            tracker.BeginFrame(c.frames[frame]);
            EXPECT_EQ(Describe(tracker.Touches()), c.expected[frame]) << "frame " << frame;
        }
    }
}

} // namespace
