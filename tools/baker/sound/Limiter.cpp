#include "baker/sound/Limiter.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace bake {

void LimitPeaks(Pcm& pcm, float ceiling, double lookaheadSeconds, double releaseSeconds) {
    size_t frames = pcm.Frames();
    size_t channels = size_t(pcm.channels);
    if (frames == 0) return;
    // The gain each frame needs on its own.
    std::vector<float> need(frames, 1.0f);
    for (size_t i = 0; i < frames; ++i) {
        float loudest = 0;
        for (size_t c = 0; c < channels; ++c)
            loudest = std::max(loudest, std::fabs(pcm.samples[i * channels + c]));
        if (loudest > ceiling) need[i] = ceiling / loudest;
    }
    // The least gain within reach on either side, then a box average over half that reach:
    // every frame of the box lies within reach of the peak, so the peak is still held down.
    size_t reach = std::max<size_t>(1, size_t(lookaheadSeconds * pcm.rate));
    std::vector<float> least(frames);
    std::deque<size_t> window;
    for (size_t i = 0, next = 0; i < frames; ++i) {
        for (; next < frames && next <= i + reach; ++next) {
            while (!window.empty() && need[window.back()] >= need[next])
                window.pop_back();
            window.push_back(next);
        }
        while (window.front() + reach < i)
            window.pop_front();
        least[i] = need[window.front()];
    }
    size_t half = reach / 2;
    std::vector<double> prefix(frames + 1, 0.0);
    for (size_t i = 0; i < frames; ++i)
        prefix[i + 1] = prefix[i] + least[i];
    double rise = 1.0 / (releaseSeconds * pcm.rate);
    double gain = 1.0;
    for (size_t i = 0; i < frames; ++i) {
        size_t from = i > half ? i - half : 0, to = std::min(frames, i + half + 1);
        double smooth = (prefix[to] - prefix[from]) / double(to - from);
        gain = std::min(smooth, gain + rise);
        for (size_t c = 0; c < channels; ++c)
            pcm.samples[i * channels + c] *= float(gain);
    }
}

} // namespace bake
