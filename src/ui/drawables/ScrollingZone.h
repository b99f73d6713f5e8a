#pragma once
// A container whose children scroll under a dragging finger, glide on after the
// lift with a decaying speed, and squash by up to a tenth along the axis when
// pulled past an end, springing back once the finger lifts. A wheel over it moves it
// by notches. The caller tells the content length (scrollingZoneSize) and clips the
// children.
//   New<ScrollingZoneVertical>()->SetScrollingZoneSize(rows * rowPixels).Size(100_pc, 80_pc)
//       .OnScrolling([&] { UpdateArrows(); }).AppendTo(window);
#include "ui/elements/Rect.h"

#include <functional>

namespace Nimbra::UI {

enum class Overscroll : int { positive = 0, negative = 1, none = 2 };

class FingerTouchState;

class ScrollingZone : public Rect {
public:
    static constexpr float friction = 1.0f;
    static constexpr float dynamicFriction = 0.0013f;
    // Largest squash, reached at one zone length of overscroll.
    static constexpr float kMaxTension = 0.1f;
    static constexpr float kReturnPerSecond = 0.6f;
    // One wheel notch moves the content by this share of the zone's length.
    static constexpr float kWheelNotchShare = 0.125f;

    float scrollingZoneSize() const { return maxScroll_; }
    void scrollingZoneSize(float pixels) { maxScroll_ = pixels; }
    void BlockScrilling(bool blocked) { blocked_ = blocked; }
    float scrollPercent() const { return scrollPercent_; }
    float scrollOffset() const { return scrollOffset_; }
    Overscroll overscrollState() const { return overscrollState_; }
    float overscrollTansion() const { return tension_; }
    bool touchLocked() const { return touchLocked_; }
    bool inertialMoving() const { return inertialMoving_; }
    float inertialSpeed() const { return inertialSpeed_; }

    void SetScrolling(float offset);
    // Ends a glide at once, as a finger down on the zone does.
    void StopGlide() { inertialMoving_ = false; }
    void ScrollintTo(float percent);
    void SetOverscrill(float overscroll);
    // Moves the content by wheel notches along the zone's axis (y > 0, or x > 0 for a
    // horizontal zone, towards the end), stopping at the ends. False when the zone
    // took none of it: nothing to scroll, the wheel turned across the axis, a finger
    // holds the zone or the content is already at that end. A wheel then goes on to
    // the zones around this one.
    bool Wheel(core::Vec2 notches);
    EventHandler onScrolling;

    void Update(float deltaSeconds) override;

protected:
    explicit ScrollingZone(bool vertical);
    void SetUp() override;

private:
    float Length() const;
    float Range() const { return maxScroll_ - Length(); }
    float Along(core::Vec2 v) const { return vertical_ ? v.y : v.x; }
    void OnDragStart(Event& e);
    void FollowUpdate(FingerTouchState& finger);
    void FollowEnd();
    void Squash(float t);

    bool vertical_;
    float maxScroll_ = 0.0f;
    bool blocked_ = false;
    bool inertialMoving_ = false;
    float inertialSpeed_ = 0.0f;
    bool overscrollReturn_ = false;
    bool touchLocked_ = false;
    float scrollOffset_ = 0.0f;
    float scrollPercent_ = 0.0f;
    Overscroll overscrollState_ = Overscroll::none;
    float tension_ = 0.0f;
    float startOffset_ = 0.0f;
    float lastDragOffset_ = 0.0f;
    float dragSpeed_ = 0.0f;
};

// The zone's own setters keep the derived type, as the element's do.
template <class Self>
class ZoneChain : public Chain<Self, ScrollingZone> {
public:
    using Chain<Self, ScrollingZone>::Chain;
    // The length of the content along the axis, in pixels.
    Self& SetScrollingZoneSize(float pixels) {
        this->scrollingZoneSize(pixels);
        return self();
    }
    Self& SetBlocked(bool blocked) {
        this->BlockScrilling(blocked);
        return self();
    }
    Self& ScrollTo(float offset) {
        this->SetScrolling(offset);
        return self();
    }
    Self& OnScrolling(std::function<void()> handler, const void* owner = nullptr) {
        this->onScrolling.Connect([h = std::move(handler)](Element&, Event&) { h(); }, owner);
        return self();
    }
    Self& OnScrolling_Remove(const void* owner) {
        this->onScrolling.DisconnectOwner(owner);
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class ScrollingZoneVertical : public ZoneChain<ScrollingZoneVertical> {
public:
    ScrollingZoneVertical()
        : ZoneChain(true) {}
};

class ScrollingZoneHorizontal : public ZoneChain<ScrollingZoneHorizontal> {
public:
    ScrollingZoneHorizontal()
        : ZoneChain(false) {}
    // The offset in screen heights.
    void ScrollintToSH(float offset) { SetScrolling(offset * Metrics::screenHeight); }
};

} // namespace Nimbra::UI
