#pragma once
// What components read about time during a frame: the runner's clocks plus the
// scene's own (time since the last scene load, the fixed step and gravity).
#include "core/Math.h"

#include <cstdint>

namespace engine {

struct SceneClock {
    // Seconds of this frame; inside a fixed step it is the fixed step.
    float deltaSeconds = 0.0f;
    double sinceStartSeconds = 0.0;
    double sinceSceneLoadSeconds = 0.0;
    uint64_t frame = 0;
    float fixedStepSeconds = 0.02f;
    // Fixed-step motion reads it; nothing here simulates physics.
    core::Vec3 gravity{0.0f, -9.81f, 0.0f};
};

} // namespace engine
