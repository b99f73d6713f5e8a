#pragma once
// The clocks the frame runner hands to the scene each frame. The runner owns the
// source (real, manual or recorded), so tests and headless runs drive time directly.
#include <cstdint>

namespace engine {

struct FrameTime {
    // Seconds since the previous frame, as the game should see them.
    float deltaSeconds = 0.0f;
    // Monotonic seconds since the application started.
    double sinceStartSeconds = 0.0;
    // Frames since start, counting this one.
    uint64_t frame = 0;
    // Fixed steps the runner wants this frame; negative lets the scene count them
    // from the deltas.
    int fixedSteps = -1;
};

} // namespace engine
