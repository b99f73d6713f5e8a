// Animation clips: each JSON file below clips/ is read as the engine reads a clip
// (tracks of keyed curves and timed events) and copied to clips/<path>.clip.
#include "baker/framework/BakeError.h"
#include "baker/framework/Json.h"
#include "baker/framework/Pass.h"
#include "core/Log.h"
#include "engine/animation/ClipLoader.h"

namespace bake {

namespace {

constexpr const char* kClipFolder = "clips";

std::vector<Job> PlanClips(const SourceTree& tree) {
    std::vector<Job> jobs;
    for (const auto& file : tree.Under(kClipFolder, ".json")) {
        Job job;
        job.key = "clip:" + file;
        job.inputs.push_back(tree.Absolute(file));
        job.bake = [file](JobContext& context) {
            const std::string text = context.ReadSource(file);
            Json::Parse(text, file);
            if (!engine::ClipLoader::LoadText(text, file))
                throw BakeError(file, "1:1", "not a clip the game can read (the line above says why)");
            context.WriteText(file.substr(0, file.size() - 5) + ".clip", text);
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

} // namespace

Pass ClipPass() { return Pass{"clip", 1, PlanClips, nullptr}; }

} // namespace bake
