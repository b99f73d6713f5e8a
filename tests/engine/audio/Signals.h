#pragma once
// Test signals and measurements for the audio tests.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace audio_test {

inline std::vector<int16_t> Sine(float hertz, float seconds, int rate, float amplitude = 0.25f,
                                 int channels = 1) {
    const size_t frames = static_cast<size_t>(seconds * rate);
    std::vector<int16_t> out(frames * channels);
    for (size_t f = 0; f < frames; ++f) {
        double phase = 2.0 * std::numbers::pi * hertz * static_cast<double>(f) / rate;
        for (int c = 0; c < channels; ++c)
            out[f * channels + c] = static_cast<int16_t>(std::lround(std::sin(phase) * amplitude * 32767.0));
    }
    return out;
}

// The frequency of a tone from its upward zero crossings, interpolated between samples;
// `stride` picks one channel of interleaved frames.
template <class T>
double MeasureHertz(std::span<const T> samples, int rate, int stride = 1) {
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (size_t i = stride; i < samples.size(); i += stride) {
        double a = samples[i - stride], b = samples[i];
        if (a < 0.0 && b >= 0.0) {
            double at = static_cast<double>(i / stride) - 1.0 + (-a / (b - a));
            if (first < 0.0) first = at;
            last = at;
            ++crossings;
        }
    }
    return crossings > 1 ? (crossings - 1) * rate / (last - first) : 0.0;
}

template <class T>
double Peak(std::span<const T> samples) {
    double peak = 0.0;
    for (T s : samples)
        peak = std::max(peak, std::abs(static_cast<double>(s)));
    return peak;
}

} // namespace audio_test
