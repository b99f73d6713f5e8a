// Terrain: each description in terrain/ (but the shared landscapes.json) becomes
// terrain/<name>/chunk_<i>.mesh and terrain/<name>/index.json. Props are models, so
// the model files are inputs too.
#include "baker/framework/Pass.h"
#include "baker/models/ModelBaker.h"
#include "baker/models/ModelLibrary.h"
#include "baker/terrain/TerrainBuilder.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr const char* kTerrainRoot = "terrain";
constexpr const char* kLandscapesFile = "terrain/landscapes.json";

// Reads and assembles everything the terrain depends on first, so a check-only run still meets a
// bad description, a missing landscape or a broken model, then stops before any mesh is finished
// or written.
void BakeTerrain(JobContext& context, const std::string& file) {
    Json root = Json::Parse(context.ReadSource(file), file);
    terrain::TerrainSpec layout = terrain::TerrainSpec::FromJson(root);
    Json landscapes = Json::Parse(context.ReadSource(kLandscapesFile), kLandscapesFile);
    // Find gives null for a name the file lacks. The entry is dereferenced below without another
    // test, so Fail must not return.
    const Json* entry = landscapes.Find(layout.landscape);
    if (!entry)
        root.Find("landscape")
            ->Fail(fmt::format("no landscape '{}' in {}", layout.landscape, kLandscapesFile));
    terrain::Landscape landscape = terrain::Landscape::FromJson(*entry);

    models::ModelLibrary library(
        [&context](const std::string& relative) { return context.ReadSource(relative); });
    std::vector<engine::MeshFileData> propMeshes;
    // Keeps propMeshes in step with layout.props, because PlacedProp::type indexes both. Two props
    // naming the same model therefore still get an entry each.
    for (size_t i = 0; i < layout.props.size(); ++i) {
        std::string path = layout.props[i].model + ".json";
        if (!library.Find(path))
            root.Find("props")->Items()[i].Find("model")->Fail(
                fmt::format("no model '{}' below {}/", layout.props[i].model, models::kModelRoot));
        models::AssembledModel model = models::AssembleModel(library, path);
        if (!context.CheckOnly()) propMeshes.push_back(models::FinishModel(std::move(model)));
    }
    if (context.CheckOnly()) return;

    // Pointers are taken only once propMeshes is full; a later push_back could move its elements
    // and leave them dangling.
    std::vector<const engine::MeshFileData*> meshes;
    for (const auto& m : propMeshes)
        meshes.push_back(&m);
    terrain::HeightField field(layout);
    // Props are placed once for the whole terrain, and every chunk is handed the same list.
    auto props = terrain::PlaceProps(layout, field, landscape);
    // "terrain/coast.json" loses the root and its slash (8 characters), then ".json" (5), leaving
    // "coast".
    std::string name = file.substr(std::string(kTerrainRoot).size() + 1);
    name = name.substr(0, name.size() - 5);
    std::string folder = fmt::format("{}/{}/", kTerrainRoot, name);
    for (int i = 0; i < layout.ChunkCount(); ++i) {
        auto chunk = terrain::BuildChunk(layout, landscape, field, i, props, meshes);
        context.Write(folder + fmt::format("chunk_{}.mesh", i), engine::MeshFile::Encode(chunk));
    }
    context.WriteText(folder + "index.json", terrain::TerrainIndex(layout, landscape));
}

std::vector<Job> PlanTerrain(const SourceTree& tree) {
    // Planning doesn't parse the descriptions, so it can't tell which models each one uses; every
    // job lists them all.
    std::vector<std::filesystem::path> shared{tree.Absolute(kLandscapesFile)};
    for (const auto& model : tree.Under(models::kModelRoot, ".json"))
        shared.push_back(tree.Absolute(model));
    std::vector<Job> jobs;
    for (const auto& file : tree.Under(kTerrainRoot, ".json")) {
        // The landscapes file sits under the same root with the same extension, so without this it
        // would be baked as a terrain.
        if (file == kLandscapesFile) continue;
        Job job;
        job.key = "terrain:" + file;
        job.inputs = shared;
        job.inputs.push_back(tree.Absolute(file));
        // The path is captured by value, since the job outlives this loop's variable.
        job.bake = [file](JobContext& context) { BakeTerrain(context, file); };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

} // namespace

Pass TerrainPass() {
    Pass pass;
    pass.name = "terrain";
    // 8: chunks in pieces, each one draw lit at the vertices, their lamps included,
    // and the smooth faces of their props apart.
    pass.version = 8;
    pass.plan = PlanTerrain;
    return pass;
}

} // namespace bake
