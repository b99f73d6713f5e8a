/*
 * Turns a cutoff into coefficients and runs samples through them one by one. SetCutoff must come
 * before the first Process: until then the two-pole forms pass the input unchanged and the
 * one-pole high-pass gives silence. It leaves the remembered samples alone, so the cutoff can move
 * in mid-sound without restarting the filter.
 */
#include "baker/sound/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

void LayerFilter::SetCutoff(double hz) {
    // The upper bound stays below half the sample rate, where the formulas break down: at 44100
    // Hz, 20000 becomes 19845.
    hz = std::clamp(hz, 10.0, 0.45 * rate_);
    double w0 = 2 * std::numbers::pi * hz / rate_;
    if (type_ == FilterType::OnePoleLowpass || type_ == FilterType::OnePoleHighpass) {
        // The share of the gap to the input closed per sample: about 0.133 for 1000 Hz at 44100.
        onePole_ = 1 - std::exp(-w0);
        return;
    }
    double cosine = std::cos(w0), alpha = std::sin(w0) / (2 * q_);
    double a0 = 1 + alpha;
    switch (type_) {
    case FilterType::Lowpass:
        b0_ = (1 - cosine) / 2;
        b1_ = 1 - cosine;
        b2_ = b0_;
        break;
    case FilterType::Highpass:
        b0_ = (1 + cosine) / 2;
        b1_ = -(1 + cosine);
        b2_ = b0_;
        break;
    case FilterType::Bandpass:
        b0_ = alpha;
        b1_ = 0;
        b2_ = -alpha;
        break;
    default:
        return;
    }
    // Dividing by a0 here spares Process a division for each sample.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2 * cosine / a0;
    a2_ = (1 - alpha) / a0;
}

double LayerFilter::Process(double x) {
    switch (type_) {
    case FilterType::None:
        return x;
    case FilterType::OnePoleLowpass:
        return state_ += onePole_ * (x - state_);
    case FilterType::OnePoleHighpass:
        // What the low-pass keeps is taken from the input, leaving the highs.
        return x - (state_ += onePole_ * (x - state_));
    default:
        break;
    }
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

} // namespace bake
