#pragma once
// The stages of one frame, in the order the engine runs them. Each subsystem hooks
// its work into a stage, so the engine calls upward without knowing who is there.
#include <cstdint>

namespace engine {

enum class FrameStage : uint8_t {
    // The frame's Input has been built; touch and key handling.
    Input,
    // Asynchronous loads hand their results over on the main thread.
    LoadCompletions,
    // The application's own loop.
    Application,
    // Components made since the last frame start, before their first update.
    SceneStarts,
    // Runs Time::FixedSteps() times, each of Time::FixedDelta().
    FixedSteps,
    Updates,
    // Animation and particles, after everything that moves them.
    LateUpdates,
    // Deferred destroys whose time has come; removed objects are released after it.
    Destroys,
    // Drawing; skipped when minimised or when rendering is off.
    Render,
    Count,
};

const char* FrameStageName(FrameStage stage);

} // namespace engine
