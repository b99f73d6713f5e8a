// Sound effects: each content/sound/**/<name>.json is a synthesis recipe, baked to
// sound/**/<name>.ogg at 44.1 kHz.
#include "baker/framework/Pass.h"
#include "baker/sound/OggVorbis.h"
#include "baker/sound/SoundRecipe.h"
#include "baker/sound/Synth.h"

namespace bake {

namespace {

constexpr const char* kSoundRoot = "sound";
constexpr float kEffectQuality = 0.6f;

std::vector<Job> PlanSounds(const SourceTree& tree) {
    std::vector<Job> jobs;
    for (const auto& file : tree.Under(kSoundRoot, ".json")) {
        Job job;
        job.key = "sound:" + file;
        // The recipe is the job's only declared input.
        job.inputs.push_back(tree.Absolute(file));
        job.bake = [file](JobContext& context) {
            SoundRecipe recipe = ReadSoundRecipe(context.ReadSource(file), file);
            // Comes after the recipe is read, so a check-only run still reports a faulty recipe
            // but skips the costly synthesis and encoding.
            if (context.CheckOnly()) return;
            // The five characters are ".json": "sound/ui/click.json" becomes "sound/ui/click.ogg".
            std::string out = file.substr(0, file.size() - 5) + ".ogg";
            context.Write(out, EncodeOggVorbis(RenderSound(recipe), kEffectQuality));
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

} // namespace

// No check across files is given.
Pass SoundPass() { return Pass{"sound", 1, PlanSounds, nullptr}; }

} // namespace bake
