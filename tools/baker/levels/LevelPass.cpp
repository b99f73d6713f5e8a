// Levels: each source below levels/ expands into the level file data/levels/<id>.json.
// A level reads the placement defaults of the entities it places, so every entity
// source is an input of every level.
#include "baker/entities/ContentIndex.h"
#include "baker/framework/Json.h"
#include "baker/framework/Pass.h"
#include "baker/levels/LevelGenerator.h"
#include "core/json/JsonWriter.h"

#include <map>
#include <memory>

namespace bake {

namespace {

// The content index is read once and held by a shared pointer that each job copies, because the
// jobs are baked after this function has returned and its locals are gone.
std::vector<Job> PlanLevels(const SourceTree& tree) {
    const auto index = std::make_shared<const entities::ContentIndex>(entities::ContentIndex::Read(tree));
    std::vector<std::filesystem::path> shared;
    for (const auto& [id, file] : index->entities)
        shared.push_back(tree.Absolute(file));
    for (const auto& [name, file] : index->scenes)
        shared.push_back(tree.Absolute(file));

    std::vector<Job> jobs;
    const std::string folder = entities::kLevelFolder;
    for (const auto& file : tree.Under(folder, ".json")) {
        Job job;
        job.key = "level:" + file;
        job.inputs.push_back(tree.Absolute(file));
        job.inputs.insert(job.inputs.end(), shared.begin(), shared.end());
        // The file name and the folder are captured by value for the same reason: the loop's
        // references would dangle by the time the job runs.
        job.bake = [file, folder, index](JobContext& context) {
            // Entity sources parsed so far in this job. The lookup below hands out pointers into
            // this map, and a std::map keeps them valid as more entries come in, which a container
            // that moves its elements would not.
            std::map<std::string, Json> loaded;
            levels::LevelInputs inputs;
            for (const auto& [name, sceneFile] : index->scenes)
                inputs.scenes.insert(name);
            inputs.entity = [&](const std::string& id) -> const Json* {
                auto it = loaded.find(id);
                if (it != loaded.end()) return &it->second;
                auto source = index->entities.find(id);
                if (source == index->entities.end()) return nullptr;
                Json parsed = Json::Parse(context.ReadSource(source->second), source->second);
                return &loaded.emplace(id, std::move(parsed)).first->second;
            };
            const core::Json level =
                levels::GenerateLevel(Json::Parse(context.ReadSource(file), file), inputs);
            // Drops the folder with its slash, and the five characters of ".json". For
            // "levels/a/b.json" it starts at 7 and takes 15 - 6 - 6 = 3 characters, "a/b", so
            // subfolders stay part of the id.
            const std::string id = file.substr(folder.size() + 1, file.size() - folder.size() - 6);
            context.WriteText("data/levels/" + id + ".json", core::WriteJson(level));
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

} // namespace

Pass LevelPass() { return Pass{"levels", 1, PlanLevels, nullptr}; }

} // namespace bake
