/*
 * Turns pointer events into touches that show at most one beginning or end per frame. An event
 * that would hide a phase is held back and replayed ahead of the next frame's events. Down, up and
 * down again in one frame therefore read as Began, then Ended, then a new Began over three frames.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {

void TouchTracker::BeginFrame(std::span<const PlatformEvent> events) {
    // Ended and cancelled fingers were published last frame; dropping them here frees their ids.
    std::erase_if(fingers_, [](const Finger& f) { return !f.touch.Active(); });
    for (Finger& f : fingers_) {
        // Saved before the reset, for a lift that brings no motion of its own.
        f.lastMotion = f.touch.delta;
        f.touch.delta = {};
        f.touch.phase = TouchPhase::Stationary;
    }

    std::vector<PlatformEvent> pending = std::move(held_);
    held_.clear();
    pending.insert(pending.end(), events.begin(), events.end());

    // Once one event of a finger waits for the next frame, all its later ones wait too.
    std::vector<int64_t> waiting;
    for (const PlatformEvent& e : pending) {
        if (e.kind == PlatformEventKind::FocusLost) {
            CancelAll();
            // Without this, a down held from before the focus loss would start a touch next frame.
            std::erase_if(held_,
                          [](const PlatformEvent& h) { return h.kind != PlatformEventKind::FocusLost; });
            waiting.clear();
            continue;
        }
        const bool pointer = e.kind == PlatformEventKind::PointerDown ||
                             e.kind == PlatformEventKind::PointerMove ||
                             e.kind == PlatformEventKind::PointerUp;
        if (!pointer) continue;
        // The waiting list is asked first, so Apply never sees a later event of a finger ahead of
        // its held one, which keeps each finger's order.
        const bool wait = std::find(waiting.begin(), waiting.end(), e.source) != waiting.end() || !Apply(e);
        if (wait) {
            if (std::find(waiting.begin(), waiting.end(), e.source) == waiting.end())
                waiting.push_back(e.source);
            held_.push_back(e);
        }
    }
    Publish();
}

void TouchTracker::CancelAll() {
    for (Finger& f : fingers_) {
        if (!f.touch.Active()) continue;
        f.touch.phase = TouchPhase::Cancelled;
        f.touch.delta = {};
    }
    Publish();
}

bool TouchTracker::Apply(const PlatformEvent& e) {
    Finger* finger = FindActive(e.source);
    switch (e.kind) {
    case PlatformEventKind::PointerDown:
        if (finger) break;                     // a second down from the same source is only a move
        if (HasFinger(e.source)) return false; // it lifted this frame: go down again next frame
        fingers_.push_back(
            Finger{e.source, Touch{FreeId(), TouchPhase::Began, e.position, e.position, {}}, {}});
        return true;
    case PlatformEventKind::PointerMove:
        break;
    case PlatformEventKind::PointerUp:
        if (!finger) return true;
        // The lift waits a frame, or the touch would be published as Ended without ever showing
        // Began.
        if (finger->touch.phase == TouchPhase::Began) return false;
        finger->touch.delta += e.position - finger->touch.position;
        finger->touch.position = e.position;
        // A finger that moved 12 pixels last frame and lifts in place now ends with a delta of 12,
        // not 0.
        if (finger->touch.delta == core::Vec2{}) finger->touch.delta = finger->lastMotion;
        finger->touch.phase = TouchPhase::Ended;
        return true;
    default:
        return true;
    }
    if (finger && e.position != finger->touch.position) {
        finger->touch.delta += e.position - finger->touch.position;
        finger->touch.position = e.position;
        // A finger that goes down and moves in the same frame stays Began, with the movement in
        // its delta.
        if (finger->touch.phase != TouchPhase::Began) finger->touch.phase = TouchPhase::Moved;
    }
    return true;
}

TouchTracker::Finger* TouchTracker::FindActive(int64_t source) {
    for (Finger& f : fingers_)
        if (f.source == source && f.touch.Active()) return &f;
    return nullptr;
}

bool TouchTracker::HasFinger(int64_t source) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.source == source; });
}

int TouchTracker::FreeId() const {
    // Takes the lowest id no finger holds, lifted ones included until they are dropped: with 0 and
    // 2 taken, it gives 1.
    for (int id = 0;; ++id) {
        if (std::none_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.touch.id == id; }))
            return id;
    }
}

void TouchTracker::Publish() {
    touches_.clear();
    for (const Finger& f : fingers_)
        touches_.push_back(f.touch);
    // Fingers are stored in the order they went down, which can differ from id order once an id is
    // reused.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.id < b.id; });
}

} // namespace engine
