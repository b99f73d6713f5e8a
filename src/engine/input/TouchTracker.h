#pragma once
// Turns the platform's pointer events into the per-frame list of touches. A finger
// is listed every frame it is down; one that goes down and up within a frame is
// spread over two frames (began, then ended); a lift with no motion of its own
// carries the finger's last motion; focus loss cancels every finger. Ids are the
// smallest free, so the mouse, alone, is finger 0.
#include "core/List.h"
#include "engine/input/Touch.h"
#include "engine/platform/PlatformEvent.h"

#include <span>
#include <vector>

namespace engine {

class TouchTracker {
public:
    // Drops the fingers that ended last frame, then applies this frame's events in
    // order (with those held over from the last frame first).
    void BeginFrame(std::span<const PlatformEvent> events);
    // Cancels every finger now, as focus loss does.
    void CancelAll();

    // This frame's touches, ordered by id.
    const core::List<Touch>& Touches() const { return touches_; }

private:
    struct Finger {
        int64_t source;
        Touch touch;
        // The previous frame's movement, which a motionless lift inherits.
        core::Vec2 lastMotion{};
    };

    Finger* FindActive(int64_t source);
    bool HasFinger(int64_t source) const;
    int FreeId() const;
    // Returns false when the event must wait for the next frame.
    bool Apply(const PlatformEvent& event);
    void Publish();

    std::vector<Finger> fingers_;
    std::vector<PlatformEvent> held_;
    core::List<Touch> touches_;
};

} // namespace engine
