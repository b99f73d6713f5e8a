// Turns the frame's touches into finger states and element events: a hover
// traversal finds the top element under each finger, then its down, move, drag,
// hover, up and tap events bubble from there. The wheel goes to the scrolling zones
// under the pointer.
#include "framework/develop/DevTools.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"
#include "ui/input/GuiFrame.h"

#include <fmt/format.h>

namespace Nimbra::UI {

namespace {
// The modulo keeps the shift below 32, so ids 32 apart share a bit: 1 and 33 both give 2.
uint32_t HoverBit(int fingerId) { return 1u << (static_cast<uint32_t>(fingerId) % 32u); }

float DistanceSquared(core::Vec2 a, core::Vec2 b) {
    const core::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// The hover traversal's walk for one point, without its events.
void FindTop(const UI::Element& target, core::Vec2 point, int& deep, const UI::Element*& top) {
    if (target.notGeneratingEvent()) return;
    auto visit = [&](bool outer) {
        for (const UI::Element* c = target.firstChild(); c; c = c->nextElement())
            if (c->isOuterElement() == outer && c->realVisible() && c->TestPoint(point))
                FindTop(*c, point, deep, top);
    };
    if (target.haveOuterElement()) visit(true);
    visit(false);
    // Children come first and a tie goes to the later check, so a child stays on top only with a
    // higher index than its parent: 3 against 3 gives the parent, 4 against 3 the child.
    if (target.curentZIndex() >= deep) {
        deep = target.curentZIndex();
        top = &target;
    }
}
} // namespace

void GUI::EndFingers() {
    // A finger whose lift was never seen (the environment switched while it was
    // down) still ends, without a tap, so widgets following it let go.
    for (auto& f : fingersState) {
        // Skips fingers that have already ended, so onEnded is not raised twice for one touch.
        if (f->state == FingerState::inactive) continue;
        f->state = FingerState::inactive;
        f->Ended();
    }
}

void GUI::PrepireTouches() {
    const auto& touches = GuiFrame::Current().touches;
    if (touches.empty()) {
        EndFingers();
        fingersState.clear();
        return;
    }
    const float height = static_cast<float>(CameraGUI::height());
    for (const engine::Touch& t : touches) {
        if (t.id < 0) continue;
        // The id is the index, so a first touch with id 2 also creates 0 and 1, which start
        // inactive and are passed over by ProcessTouches.
        while (fingersState.Count() <= t.id)
            fingersState.push_back(std::make_unique<FingerTouchState>(fingersState.Count()));
        FingerTouchState& f = *fingersState[static_cast<size_t>(t.id)];
        // Touches count y upwards and the GUI downwards: at height 1080, y 100 becomes 980. The
        // delta has to be taken before the old position is overwritten.
        const core::Vec2 position(t.position.x, height - t.position.y);
        f.deltaPosition = position - f.position;
        f.position = position;
        switch (t.phase) {
        case engine::TouchPhase::Began:
            f.state = FingerState::touchBegin;
            f.startPosition = f.position;
            // The old position belongs to this finger's previous touch, so the difference means
            // nothing here.
            f.deltaPosition = core::Vec2(0.0f);
            f.dragStarted = false;
            break;
        case engine::TouchPhase::Moved:
            f.state = FingerState::touchMoving;
            break;
        case engine::TouchPhase::Stationary:
            f.state = FingerState::touchStanding;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            f.state = FingerState::touchEnded;
            break;
        default:
            Develop::DevTools::Report(
                fmt::format("Unknown finger phase {} for touch {}", static_cast<int>(t.phase), t.id), "",
                Develop::ReportLevel::warning);
        }
    }
}

void GUI::Send(EventType type, UI::Element& target, FingerTouchState& finger) {
    _currentEvent.eventType(type);
    _currentEvent.addParams = &finger;
    target.HandleEvent(_currentEvent);
}

// Visits outer children, sends the element's own events, visits inner children, then lets the
// element claim topElement_. Children the finger misses go to FingerHoverOutElement, which ends
// hover left from earlier frames.
void GUI::FingerHoverOnElement(UI::Element& target, FingerTouchState& finger) {
    if (target.notGeneratingEvent()) return;
    // Handlers may drop the element or unlink a child, so strong references hold the target, the
    // child and its next sibling across the calls.
    core::Ref<UI::Element> keep(&target);
    if (target.haveOuterElement()) {
        for (core::Ref<UI::Element> c(target.firstChild()); c;) {
            core::Ref<UI::Element> next(c->nextElement());
            if (c->isOuterElement()) {
                if (c->realVisible() && c->TestPoint(finger.position)) {
                    FingerHoverOnElement(*c, finger);
                } else {
                    FingerHoverOutElement(*c, finger);
                }
            }
            c = next;
        }
    }
    // Set after the outer children, whose own calls write their points into the shared event.
    _currentEvent.relCursorPoint = finger.position - target.v2Position();
    const uint32_t bit = HoverBit(finger.fingerId);
    // The bit remembers entry, so fingerOver is sent once per visit while fingerHover repeats on
    // each pass.
    if (!(target.fingerHoverState & bit)) {
        target.fingerHoverState |= bit;
        Send(EventType::fingerOver, target, finger);
    }
    if (finger.state == FingerState::touchMoving) Send(EventType::fingerMove, target, finger);
    Send(EventType::fingerHover, target, finger);
    for (core::Ref<UI::Element> c(target.firstChild()); c;) {
        core::Ref<UI::Element> next(c->nextElement());
        if (!c->isOuterElement()) {
            if (c->realVisible() && c->TestPoint(finger.position)) {
                FingerHoverOnElement(*c, finger);
            } else {
                FingerHoverOutElement(*c, finger);
            }
        }
        c = next;
    }
    if (target.curentZIndex() >= maxDeep) {
        maxDeep = target.curentZIndex();
        UI::Element* ref = target.eventReference();
        topElement_ = ref ? ref : &target;
    }
}

void GUI::FingerHoverOutElement(UI::Element& target, FingerTouchState& finger) {
    if (target.notGeneratingEvent()) return;
    core::Ref<UI::Element> keep(&target);
    // Comes before the hover check because an outer child can lie under the finger while its
    // parent does not. Such a child still gets hover and may become top, unless forcedFingerOut is
    // set.
    if (target.haveOuterElement()) {
        for (core::Ref<UI::Element> c(target.firstChild()); c;) {
            core::Ref<UI::Element> next(c->nextElement());
            if (c->isOuterElement()) {
                if (c->realVisible() && c->TestPoint(finger.position) && !forcedFingerOut) {
                    FingerHoverOnElement(*c, finger);
                } else {
                    FingerHoverOutElement(*c, finger);
                }
            }
            c = next;
        }
    }
    const uint32_t bit = HoverBit(finger.fingerId);
    // Unmarked elements stop here, so fingerOut follows an earlier entry and is not repeated.
    if (!(target.fingerHoverState & bit)) return;
    _currentEvent.relCursorPoint = finger.position - target.v2Position();
    UI::Element* ref = target.eventReference();
    Send(EventType::fingerOut, ref ? *ref : target, finger);
    target.fingerHoverState &= ~bit;
    for (core::Ref<UI::Element> c(target.firstChild()); c;) {
        core::Ref<UI::Element> next(c->nextElement());
        if (!c->isOuterElement() && (c->fingerHoverState & bit)) FingerHoverOutElement(*c, finger);
        c = next;
    }
}

// Climbs through the parents until a handler stops it, refreshing relCursorPoint for each element.
// The parent is read after the handler, so moving the element there changes the rest of the path.
void GUI::Bubble(EventType type, UI::Element* start, FingerTouchState& finger) {
    if (!start) return;
    _currentEvent.addParams = &finger;
    _currentEvent.eventType(type);
    _currentEvent.sourceElement = start;
    for (core::Ref<UI::Element> e(start); e;) {
        _currentEvent.relCursorPoint = finger.position - e->v2Position();
        UI::Element* ref = e->eventReference();
        (ref ? *ref : *e).HandleEvent(_currentEvent);
        if (_currentEvent.propagationStoped()) break;
        e = core::Ref<UI::Element>(e->parentNode());
    }
}

void GUI::ProcessTouches() {
    const float tap2 = Metrics::tapZoneSize * Metrics::tapZoneSize;
    for (size_t i = 0; i < fingersState.size(); ++i) {
        FingerTouchState& f = *fingersState[i];
        if (f.state == FingerState::inactive) continue;
        forcedFingerOut = false;
        maxDeep = 0;
        topElement_.Reset();
        core::Ref<Rect> root = root_;
        FingerHoverOnElement(*root, f);
        core::Ref<UI::Element> top = topElement_.Lock();
        if (!top) continue;
        if (hasCamera3d_) {
            if (top->obstruct3D()) {
                FingerHoverOutElement(*root3d_, f);
            } else {
                // maxDeep carries over from the 2-D pass: with a 2-D top at 5, a 3-D element at 4
                // does not take over, while one at 5 does.
                FingerHoverOnElement(*root3d_, f);
                top = topElement_.Lock();
            }
        }
        f.topElement = top.Get();
        // Runs before the events below, so a widget subscribing in fingerDown gets its first
        // update on the finger's next pass, and a lifting finger's last position reaches onUpdate
        // before onEnded.
        f.Update();
        switch (f.state) {
        case FingerState::touchBegin:
            Bubble(EventType::fingerDown, top.Get(), f);
            break;
        case FingerState::touchMoving:
            Bubble(EventType::fingerMove, top.Get(), f);
            // Measured from where the finger went down, so slow movement adds up. With a tap zone
            // of 10, an offset of (6, 8) gives 100 and starts nothing, while (6, 9) gives 117 and
            // starts the drag.
            if (!f.dragStarted && DistanceSquared(f.startPosition, f.position) > tap2) {
                f.dragStarted = true;
                f.dragStartPosition = f.position;
                Bubble(EventType::fingerDragStart, f.topElement.Get(), f);
            }
            break;
        default:
            break;
        }
        if (f.state == FingerState::touchMoving || f.state == FingerState::touchStanding)
            Bubble(EventType::fingerHover, top.Get(), f);
        if (f.state == FingerState::touchEnded) {
            Bubble(EventType::fingerUp, top.Get(), f);
            // Without the flag, outer children still under the lifted finger would be hovered
            // again instead of left.
            forcedFingerOut = true;
            FingerHoverOutElement(*root, f);
            if (DistanceSquared(f.startPosition, f.position) <= tap2) Bubble(EventType::tap, top.Get(), f);
            f.state = FingerState::inactive;
            // Comes last because it clears both signals, including subscriptions made during
            // fingerUp or tap.
            f.Ended();
        }
    }
}

// Searches the 2-D tree only. The root itself is not tested against the point, and an index below
// 0 is never picked, so the result can be null.
UI::Element* GUI::ElementAt(core::Vec2 guiPixels) const {
    int deep = 0;
    const UI::Element* top = nullptr;
    FindTop(*root_, guiPixels, deep, top);
    return const_cast<UI::Element*>(top);
}

void GUI::ProcessWheel() {
    const GuiFrame& frame = GuiFrame::Current();
    if (frame.wheel == core::Vec2(0.0f)) return;
    const core::Vec2 pointer(frame.pointer.x, static_cast<float>(CameraGUI::height()) - frame.pointer.y);
    // The first zone whose Wheel returns true ends the climb, so an inner zone that declines
    // passes the wheel to an outer one.
    for (core::Ref<UI::Element> e(ElementAt(pointer)); e; e = core::Ref<UI::Element>(e->parentNode()))
        if (auto* zone = dynamic_cast<ScrollingZone*>(e.Get()); zone && zone->Wheel(frame.wheel)) return;
}

} // namespace Nimbra::UI
