#include "engine/Time.h"

#include "engine/TimeClock.h"

#include <algorithm>

namespace engine {

namespace {

// Weight of the newest frame in the smoothed delta: about a dozen frames of memory.
constexpr float kSmoothingWeight = 0.08f;
// The smallest smoothed delta, so that dividing by it is always safe.
constexpr float kMinSmoothDeltaSeconds = 1e-4f;

} // namespace

Time::Time(Clock& clock)
    : clock_(&clock)
    , startSeconds_(clock.MonotonicSeconds()) {
    utcMilliseconds_ = clock.UtcMilliseconds();
}

void Time::BeginFrame() {
    const double now = clock_->MonotonicSeconds() - startSeconds_;
    ++frameCount_;
    if (frameCount_ == 1) {
        delta_ = kNominalDeltaSeconds;
    } else {
        delta_ =
            static_cast<float>(std::clamp(now - lastSeconds_, 0.0, static_cast<double>(kMaxDeltaSeconds)));
    }
    lastSeconds_ = now;
    sinceStart_ = now;
    utcMilliseconds_ = clock_->UtcMilliseconds();
    smoothDelta_ =
        std::max(kMinSmoothDeltaSeconds, smoothDelta_ + (delta_ - smoothDelta_) * kSmoothingWeight);

    fixedAccumulator_ += delta_;
    fixedSteps_ = 0;
    while (fixedAccumulator_ >= kFixedDeltaSeconds && fixedSteps_ < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= kFixedDeltaSeconds;
        ++fixedSteps_;
    }
    // A long stall drops the steps it could not run rather than spiralling.
    if (fixedSteps_ == kMaxFixedStepsPerFrame)
        fixedAccumulator_ = std::min(fixedAccumulator_, double(kFixedDeltaSeconds));
}

double Time::RealTime() const { return clock_->MonotonicSeconds() - startSeconds_; }

} // namespace engine
