/*
 * Reads a sound recipe from JSON and works out its time curves. ReadSoundRecipe opens the root and
 * hands each layer to ReadLayer, which hands envelope, filter and glides to their own readers.
 * Each object gets its own JsonFields, and Finish is called on it after the last key has been
 * asked for, so a new field must be read before that call. The two At functions depend only on the
 * time given and keep no state, so they can be asked in any order.
 */
#include "baker/sound/SoundRecipe.h"

#include "baker/framework/JsonFields.h"

#include <cmath>
#include <fmt/format.h>

namespace bake {

// Holds the end value once the time is up; with no duration it stays at from. Between two positive
// values it moves by equal ratios, as pitch is heard: 200 to 800 is at 400 halfway, not 500. A
// ratio needs both ends above zero, so otherwise the path is a straight line.
double Glide::At(double t) const {
    if (seconds <= 0 || t >= seconds) return seconds <= 0 ? from : to;
    double k = t / seconds;
    if (from > 0 && to > 0) return from * std::pow(to / from, k);
    return from + (to - from) * k;
}

// Each stage takes its own length off t, so the next one counts from zero. With attack 0.1, decay
// 0.2, sustain 0.5 and curve 1, time 0.2 is halfway through the decay and gives 0.75. A stage of
// length zero fails its test and is skipped, so it never divides by zero.
double Envelope::At(double t) const {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    t -= attack;
    // A curve above 1 drops fast and then levels off: halfway through, curve 2 leaves 0.25 of the
    // fall where curve 1 leaves 0.5.
    if (t < decay) return sustain + (1 - sustain) * std::pow(1 - t / decay, curve);
    t -= decay;
    if (t < hold) return sustain;
    t -= hold;
    if (t < release) return sustain * std::pow(1 - t / release, curve);
    return 0;
}

namespace {

constexpr double kMaxHz = 20000;

// A number, or { "from": a, "to": b, "seconds": s } for a glide.
Glide ReadGlide(JsonFields& fields, std::string_view key, double fallback, double low, double high) {
    Glide glide;
    // Equal ends make a constant, whatever the duration. The fallback itself is not held against
    // low and high.
    glide.from = glide.to = fallback;
    const Json* value = fields.Optional(key);
    if (!value) return glide;
    auto check = [&](const Json& v) {
        double n = v.Number();
        if (n < low || n > high) v.Fail(fmt::format("{} lies outside {} to {}", n, low, high));
        return n;
    };
    if (value->IsNumber()) {
        glide.from = glide.to = check(*value);
        return glide;
    }
    JsonFields inner(*value);
    // The object form has no fallback for its ends; only the duration may be left out.
    glide.from = check(inner.Required("from"));
    glide.to = check(inner.Required("to"));
    glide.seconds = inner.Range("seconds", 0.1, 0, 60);
    inner.Finish();
    return glide;
}

Envelope ReadEnvelope(const Json& json) {
    JsonFields fields(json);
    Envelope e;
    // The struct's own initial values serve as fallbacks, so they are the defaults of the recipe
    // format.
    e.attack = fields.Range("attack", e.attack, 0, 10);
    e.decay = fields.Range("decay", e.decay, 0, 30);
    e.sustain = fields.Range("sustain", e.sustain, 0, 1);
    e.hold = fields.Range("hold", e.hold, 0, 30);
    e.release = fields.Range("release", e.release, 0, 30);
    // The lower bound must stay above zero: a power of 0 is 1 throughout, and decay and release
    // would not fall at all.
    e.curve = fields.Range("curve", e.curve, 0.2, 8);
    fields.Finish();
    return e;
}

FilterSpec ReadFilter(const Json& json) {
    JsonFields fields(json);
    FilterSpec f;
    const Json& type = fields.Required("type");
    const std::string& name = type.String();
    if (name == "lowpass")
        f.type = FilterType::Lowpass;
    else if (name == "highpass")
        f.type = FilterType::Highpass;
    else if (name == "bandpass")
        f.type = FilterType::Bandpass;
    else if (name == "onepole-lowpass")
        f.type = FilterType::OnePoleLowpass;
    else if (name == "onepole-highpass")
        f.type = FilterType::OnePoleHighpass;
    else
        type.Fail("type is lowpass, highpass, bandpass, onepole-lowpass or onepole-highpass");
    f.cutoff = ReadGlide(fields, "cutoff", 1000, 10, kMaxHz);
    // LayerFilter divides by twice this value, so zero must stay out of range.
    f.q = fields.Range("q", f.q, 0.1, 30);
    fields.Finish();
    return f;
}

Wave ReadWave(const Json& json) {
    const std::string& name = json.String();
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    // Nothing is returned after this, so the function relies on Fail not coming back.
    json.Fail("wave is sine, square, saw, triangle or noise");
}

SoundLayer ReadLayer(const Json& json) {
    JsonFields fields(json);
    SoundLayer layer;
    layer.wave = ReadWave(fields.Required("wave"));
    // The wave is read first because the default depends on it: 0 for noise, 440 for the others.
    layer.frequency = ReadGlide(fields, "frequency", layer.wave == Wave::Noise ? 0 : 440, 0, kMaxHz);
    layer.duty = fields.Range("duty", layer.duty, 0.05, 0.95);
    if (const Json* vibrato = fields.Optional("vibrato")) {
        JsonFields v(*vibrato);
        // These defaults apply only when "vibrato" is present, so an empty object asks for 5 Hz at
        // depth 0.02; without the key the struct's values stand.
        layer.vibratoHz = v.Range("rate", 5, 0, 100);
        layer.vibratoDepth = v.Range("depth", 0.02, 0, 1);
        v.Finish();
    }
    layer.delay = fields.Range("delay", 0, 0, 30);
    layer.gain = fields.Range("gain", 1, 0, 4);
    layer.drive = fields.Range("drive", 0, 0, 1);
    // A fraction is cut off, so 2.7 repeats twice.
    layer.repeat = int(fields.Range("repeat", 1, 1, 64));
    layer.interval = fields.Range("interval", 0.1, 0, 10);
    if (const Json* envelope = fields.Optional("envelope")) layer.envelope = ReadEnvelope(*envelope);
    if (const Json* filter = fields.Optional("filter")) layer.filter = ReadFilter(*filter);
    fields.Finish();
    return layer;
}

} // namespace

SoundRecipe ReadSoundRecipe(const std::string& text, const std::string& file) {
    Json json = Json::Parse(text, file);
    JsonFields fields(json);
    SoundRecipe recipe;
    // The bound is the largest 32-bit value, which keeps the conversion in range, and a double
    // holds every such integer exactly.
    recipe.seed = uint32_t(fields.Range("seed", 1, 0, 4294967295.0));
    recipe.peak = fields.Range("peak", recipe.peak, 0.05, 0.95);
    const Json& layers = fields.Required("layers");
    for (const Json& layer : layers.Items())
        recipe.layers.push_back(ReadLayer(layer));
    // An empty list passes Required, so it needs this test of its own.
    if (recipe.layers.empty()) layers.Fail("a sound needs at least one layer");
    fields.Finish();
    return recipe;
}

} // namespace bake
