#pragma once
// Where the engine reads the time: a monotonic clock for frames and timers, the UTC
// wall clock for dates, and a way to wait. The system clock serves the game; tests
// inject a ManualClock so frames, pacing and timers run without real waiting.
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock was made; never goes back.
    virtual double MonotonicSeconds() const = 0;
    // Milliseconds since 1970-01-01 UTC.
    virtual int64_t UtcMilliseconds() const = 0;
    // Returns once MonotonicSeconds() has reached the given value.
    virtual void SleepUntil(double monotonicSeconds) = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double MonotonicSeconds() const override;
    int64_t UtcMilliseconds() const override;
    void SleepUntil(double monotonicSeconds) override;

private:
    int64_t startNanoseconds_;
};

// Time moves only when told to; sleeping jumps straight to the deadline, and the
// wall clock moves along with the monotonic one.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t utcMilliseconds = kDefaultUtcMilliseconds)
        : utcStartMilliseconds_(utcMilliseconds) {}

    double MonotonicSeconds() const override { return seconds_; }
    int64_t UtcMilliseconds() const override;
    void SleepUntil(double monotonicSeconds) override;

    void Advance(double seconds);
    // Moves the wall clock alone, as when the user changes the device's date.
    void SetUtcMilliseconds(int64_t utcMilliseconds);

    // 2026-01-01 00:00:00 UTC.
    static constexpr int64_t kDefaultUtcMilliseconds = 1767225600000;

private:
    double seconds_ = 0.0;
    int64_t utcStartMilliseconds_;
};

} // namespace engine
