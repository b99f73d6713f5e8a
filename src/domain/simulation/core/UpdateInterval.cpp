/*
 * Turns clock readings into whole simulation steps, keeping one shared state for the whole
 * program. Update measures the time since the last reading, adds the carried remainder, rounds to
 * the nearest step and stores the result for Current. Reset and SetStopwatch move the origin, so
 * time that passed before them is not simulated.
 */
#include "domain/simulation/core/UpdateInterval.h"

#include "core/Statics.h"

#include <chrono>

namespace Tarvok::Battle::Core {

namespace {

struct ClockState {
    UpdateInterval current;
    bool initialised = false;
    int64_t origin = 0;
    int64_t remainder = 0;
    int64_t lastReading = 0;
    std::function<int64_t()> source;
};

ClockState& State() {
    static ClockState state;
    return state;
}

int64_t Now() {
    ClockState& s = State();
    if (s.source) return s.source();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

core::ResetHook resetClock([] { State() = ClockState{}; });

} // namespace

void UpdateInterval::Update() {
    ClockState& s = State();
    if (!s.initialised) {
        s.initialised = true;
        s.origin = Now();
        s.lastReading = 0;
        s.remainder = 0;
    }
    // On the first call the origin has just been taken, so the reading is about zero and the frame
    // normally gets no steps.
    const int64_t reading = Now() - s.origin;
    const int64_t elapsed = reading - s.lastReading;
    s.lastReading = reading;
    const int64_t a = elapsed + s.remainder;
    // Rounds to nearest, so the remainder may be negative: 20 ms gives 3 steps and carries -4.
    const int64_t q = (a + STEP_HALF_MS) / STEP_LENGTH_MS;
    int32_t steps = static_cast<int32_t>(q);
    s.remainder = a - STEP_LENGTH_MS * q;
    // From 52 ms up the frame is cut to 6 steps and the excess dropped, so a long stall is not
    // caught up later.
    if (a + STEP_HALF_MS >= (kMaxSteps + 1) * STEP_LENGTH_MS) {
        steps = kMaxSteps;
        s.remainder = 0;
    }
    s.current = UpdateInterval(steps);
}

void UpdateInterval::Reset() {
    ClockState& s = State();
    if (!s.initialised) return;
    s.origin = Now();
    s.remainder = 0;
    s.lastReading = 0;
}

const UpdateInterval& UpdateInterval::Current() { return State().current; }

void UpdateInterval::SetCurrent(UpdateInterval interval) { State().current = interval; }

void UpdateInterval::SetStopwatch(std::function<int64_t()> milliseconds) {
    ClockState& s = State();
    s.source = std::move(milliseconds);
    // Readings of two sources share no origin, so the next Update must take a new one.
    s.initialised = false;
}

} // namespace Tarvok::Battle::Core
