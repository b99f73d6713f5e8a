// Music: each content/music/**/<name>.score is rendered through the General MIDI sound
// font to music/**/<name>.ogg, a stereo loop.
#include "baker/framework/Pass.h"
#include "baker/music/MusicRender.h"
#include "baker/music/Score.h"
#include "baker/sound/OggVorbis.h"

#include "core/Log.h"

#include <chrono>
#include <fmt/format.h>

namespace bake {

namespace {

constexpr const char* kMusicRoot = "music";
constexpr float kMusicQuality = 0.4f;

// Only plans: rendering waits until a job's bake is called, so file is captured by value to
// outlive the loop.
std::vector<Job> PlanMusic(const SourceTree& tree) {
    std::vector<Job> jobs;
    for (const auto& file : tree.Under(kMusicRoot, ".score")) {
        Job job;
        job.key = "music:" + file;
        // The sound font is an input too, since the samples depend on it as much as on the score.
        job.inputs = {tree.Absolute(file), SoundFontPath()};
        job.bake = [file](JobContext& context) {
            Score score = ReadScore(context.ReadSource(file), file);
            // A check stops after parsing, so mistakes in the score still surface but nothing is
            // rendered or written.
            if (context.CheckOnly()) return;
            auto started = std::chrono::steady_clock::now();
            Pcm pcm = RenderScore(score, SoundFontPath());
            auto rendered = std::chrono::steady_clock::now();
            // Drops the six characters of ".score": music/a.score becomes music/a.ogg.
            std::string out = file.substr(0, file.size() - 6) + ".ogg";
            // The loop spans the whole file because RenderScore has already folded the tail in.
            // The length counts frames, not single samples: 8 s at 44100 Hz is 352800.
            std::vector<std::string> tags{"LOOPSTART=0", fmt::format("LOOPLENGTH={}", pcm.Frames())};
            context.Write(out, EncodeOggVorbis(pcm, kMusicQuality, tags));
            auto encoded = std::chrono::steady_clock::now();
            Loudness loudness = Measure(pcm);
            core::Log::Message(
                "{}: {:.1f} s of music rendered in {:.2f} s, encoded in {:.2f} s; peak {:.2f}, rms {:.3f}",
                file, double(pcm.Frames()) / pcm.rate,
                std::chrono::duration<double>(rendered - started).count(),
                std::chrono::duration<double>(encoded - rendered).count(), loudness.peak, loudness.rms);
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

} // namespace

Pass MusicPass() { return Pass{"music", 1, PlanMusic, nullptr}; }

} // namespace bake
