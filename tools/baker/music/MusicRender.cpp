/*
 * Renders a score to looping stereo samples. RenderScore sets up FluidSynth, turns the notes from
 * SongNotes into timed on and off events, and synthesises in blocks that end where the next event
 * falls. It then adds the tail to the start of the loop and scales the result, limiting its peaks
 * last. The events must be sorted before synthesis, because the loop walks them once, from front
 * to back.
 */
#include "baker/music/MusicRender.h"

#include "baker/framework/BakeError.h"
#include "baker/sound/Limiter.h"
#include "core/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fluidsynth.h>
#include <mutex>

namespace bake {

namespace {

constexpr int kRate = 44100;
constexpr int kBlockFrames = 512;
constexpr double kSynthGain = 0.5;
// The most the limiter may take off the loudest peak (about 6 dB).
constexpr float kMostLimiting = 2.0f;

struct Event {
    double seconds;
    bool on;
    int channel;
    int key;
    int velocity;
};

// Frees both when RenderScore returns or throws. The synth goes first, as it was created from the
// settings and may still use them.
struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    ~Synth() {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

// FluidSynth's messages go to stderr by default; the baker reports its own faults.
void QuietSynthLog() {
    // The log functions belong to the process, not to one synth, so setting them once serves later
    // and concurrent renders.
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, nullptr, nullptr);
        }
    });
}

// A small repeatable spread of velocities, so that repeated notes do not sound mechanical.
int Humanized(int velocity, int amount, uint32_t seed, size_t index) {
    if (amount == 0) return velocity;
    // Depends on nothing but the seed and the note's place in the song, so a score gets the same
    // velocities at each bake.
    uint32_t h = seed ^ uint32_t(index * 2654435761u);
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    // With an amount of 5, h % 11 gives 0 to 10 and the offset runs from -5 to 5.
    int offset = int(h % uint32_t(2 * amount + 1)) - amount;
    // The floor is 1 because MIDI reads a note-on of velocity 0 as a release.
    return std::clamp(velocity + offset, 1, 127);
}

} // namespace

std::filesystem::path SoundFontPath() {
    for (const char* path :
         {"/usr/share/sounds/sf3/MuseScore_General_Lite.sf3", "/usr/share/sounds/sf3/default-GM.sf3",
          "/usr/share/sounds/sf2/default-GM.sf2"}) {
        if (std::filesystem::exists(path)) return path;
    }
    // With none installed the first name is still returned, so the failure appears in RenderScore,
    // which names the path.
    return "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
}

