// Models: each description below models/ (but the palette and the sub-parts in
// models/parts/) becomes models/<name>.mesh. A model may include any other, so
// every model file is an input of every model job.
#include "baker/framework/Pass.h"
#include "baker/models/ModelBaker.h"
#include "baker/models/ModelLibrary.h"

namespace bake {
namespace {

constexpr const char* kPartsFolder = "parts/";

bool IsBakedModel(const std::string& below) {
    return below != models::kPaletteFile && below.rfind(kPartsFolder, 0) != 0;
}

std::vector<Job> PlanModels(const SourceTree& tree) {
    std::vector<std::filesystem::path> inputs;
    std::vector<std::string> files = tree.Under(models::kModelRoot, ".json");
    for (const auto& file : files)
        inputs.push_back(tree.Absolute(file));
    std::vector<Job> jobs;
    size_t prefix = std::string(models::kModelRoot).size() + 1;
    for (const auto& file : files) {
        std::string below = file.substr(prefix);
        if (!IsBakedModel(below)) continue;
        Job job;
        job.key = "model:" + below;
        job.inputs = inputs;
        job.bake = [below](JobContext& context) {
            models::ModelLibrary library(
                [&context](const std::string& relative) { return context.ReadSource(relative); });
            models::AssembledModel model = models::AssembleModel(library, below);
            if (context.CheckOnly()) return;
            std::string name = below.substr(0, below.size() - 5);
            context.Write(std::string(models::kModelRoot) + "/" + name + ".mesh",
                          engine::MeshFile::Encode(models::FinishModel(std::move(model))));
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

} // namespace

Pass ModelPass() {
    Pass pass;
    pass.name = "models";
    // 3: refined triangles that the occlusion does not need are merged again.
    pass.version = 3;
    pass.plan = PlanModels;
    return pass;
}

} // namespace bake
