// Entities: each source below entities/ becomes the simulation's template
// data/entities/<id>.json and the scene template entities/<id>.template, generated
// together. The check across files makes sure that what an entity names (entities it
// spawns, shot and ray templates, models) exists.
#include "baker/entities/ContentIndex.h"
#include "baker/entities/EntityGenerator.h"
#include "baker/entities/TwinCheck.h"
#include "baker/framework/BakeError.h"
#include "baker/framework/Files.h"
#include "baker/framework/Json.h"
#include "baker/framework/Pass.h"
#include "core/json/JsonWriter.h"

#include <fmt/format.h>

namespace bake {

namespace {

using entities::Reference;

// Plans one job for each entity source, with that file as its single input. Nothing is read or
// parsed until the job runs.
std::vector<Job> PlanEntities(const SourceTree& tree) {
    std::vector<Job> jobs;
    for (const auto& file : tree.Under(entities::kEntityFolder, ".json")) {
        Job job;
        job.key = "entity:" + file;
        job.inputs.push_back(tree.Absolute(file));
        // The path is captured by copy, because the job runs after the loop variable is gone.
        job.bake = [file](JobContext& context) {
            const Json source = Json::Parse(context.ReadSource(file), file);
            const std::string id = entities::EntityIdOf(file);
            entities::GeneratedEntity entity = entities::GenerateEntity(source, id);
            const std::vector<std::string> faults = entities::CheckTwins(entity.simulation, entity.scene);
            // Thrown before the first write, so twins that disagree are not written at all. The
            // message carries the first fault alone.
            if (!faults.empty()) throw BakeError(file, "", "the twins disagree: " + faults.front());
            context.WriteText("data/entities/" + id + ".json", core::WriteJson(entity.simulation));
            context.WriteText("entities/" + id + ".template", core::WriteJson(entity.scene));
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

// Generates each entity again in memory for its references alone; the two trees are dropped.
void CheckReferences(const SourceTree& tree, Findings& findings) {
    // Stands outside the try below: two sources with one id end the whole check here, before any
    // reference is looked up.
    const entities::ContentIndex index = entities::ContentIndex::Read(tree);
    for (const auto& [id, file] : index.entities) {
        entities::GeneratedEntity entity;
        try {
            // Parsing is inside the try as well, so a source with a fault costs only its own
            // references and the loop goes on with the next entity.
            entity = entities::GenerateEntity(Json::Parse(ReadFile(tree.Absolute(file)), file), id);
        } catch (const BakeError&) {
            continue; // the entity's own job reports it
        }
        for (const Reference& ref : entity.references) {
            // An entity is found by its bare id. A template can also be an entity's own scene,
            // under "entities/" and the id, because the index lists those among the templates.
            const bool found = ref.kind == Reference::Kind::Entity     ? index.entities.count(ref.name) > 0
                               : ref.kind == Reference::Kind::Template ? index.templates.count(ref.name) > 0
                                                                       : index.models.count(ref.name) > 0;
            if (found) continue;
            const char* what = ref.kind == Reference::Kind::Entity     ? "entity"
                               : ref.kind == Reference::Kind::Template ? "template"
                                                                       : "model";
            // The place was recorded when the name was collected, so the finding points at the
            // value in the source that holds it.
            findings.Add(fmt::format("{}: no {} '{}'", ref.where, what, ref.name));
        }
    }
}

} // namespace

Pass EntityPass() { return Pass{"entities", 1, PlanEntities, CheckReferences}; }

} // namespace bake
