#pragma once
// The frame's view of time, read once at the start of each frame from a Clock: the
// frame's delta (clamped, so a stall or a minimised window does not fling things
// across the screen), a smoothed delta that is never zero, the seconds since start,
// the UTC wall clock, the frame count, and how many fixed steps this frame runs.
#include <cstdint>

namespace engine {

class Clock;

class Time {
public:
    explicit Time(Clock& clock);

    // Reads the clock; the engine calls it once at the start of every frame.
    void BeginFrame();

    // Seconds since the previous frame, at most kMaxDeltaSeconds; the nominal
    // period on the first frame.
    float Delta() const { return delta_; }
    // The delta averaged over recent frames; never zero.
    float SmoothDelta() const { return smoothDelta_; }
    // Monotonic seconds since start, as of this frame's start (timers use this).
    double SinceStart() const { return sinceStart_; }
    // Monotonic seconds since start, read now, mid-frame.
    double RealTime() const;
    // The wall clock, UTC milliseconds since 1970, as of this frame's start.
    int64_t UtcMilliseconds() const { return utcMilliseconds_; }
    // Frames begun so far; 1 during the first frame.
    int64_t FrameCount() const { return frameCount_; }

    // Fixed steps due this frame, each of FixedDelta() seconds.
    int FixedSteps() const { return fixedSteps_; }
    float FixedDelta() const { return kFixedDeltaSeconds; }

    Clock& Source() const { return *clock_; }

    static constexpr float kNominalDeltaSeconds = 1.0f / 60.0f;
    static constexpr float kMaxDeltaSeconds = 0.1f;
    static constexpr float kFixedDeltaSeconds = 0.02f;
    static constexpr int kMaxFixedStepsPerFrame = 5;

private:
    Clock* clock_;
    double startSeconds_;
    double lastSeconds_ = 0.0;
    double sinceStart_ = 0.0;
    double fixedAccumulator_ = 0.0;
    int64_t utcMilliseconds_ = 0;
    int64_t frameCount_ = 0;
    float delta_ = kNominalDeltaSeconds;
    float smoothDelta_ = kNominalDeltaSeconds;
    int fixedSteps_ = 0;
};

} // namespace engine
