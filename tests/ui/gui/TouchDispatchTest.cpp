// Finger states, hover traversal, bubbling, taps and drags.
#include "ui/support/UiFixture.h"

#include "ui/elements/Rect.h"
#include "ui/input/DragDropManager.h"

#include <memory>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::TouchPhase;
using Touches = UiFixture;

// Records every event of a few elements in order.
struct Journal {
    std::vector<std::string> lines;
    // Adds one handler for each of seven event kinds, and each writes a line such as "b tap". The
    // handlers keep a pointer to this journal, so it must stay in place for as long as the element
    // can still raise events.
    void Watch(Element& e, const std::string& name) {
        auto note = [this, name](const char* what) {
            // The name is copied into each handler, while what stays a plain pointer; that holds
            // because the callers below pass string literals.
            return [this, name, what](Element&, Event&) { lines.push_back(name + " " + what); };
        };
        e.OnTap(note("tap"))
            .OnFingerDown(note("down"))
            .OnFingerUp(note("up"))
            .OnFingerOver(note("over"))
            .OnFingerOut(note("out"))
            .OnFingerHover(note("hover"))
            .OnFingerDrag(note("drag"));
    }
};

TEST_F(Touches, PressAndLiftInPlace) {
    auto button = New<Rect>()->Size(Unit(200), Unit(100)).Left(Unit(100)).Top(Unit(100)).AppendToRoot().Ref();
    Journal j;
    j.Watch(*button, "b");
    Frame();
    const core::Vec2 at(150, 150);
    Frame({Finger(0, TouchPhase::Began, at)});
    // Drops the lines of the press, so that only the lifting frame is compared.
    j.lines.clear();
    button->OnFingerDown(
        [](Element&, Event& e) { e.touchState()->onUpdate.Connect([](FingerTouchState&) {}); });
    bool updated = false, ended = false;
    // The GUI hands out its fingers as const, and connecting a listener changes the signal. The
    // finger's state carries over from frame to frame, so listeners connected now are called in
    // the next one.
    const_cast<FingerTouchState&>(*gui->GetTouhes()[0]).onUpdate.Connect([&](FingerTouchState&) {
        updated = true;
        j.lines.push_back("finger update");
    });
    const_cast<FingerTouchState&>(*gui->GetTouhes()[0]).onEnded.Connect([&](FingerTouchState&) {
        ended = true;
        j.lines.push_back("finger end");
    });
    Frame({Finger(0, TouchPhase::Ended, at)});
    // The lifting frame still hovers and updates the finger once before it ends it. The tap comes
    // after up and out, and the finger's own end comes last, so an onEnded listener runs when the
    // tap handlers are done. No drag appears, since the finger did not move.
    const std::vector<std::string> expected = {"b hover", "finger update", "b up",
                                               "b out",   "b tap",         "finger end"};
    EXPECT_EQ(j.lines, expected);
    EXPECT_TRUE(updated && ended);
}

TEST_F(Touches, TapZoneDecidesBetweenTapAndDrag) {
    // Replaces the value derived from the screen with a round one, so the two moves below fall
    // exactly on the limit and just past it.
    Metrics::tapZoneSize = 40.0f;
    for (float move : {40.0f, 41.0f}) {
        auto area = New<Rect>()->Size(Unit(600), Unit(600)).AppendToRoot().Ref();
        int taps = 0, drags = 0;
        area->OnTap([&] { ++taps; }).OnFingerDrag([&](Element&, Event&) { ++drags; });
        Frame();
        Frame({Finger(0, TouchPhase::Began, {100, 100})});
        Frame({Finger(0, TouchPhase::Moved, {100 + move, 100})});
        Frame({Finger(0, TouchPhase::Ended, {100 + move, 100})});
        // The limit itself still belongs to the tap: a move of 40 gives one tap and no drag, and
        // 41 gives one drag and no tap.
        EXPECT_EQ(drags, move > 40.0f ? 1 : 0) << move;
        EXPECT_EQ(taps, move > 40.0f ? 0 : 1) << move;
        // The root would keep the area after this round, and its handlers refer to the round's own
        // counters, so it has to leave the tree before they go out of scope.
        area->Remove();
        Frame();
    }
}

