#pragma once
// Keeps frames at a steady rate whatever the display does: each frame has a deadline
// one period after the last, and the runner sleeps until it. A frame that overran a
// little starts the next at once, so the schedule catches up; one that fell more than
// a period behind starts a fresh schedule, so a stall brings no burst of frames.
namespace engine {

class Clock;

class FramePacer {
public:
    explicit FramePacer(double framesPerSecond = kDefaultFramesPerSecond);

    // The monotonic time the next frame should start, given that a frame has just
    // finished at `now`; it may lie in the past.
    double NextDeadline(double now);
    // Waits on the clock until the next deadline.
    void Wait(Clock& clock);

    double PeriodSeconds() const { return periodSeconds_; }

    static constexpr double kDefaultFramesPerSecond = 60.0;

private:
    double periodSeconds_;
    double deadline_ = -1.0;
};

} // namespace engine
