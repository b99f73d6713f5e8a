/*
 * Moves one deadline on by a period per frame and sleeps on the clock until it.
 */
#include "engine/TimePacer.h"

#include "engine/TimeClock.h"

namespace engine {

FramePacer::FramePacer(double framesPerSecond)
    : periodSeconds_(1.0 / framesPerSecond) {}

double FramePacer::NextDeadline(double now) {
    if (deadline_ < 0.0) deadline_ = now;
    deadline_ += periodSeconds_;
    // With a 0.1 s period and the deadline just moved to 1.1, a now of 1.15 keeps 1.1, but 1.25
    // restarts from 1.25.
    if (now > deadline_ + periodSeconds_) deadline_ = now;
    return deadline_;
}

void FramePacer::Wait(Clock& clock) { clock.SleepUntil(NextDeadline(clock.MonotonicSeconds())); }

} // namespace engine
