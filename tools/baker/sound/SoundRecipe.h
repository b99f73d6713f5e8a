#pragma once
// A sound effect as a recipe: layers of oscillators, each with its pitch sweep,
// envelope, filter and drive, started after a delay and optionally repeated. The
// mix is normalised to a peak, so nothing clips, and rendered with a seed, so the
// same recipe always gives the same samples.
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { None, Lowpass, Highpass, Bandpass, OnePoleLowpass, OnePoleHighpass };

// A value that glides from `from` to `to` over `seconds` (exponentially for pitch and cutoff).
struct Glide {
    double from = 0;
    double to = 0;
    double seconds = 0;
    double At(double t) const;
};

struct Envelope {
    double attack = 0.003;
    double decay = 0.1;
    double sustain = 0;
    double hold = 0;
    double release = 0.02;
    // 1 is linear; higher falls faster at first, as struck things do.
    double curve = 2.5;
    double Length() const { return attack + decay + hold + release; }
    double At(double t) const;
};

struct FilterSpec {
    FilterType type = FilterType::None;
    Glide cutoff;
    double q = 0.707;
};

struct SoundLayer {
    Wave wave = Wave::Sine;
    // For noise, the rate at which new random values are drawn (0: every sample).
    Glide frequency;
    double duty = 0.5;
    double vibratoHz = 0;
    double vibratoDepth = 0;
    double delay = 0;
    double gain = 1;
    // 0 is clean; 1 drives hard into a soft clipper.
    double drive = 0;
    int repeat = 1;
    double interval = 0.1;
    Envelope envelope;
    FilterSpec filter;
};

struct SoundRecipe {
    uint32_t seed = 1;
    int rate = 44100;
    // The loudest sample after normalisation.
    double peak = 0.89;
    std::vector<SoundLayer> layers;
};

// Throws a BakeError at the JSON path of any fault, unknown fields included.
SoundRecipe ReadSoundRecipe(const std::string& text, const std::string& file);

} // namespace bake
