#pragma once
// The step clock: turns the real time since the previous frame, plus what the frame
// before left over, into whole 8 ms simulation steps. Every time-driven part of the
// simulation reads the interval of the current frame once per update.
#include <cstdint>
#include <functional>

namespace Tarvok::Battle::Core {

struct UpdateInterval {
    static constexpr int32_t STEP_LENGTH_MS = 8;
    static constexpr int32_t STEP_HALF_MS = 4;
    static constexpr float STEP_LENGTH = 0.008f;
    static constexpr int32_t kMaxSteps = 6;

    int32_t Steps = 0;
    float DeltaTime = 0.0f;

    UpdateInterval() = default;
    explicit UpdateInterval(int32_t steps)
        : Steps(steps)
        , DeltaTime(static_cast<float>(steps) * STEP_LENGTH) {}

    // Measures the frame and sets Current.
    static void Update();
    // Restarts the stopwatch at the start of a battle (only once it has run).
    static void Reset();
    static const UpdateInterval& Current();
    // Sets Current directly: for code that drives the simulation with its own clock.
    static void SetCurrent(UpdateInterval interval);
    // The monotonic milliseconds source; the default is the steady clock.
    static void SetStopwatch(std::function<int64_t()> milliseconds);
};

} // namespace Tarvok::Battle::Core
