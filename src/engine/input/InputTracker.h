#pragma once
// Builds each frame's Input from the platform's events: touches through the
// TouchTracker, key edges, typed text and the pointer position. Focus loss cancels
// the touches and lets go of every key, since their releases will never arrive.
#include "engine/input/Input.h"
#include "engine/input/TouchTracker.h"
#include "engine/platform/PlatformEvent.h"

#include <span>

namespace engine {

class InputTracker {
public:
    const Input& BeginFrame(std::span<const PlatformEvent> events, core::IVec2 screenPixels);
    const Input& Current() const { return input_; }

private:
    void ReleaseKeys();

    TouchTracker touches_;
    Input input_;
};

} // namespace engine