TEST_F(Touches, TopElementIsTheDeepestAndLaterSiblingWins) {
    auto a = New<Rect>()->Size(Unit(100), Unit(100)).AppendToRoot().Ref();
    auto b = New<Rect>()->Size(Unit(100), Unit(100)).AppendToRoot().Ref();
    auto inner = New<Rect>()->Size(Unit(50), Unit(50)).AppendTo(*a).Ref();
    Frame();
    Frame({Finger(0, TouchPhase::Began, {10, 10})});
    // Depth comes before sibling order: b was appended after a and also covers the point, yet the
    // child of a wins.
    EXPECT_EQ(gui->TopElement(), inner.Get());
    // Same depth: the later sibling is visited last and wins.
    inner->Remove();
    // The finger has not moved, but the top element is worked out again, so a change in the tree
    // shows in the next frame.
    Frame({Finger(0, TouchPhase::Stationary, {10, 10})});
    EXPECT_EQ(gui->TopElement(), b.Get());
}

TEST_F(Touches, StopPropagationKeepsAncestorsOut) {
    auto outer = New<Rect>()->Size(Unit(100), Unit(100)).AppendToRoot().Ref();
    auto inner = New<Rect>()->Size(Unit(100), Unit(100)).AppendTo(*outer).Ref();
    int outerDowns = 0;
    outer->OnFingerDown([&](Element&, Event&) { ++outerDowns; });
    // The handler sits on the inner element, which hears the event first; both cover the point, so
    // without the stop the outer one would count it too.
    inner->OnFingerDown([](Element&, Event& e) { e.StopPropagation(); });
    Frame();
    Frame({Finger(0, TouchPhase::Began, {10, 10})});
    EXPECT_EQ(outerDowns, 0);
}

TEST_F(Touches, FingerLostWithoutLiftStillEnds) {
    auto area = New<Rect>()->Size(Unit(100), Unit(100)).AppendToRoot().Ref();
    bool locked = false;
    int taps = 0;
    area->OnTap([&] { ++taps; }).OnFingerDown([&](Element&, Event& e) {
        locked = true;
        // Connecting to the finger's end, not to the element's up event, is what makes this
        // release certain to run when no lift arrives.
        e.touchState()->onEnded.Connect([&](FingerTouchState&) { locked = false; });
    });
    Frame();
    Frame({Finger(0, TouchPhase::Began, {10, 10})});
    EXPECT_TRUE(locked);
    // The finger is simply absent from this frame, with no Ended phase before it. Its state is
    // still ended and dropped, but that does not count as a tap.
    Frame();
    EXPECT_FALSE(locked);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(gui->GetTouhes().empty());
}

TEST_F(Touches, TapHandlerMayRemoveItsOwnWindow) {
    auto window = New<Rect>()->Size(Unit(300), Unit(300)).AppendToRoot().Ref();
    auto close = New<Rect>()->Size(Unit(50), Unit(50)).AppendTo(*window).Ref();
    int rootTaps = 0, closeTaps = 0;
    Root().OnTap([&] { ++rootTaps; });
    core::Weak<Rect> weakWindow(window);
    // Up is raised before tap, so the window is already out of the tree when the tap comes. The
    // weak reference keeps the handler from holding alive the window that owns its element.
    close->OnFingerUp([weakWindow](Element&, Event&) {
        if (auto w = weakWindow.Lock()) w->Remove();
    });
    close->OnTap([&] { ++closeTaps; });
    // Gives up the test's own reference, or the Expired check at the end could never hold.
    window.Reset();
    Frame();
    Frame({Finger(0, TouchPhase::Began, {10, 10})});
    Frame({Finger(0, TouchPhase::Ended, {10, 10})});
    // The tap still reaches the element; bubbling stops at the cut link.
    EXPECT_EQ(closeTaps, 1);
    EXPECT_EQ(rootTaps, 0);
    // The button outlives its window only through the reference held by this test.
    EXPECT_TRUE(close->IsRemoved());
    Frame();
    EXPECT_TRUE(weakWindow.Expired());
}

