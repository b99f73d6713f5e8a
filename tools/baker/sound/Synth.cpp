/*
 * Renders in two stages: every repeat of every layer is added into one buffer of doubles, then the
 * whole buffer is scaled so that its loudest sample meets the recipe's peak. Within a repeat a
 * sample passes through the oscillator, the filter, the drive and the envelope, in that order.
 * Since the scaling comes last, layer gains matter only relative to each other.
 */
#include "baker/sound/Synth.h"

#include "baker/sound/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

// Silence kept after the last envelope. At 44100 Hz it is 441 samples, so the closing fade of 176
// samples falls where no layer writes.
constexpr double kTailSeconds = 0.01;
constexpr double kFadeSeconds = 0.004;
// The cutoff glide is evaluated once in this many samples, about every 0.36 ms at 44100 Hz, not
// for each sample.
constexpr int kCutoffStepSamples = 16;

// A small seeded generator, so a recipe sounds the same on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed)
        : state_(seed * 2654435761u + 0x9E3779B9u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state linearly, 0 to -1 and 4294967295 to 1.
        return double(state_) / 2147483647.5 - 1.0;
    }

private:
    uint32_t state_;
};

// Softens the jump of a square or saw wave so that high notes do not alias.
double PolyBlep(double phase, double step) {
    // Just after the wrap the correction goes from -1 at phase 0 to 0 at one step.
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1;
    }
    // Just before the wrap it climbs from 0 to 1, so a saw, which subtracts it, passes through 0
    // at the jump.
    if (phase > 1 - step) {
        double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

void RenderLayer(const SoundLayer& layer, double start, int rate, uint32_t seed, std::vector<double>& mix) {
    LayerFilter filter(layer.filter.type, layer.filter.q, rate);
    Noise noise(seed);
    double phase = 0, held = noise.Next(), next = noise.Next();
    size_t first = size_t(std::lround(start * rate));
    size_t count = size_t(std::ceil(layer.envelope.Length() * rate));
    double driveGain = 1 + 9 * layer.drive, driveNorm = std::tanh(driveGain);
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        double t = double(i) / rate;
        // Index 0 passes this test, so the cutoff is set before the first sample is filtered.
        if (layer.filter.type != FilterType::None && i % kCutoffStepSamples == 0) {
            filter.SetCutoff(layer.filter.cutoff.At(t));
        }
        double hz = layer.frequency.At(t);
        if (layer.vibratoDepth > 0)
            hz *= 1 + layer.vibratoDepth * std::sin(2 * std::numbers::pi * layer.vibratoHz * t);
        // Half a cycle per sample is the highest pitch the rate can carry. The cap also keeps
        // phase below 1.5, so one subtraction is enough to wrap it.
        double step = std::min(hz / rate, 0.5);
        double v = 0;
        switch (layer.wave) {
        case Wave::Sine:
            v = std::sin(2 * std::numbers::pi * phase);
            break;
        case Wave::Triangle:
            v = 1 - 4 * std::fabs(phase - 0.5);
            break;
        case Wave::Saw:
            v = 2 * phase - 1 - PolyBlep(phase, step);
            break;
        case Wave::Square:
            // The wave jumps up at phase 0 and down at duty, hence one correction added and one
            // subtracted. The shifted phase is 0 at the second jump: with duty 0.25, phase 0.25
            // gives fmod(1, 1) = 0.
            v = (phase < layer.duty ? 1 : -1) + PolyBlep(phase, step) -
                PolyBlep(std::fmod(phase + 1 - layer.duty, 1), step);
            break;
        case Wave::Noise:
            // At a rate of 0 the phase stands still and the held pair would never change, so a new
            // value is drawn directly.
            v = hz <= 0 ? noise.Next() : held + (next - held) * phase;
            break;
        }
        phase += step;
        if (phase >= 1) {
            phase -= 1;
            held = next;
            next = noise.Next();
        }
        v = filter.Process(v);
        // Dividing by tanh of the gain keeps an input of 1 at 1 however hard the drive.
        if (layer.drive > 0) v = std::tanh(v * driveGain) / driveNorm;
        mix[first + i] += v * layer.gain * layer.envelope.At(t);
    }
}

} // namespace

Pcm RenderSound(const SoundRecipe& recipe) {
    double seconds = 0;
    for (const auto& layer : recipe.layers) {
        // A delay of 0.1, three repeats 0.2 apart and an envelope of 0.3 end at 0.1 + 0.4 + 0.3 =
        // 0.8 seconds.
        seconds =
            std::max(seconds, layer.delay + (layer.repeat - 1) * layer.interval + layer.envelope.Length());
    }
    std::vector<double> mix(size_t(std::ceil((seconds + kTailSeconds) * recipe.rate)), 0.0);
    uint32_t seed = recipe.seed;
    for (const auto& layer : recipe.layers) {
        // The seed runs on across repeats and layers, so each has its own noise; adding a repeat
        // to one layer changes the seeds of the layers after it.
        for (int r = 0; r < layer.repeat; ++r)
            RenderLayer(layer, layer.delay + r * layer.interval, recipe.rate, ++seed, mix);
    }
    double peak = 0;
    for (double s : mix)
        peak = std::max(peak, std::fabs(s));
    // A silent mix has no peak to divide by and stays silent.
    double scale = peak > 0 ? recipe.peak / peak : 0;
    Pcm pcm;
    pcm.rate = recipe.rate;
    pcm.channels = 1;
    pcm.samples.resize(mix.size());
    size_t fade = size_t(kFadeSeconds * recipe.rate);
    for (size_t i = 0; i < mix.size(); ++i) {
        double gain = scale;
        size_t fromEnd = mix.size() - i;
        if (fromEnd < fade) gain *= double(fromEnd) / double(fade);
        pcm.samples[i] = float(mix[i] * gain);
    }
    return pcm;
}

} // namespace bake
