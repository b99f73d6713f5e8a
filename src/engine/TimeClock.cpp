/*
 * Implements two time sources: one reads the system's steady and wall clocks, the other holds a
 * number of seconds that its caller moves forward. Both measure waits on the monotonic side, so a
 * changed date does not disturb them.
 */
#include "engine/TimeClock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace engine {

namespace {

int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

SystemClock::SystemClock()
    : startNanoseconds_(SteadyNanoseconds()) {}

double SystemClock::MonotonicSeconds() const {
    return static_cast<double>(SteadyNanoseconds() - startNanoseconds_) * 1e-9;
}

int64_t SystemClock::UtcMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void SystemClock::SleepUntil(double monotonicSeconds) {
    // The deadline counts from this clock's creation, so it becomes a remaining time first; one
    // already past returns at once.
    const double wait = monotonicSeconds - MonotonicSeconds();
    if (wait <= 0.0) return;
    std::this_thread::sleep_for(std::chrono::nanoseconds(static_cast<int64_t>(wait * 1e9)));
}

int64_t ManualClock::UtcMilliseconds() const {
    return utcStartMilliseconds_ + static_cast<int64_t>(std::llround(seconds_ * 1000.0));
}

void ManualClock::SleepUntil(double monotonicSeconds) {
    if (monotonicSeconds > seconds_) seconds_ = monotonicSeconds;
}

void ManualClock::Advance(double seconds) {
    if (seconds > 0.0) seconds_ += seconds;
}

void ManualClock::SetUtcMilliseconds(int64_t utcMilliseconds) {
    // Takes off the time already elapsed, so that the next read gives the date back: at 2.5 s,
    // setting 10000 stores 7500.
    utcStartMilliseconds_ = utcMilliseconds - static_cast<int64_t>(std::llround(seconds_ * 1000.0));
}

} // namespace engine