TEST_F(Touches, HitShapes) {
    auto e = New<Rect>()->Size(Unit(100), Unit(40)).AppendToRoot().Ref();
    Frame();
    // The points in the table are relative to the element's corner, so they do not depend on where
    // the root begins.
    const core::Vec2 o = e->v2Position();
    struct Case {
        PointTestType type;
        core::Vec2 at;
        bool hit;
    };
    // For the 100 by 40 box the right edge at 100 still counts and 101 does not. The hexagon comes
    // to a point at the middle of its left side, so x = 5 hits at half height and misses near the
    // corner. The ellipse leaves out the corners and holds its centre (50, 20).
    const Case cases[] = {
        {PointTestType::rectangle, {100, 20}, true},       {PointTestType::rectangle, {101, 20}, false},
        {PointTestType::horizotnalHexogon, {5, 5}, false}, {PointTestType::horizotnalHexogon, {5, 20}, true},
        {PointTestType::ellipsoid, {0, 0}, false},         {PointTestType::ellipsoid, {50, 20}, true},
    };
    for (const Case& c : cases) {
        e->SetTestPointType(c.type);
        EXPECT_EQ(e->TestPoint(o + c.at), c.hit)
            << static_cast<int>(c.type) << " " << c.at.x << "," << c.at.y;
    }
    // A rotated element is tested in its own frame.
    e->SetTestPointType(PointTestType::rectangle).SetRotation(90.0f);
    // A quarter turn about the corner takes a local point (x, y) to (-y, x), so the centre (50,
    // 20) shows at (-20, 50). Unrotated, that point would lie left of the box and miss.
    EXPECT_TRUE(e->TestPoint(o + core::Vec2(-20, 50)));
}

// A zone on an element under a half-size parent: the finger is tested against
// where the zone shows on the screen, not against its layout rectangle.
TEST_F(Touches, DropZoneUnderAScaledParentHitsWhereItShows) {
    struct Zone : IDropZone {
        core::Ref<Rect> element;
        std::vector<std::string> log;
        bool DragStarted(IDragableElement&) override { return true; }
        void DragEnded(IDragableElement&) override { log.push_back("ended"); }
        void Over(IDragableElement&) override { log.push_back("over"); }
        void Out(IDragableElement&) override { log.push_back("out"); }
        // This rectangle is in layout units, before any scale; LayoutSpace names the element whose
        // scales apply to it, so the two have to refer to the same element.
        StyleRect GetPosition() override { return element->clientRect(); }
        bool AcceptDrop(IDragableElement&) override { return true; }
        const Element* LayoutSpace() const override { return element.Get(); }
    };
    struct Item : IDragableElement {
        std::string result;
        void DropTo(IDropZone&) override { result = "dropped"; }
        void Cansel() override { result = "cancelled"; }
        void StartDrag(FingerTouchState&) override {}
        void Update(FingerTouchState&) override {}
    };
    auto parent = New<Rect>()->Size(Unit(1000), Unit(1000)).AppendToRoot().Ref();
    parent->SetScale({0.5f, 0.5f});
    auto zone = std::make_shared<Zone>();
    zone->element =
        New<Rect>()->Size(Unit(200), Unit(200)).Left(Unit(400)).Top(Unit(400)).AppendTo(*parent).Ref();
    // Layout has to run before the drag, because the zone's rectangle is read from it.
    Frame();
    DragDropManager manager;
    manager.AddDropZone(zone);
    struct Case {
        core::Vec2 lift;
        const char* result;
    };
    // Layout rectangle 400..600 shows at 200..300 on the screen.
    for (const Case& c : {Case{{250, 250}, "dropped"}, Case{{500, 500}, "cancelled"}}) {
        zone->log.clear();
        auto item = std::make_shared<Item>();
        FingerTouchState finger(0);
        // The drag begins outside the zone, so the "over" in the log can only come from the later
        // move.
        finger.position = {0, 0};
        manager.StartDrag(item, finger);
        finger.position = c.lift;
        // The manager is not called again after StartDrag; it follows the drag through the finger.
        // Update has to come before Ended for the zone to see the new position as a hover.
        finger.Update();
        finger.Ended();
        EXPECT_EQ(item->result, c.result) << c.lift.x;
        // A drop on the zone sends no "out" before "ended", and a drag that never touched the zone
        // still tells it that the drag is over.
        const std::vector<std::string> hovered = {"over", "ended"};
        EXPECT_EQ(zone->log,
                  std::string(c.result) == "dropped" ? hovered : std::vector<std::string>{"ended"});
    }
    manager.RemoveDropZone(zone.get());
    EXPECT_EQ(manager.ZoneCount(), 0);
}

} // namespace
} // namespace ui_test