Pcm RenderScore(const Score& score, const std::filesystem::path& soundFont) {
    auto started = std::chrono::steady_clock::now();
    QuietSynthLog();
    Synth s;
    s.settings = new_fluid_settings();
    fluid_settings_setnum(s.settings, "synth.sample-rate", kRate);
    fluid_settings_setnum(s.settings, "synth.gain", kSynthGain);
    fluid_settings_setint(s.settings, "synth.polyphony", 256);
    fluid_settings_setint(s.settings, "synth.reverb.active", 1);
    fluid_settings_setint(s.settings, "synth.chorus.active", 1);
    fluid_settings_setnum(s.settings, "synth.reverb.room-size", 0.62);
    fluid_settings_setnum(s.settings, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(s.settings, "synth.reverb.width", 0.9);
    fluid_settings_setnum(s.settings, "synth.reverb.level", 0.55);
    // Only the samples of the chosen programs are decoded, which keeps loading quick.
    fluid_settings_setint(s.settings, "synth.dynamic-sample-loading", 1);
    s.synth = new_fluid_synth(s.settings);
    if (!s.synth) throw BakeError(soundFont.string(), "", "FluidSynth cannot start");
    int font = fluid_synth_sfload(s.synth, soundFont.c_str(), 1);
    if (font == FLUID_FAILED)
        throw BakeError(soundFont.string(), "", "is not a sound font FluidSynth can load");

    for (const auto& instrument : score.instruments) {
        int ch = instrument.channel;
        // FluidSynth keeps percussion kits in bank 128; a kit's own program number is ignored.
        fluid_synth_program_select(s.synth, ch, font, instrument.kit ? 128 : 0,
                                   instrument.kit ? 0 : instrument.program);
        // MIDI controllers: 7 is volume, 10 pan, 91 the reverb send and 93 the chorus send.
        fluid_synth_cc(s.synth, ch, 7, instrument.volume);
        fluid_synth_cc(s.synth, ch, 10, instrument.pan);
        fluid_synth_cc(s.synth, ch, 91, instrument.reverb);
        fluid_synth_cc(s.synth, ch, 93, instrument.chorus);
    }
    auto loaded = std::chrono::steady_clock::now();

    double totalBeats = 0;
    std::vector<SongNote> notes = SongNotes(score, totalBeats);
    double secondsPerBeat = 60.0 / score.tempo;
    std::vector<Event> events;
    for (size_t i = 0; i < notes.size(); ++i) {
        const SongNote& n = notes[i];
        const ScoreInstrument& instrument = score.instruments[n.instrument];
        double on = n.beat * secondsPerBeat;
        // The gate stretches or cuts how long a key is held without moving the next note: at tempo
        // 120, a one-beat note on beat 4 with a gate of 0.9 is held from 2.0 s to 2.45 s.
        double off = (n.beat + n.beats * instrument.gate) * secondsPerBeat;
        int velocity = Humanized(n.velocity, score.humanize, score.seed, i);
        events.push_back({on, true, instrument.channel, n.key, velocity});
        events.push_back({off, false, instrument.channel, n.key, 0});
    }
    // At one instant, releases go before new notes so a repeated key sounds again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.seconds != b.seconds) return a.seconds < b.seconds;
        return !a.on && b.on;
    });

    size_t loopFrames = size_t(std::llround(totalBeats * secondsPerBeat * kRate));
    size_t totalFrames = loopFrames + size_t(score.tailSeconds * kRate);
    std::vector<float> left(totalFrames), right(totalFrames);
    size_t at = 0, next = 0;
    while (at < totalFrames) {
        while (next < events.size() && size_t(std::llround(events[next].seconds * kRate)) <= at) {
            const Event& e = events[next++];
            if (e.on)
                fluid_synth_noteon(s.synth, e.channel, e.key, e.velocity);
            else
                fluid_synth_noteoff(s.synth, e.channel, e.key);
        }
        size_t until = totalFrames;
        if (next < events.size()) until = std::min(until, size_t(std::llround(events[next].seconds * kRate)));
        // Stops at the next event so that it takes effect on its exact frame: from 0 with an event
        // at 1300, the blocks are 512, 512 and 276. At least one frame is taken, so the loop moves
        // on.
        size_t n = std::min<size_t>(std::max<size_t>(until - at, 1), kBlockFrames);
        n = std::min(n, totalFrames - at);
        fluid_synth_write_float(s.synth, int(n), left.data() + at, 0, 1, right.data() + at, 0, 1);
        at += n;
    }
    auto played = std::chrono::steady_clock::now();
    core::Log::Message("sound font and programs ready in {:.2f} s; {:.1f} s of sound synthesised in {:.2f} s",
                       std::chrono::duration<double>(loaded - started).count(), double(totalFrames) / kRate,
                       std::chrono::duration<double>(played - loaded).count());

    // The tail rings over the loop's start, as it will when the game plays the loop again.
    Pcm pcm;
    pcm.rate = kRate;
    pcm.channels = 2;
    pcm.samples.resize(loopFrames * 2);
    for (size_t i = 0; i < loopFrames; ++i) {
        pcm.samples[i * 2] = left[i];
        pcm.samples[i * 2 + 1] = right[i];
    }
    for (size_t i = loopFrames, k = 0; i < totalFrames; ++i, ++k) {
        // A tail longer than the loop wraps round again: with 100 loop frames, tail frame 230
        // lands on 30.
        size_t into = k % loopFrames;
        pcm.samples[into * 2] += left[i];
        pcm.samples[into * 2 + 1] += right[i];
    }
    // Measured after the tail is added, which can raise the peak.
    Loudness raw = Measure(pcm);
    // Silence has no peak to divide by.
    if (raw.peak <= 0) return pcm;
    float scale = float(score.peak) / raw.peak;
    // For a raw peak of 0.4 and rms of 0.04, with a score peak of 0.8 and loudness of 0.2, the
    // wish is 5 but the cap is 2 * 2 = 4; the limiter is then handed a peak of 1.6.
    if (score.loudness > 0) {
        // Louder by at most the limiter's fair share, so that it shapes peaks and never pumps.
        scale = std::min(float(score.loudness) / raw.rms, scale * kMostLimiting);
    }
    for (float& v : pcm.samples)
        v *= scale;
    LimitPeaks(pcm, float(score.peak));
    return pcm;
}

} // namespace bake
