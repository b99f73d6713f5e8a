/*
 * Scrolls content along one axis by finger, wheel or code, with inertia and a squash past either
 * end. A drag that fits the axis sets touchLocked_ and connects FollowUpdate and FollowEnd to the
 * finger. On release FollowEnd either starts inertia or asks for the overscroll to return, and
 * Update carries both on frame by frame. SetScrolling and ScrollintTo store the offset and raise
 * onScrolling.
 */
#include "ui/drawables/ScrollingZone.h"

#include "ui/input/FingerTouchState.h"
#include "ui/input/GuiFrame.h"

#include <algorithm>
#include <cmath>

namespace Nimbra::UI {

namespace {
// The Hermite ease from 0 to 1 with start tangent t1 and end tangent t2.
float CubicSimple(float t1, float t2, float x) {
    // With tangents 0.6 and 0, x = 0.5 gives 0.5 + 0.125 * 0.6 = 0.575, and x = 1 gives exactly 1.
    return 3 * x * x - 2 * x * x * x + (x * x * x - 2 * x * x + x) * t1 + (x * x * x - x * x) * t2;
}
// The smoothed frame time is never zero; the raw one in tests may be.
constexpr float kMinFrameSeconds = 1.0e-4f;
} // namespace

ScrollingZone::ScrollingZone(bool vertical)
    : vertical_(vertical) {}

void ScrollingZone::SetUp() {
    Rect::SetUp();
    // A touch catches the content: it stops a glide even if no drag follows.
    OnFingerDown([this](Element&, Event&) { inertialMoving_ = false; });
    OnFingerDrag([this](Element&, Event& e) { OnDragStart(e); });
}

float ScrollingZone::Length() const { return vertical_ ? v2Size().y : v2Size().x; }

void ScrollingZone::SetScrolling(float offset) {
    scrollOffset_ = offset;
    if (vertical_) {
        SetScrollY(offset);
    } else {
        SetScrollX(offset);
    }
    const float range = Range();
    // No range to scroll over reads as the start, never as an infinite share.
    scrollPercent_ = range > 0.0f ? offset / range : 0.0f;
    // Raised last, so handlers see the new offset and share; offset 150 in a range of 600 reads as
    // 0.25.
    UI::Event e;
    e.eventType(EventType::change);
    onScrolling.Raise(*this, e);
}

// Takes a share, not hundredths: 0.25 of a range of 600 scrolls to 150. The share is stored as
// given, without clamping.
void ScrollingZone::ScrollintTo(float percent) {
    const float offset = Range() * percent;
    scrollOffset_ = offset;
    if (vertical_) {
        SetScrollY(offset);
    } else {
        SetScrollX(offset);
    }
    scrollPercent_ = percent;
    UI::Event e;
    e.eventType(EventType::change);
    onScrolling.Raise(*this, e);
}

void ScrollingZone::Squash(float t) {
    // The fixed corner is the zone's position past the far end and the opposite corner otherwise;
    // only the scrolling axis shrinks, to 1 - t.
    const core::Vec2 centre =
        overscrollState_ == Overscroll::positive ? v2Position() : v2Position() + v2Size();
    SetPerspectiveMatrix(centre, vertical_ ? core::Vec4(1.0f, 1.0f - t, 0.0f, 0.0f)
                                           : core::Vec4(1.0f - t, 1.0f, 0.0f, 0.0f));
}

void ScrollingZone::SetOverscrill(float o) {
    // At least 1, so a zone with no size yet does not divide by zero.
    const float length = std::max(Length(), 1.0f);
    if (o > 0.0f) {
        // Only on entering this state is the content pinned to its limit and the perspective
        // prepared; later drag updates change the tension alone.
        if (overscrollState_ != Overscroll::positive) {
            PrepareToPerspective();
            SetScrolling(Range());
        }
        // Pulled 200 past the end of a zone 400 long, the share 0.5 eases to 0.575 of kMaxTension.
        // From a full length on, the tension stays at its maximum.
        tension_ = kMaxTension * CubicSimple(0.6f, 0.0f, std::min(o / length, 1.0f));
        overscrollState_ = Overscroll::positive;
    } else {
        if (overscrollState_ != Overscroll::negative) {
            PrepareToPerspective();
            SetScrolling(0.0f);
        }
        tension_ = kMaxTension * CubicSimple(0.6f, 0.0f, std::min(-o / length, 1.0f));
        overscrollState_ = Overscroll::negative;
    }
    Squash(tension_);
}

// Answers true only when the content moved, so at either end or during a drag the caller learns
// the wheel was not used.
bool ScrollingZone::Wheel(core::Vec2 notches) {
    const float steps = Along(notches);
    const float range = Range();
    if (steps == 0.0f || range <= 0.0f || blocked_ || touchLocked_) return false;
    // Clamping keeps the wheel from ever causing an overscroll.
    const float target = std::clamp(scrollOffset_ + steps * kWheelNotchShare * Length(), 0.0f, range);
    if (target == scrollOffset_) return false;
    inertialMoving_ = false;
    SetScrolling(target);
    return true;
}

void ScrollingZone::OnDragStart(Event& e) {
    FingerTouchState* finger = e.touchState();
    if (!finger) return;
    const core::Vec2 d = finger->position - finger->startPosition;
    // An exact diagonal fits both directions.
    const bool fits = vertical_ ? std::abs(d.x) <= std::abs(d.y) : std::abs(d.x) >= std::abs(d.y);
    if (!vertical_) {
        if (!fits) return;
        // A horizontal zone stops a fitting drag even when locked or blocked; a vertical one
        // leaves the event alone.
        e.StopPropagation();
        if (touchLocked_ || blocked_) return;
    } else if (touchLocked_ || !fits || blocked_) {
        return;
    }
    startOffset_ = scrollOffset_;
    touchLocked_ = true;
    // Starting from the distance already dragged keeps it out of the first speed measured.
    lastDragOffset_ = Along(finger->dragOffset());
    dragSpeed_ = 0.0f;
    // The zone stays alive until the finger lets go, even when removed meanwhile.
    core::Ref<ScrollingZone> self(this);
    finger->onUpdate.Connect([self](FingerTouchState& f) { self->FollowUpdate(f); });
    finger->onEnded.Connect([self](FingerTouchState&) { self->FollowEnd(); });
}

void ScrollingZone::FollowUpdate(FingerTouchState& finger) {
    const float drag = Along(finger.dragOffset());
    dragSpeed_ = (drag - lastDragOffset_) / std::max(GuiFrame::Current().deltaSeconds, kMinFrameSeconds);
    lastDragOffset_ = drag;
    maxScroll_ = std::max(maxScroll_, Length());
    // Content follows the finger, so the offset runs against it: a drag of +30 from offset 100
    // aims at 70.
    const float target = startOffset_ - drag;
    const float range = Range();
    if (target > range) {
        SetOverscrill(target - range);
    } else if (target >= 0.0f) {
        // Coming back inside the range drops the squash before normal scrolling resumes.
        if (overscrollState_ != Overscroll::none) {
            overscrollState_ = Overscroll::none;
            RemoveParspective();
        }
        SetScrolling(target);
    } else {
        SetOverscrill(target);
    }
}

void ScrollingZone::FollowEnd() {
    // After an overscroll the lock stays on until Update finishes the return, so new drags and the
    // wheel are refused meanwhile.
    if (overscrollState_ == Overscroll::none) {
        touchLocked_ = false;
        if (dragSpeed_ != 0.0f) {
            inertialMoving_ = true;
            inertialSpeed_ = -dragSpeed_;
        }
    } else {
        overscrollReturn_ = true;
    }
}

void ScrollingZone::Update(float dt) {
    Rect::Update(dt);
    if (overscrollReturn_) {
        if (overscrollState_ != Overscroll::none) {
            // The tension falls evenly with time; once it would go below zero, the state, the lock
            // and the perspective are released together.
            const float t = tension_ - kReturnPerSecond * dt;
            if (t >= 0.0f) {
                tension_ = t;
                Squash(t);
                inertialMoving_ = false;
                return;
            }
            overscrollReturn_ = false;
            touchLocked_ = false;
            overscrollState_ = Overscroll::none;
            tension_ = 0.0f;
            RemoveParspective();
        }
        inertialMoving_ = false;
        return;
    }
    if (!inertialMoving_) return;
    float v = inertialSpeed_;
    const float H = Metrics::screenHeight;
    float offset = scrollOffset_;
    if (v > 0.0f) {
        // Braking has a constant part and one that grows with speed, both tied to the screen
        // height.
        v -= (friction * H + v / (dynamicFriction * H)) * dt;
        // Friction may stop the glide but must not turn it round, so a change of sign becomes
        // zero.
        if (v <= 0.0f) {
            v = 0.0f;
            inertialMoving_ = false;
        }
        maxScroll_ = std::max(maxScroll_, Length());
        offset = scrollOffset_ + v * dt;
        // Inertia halts at the end of the range; only a drag can overscroll.
        if (offset > Range()) {
            offset = Range();
            v = 0.0f;
            inertialMoving_ = false;
        }
    } else if (v < 0.0f) {
        // The same braking mirrored for negative speed, with the start of the content as the stop.
        v += (friction * H + std::abs(v) / (dynamicFriction * H)) * dt;
        if (v >= 0.0f) {
            v = 0.0f;
            inertialMoving_ = false;
        }
        offset = scrollOffset_ + v * dt;
        if (offset < 0.0f) {
            offset = 0.0f;
            v = 0.0f;
            inertialMoving_ = false;
        }
    } else {
        return;
    }
    inertialSpeed_ = v;
    SetScrolling(offset);
}

} // namespace Nimbra::UI
