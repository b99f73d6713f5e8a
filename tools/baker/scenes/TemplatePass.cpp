// Scene templates: those below templates/ (shots, pickups, effects) keep their path,
// the level scenes below scenes/ go to scenes/<name>; each is checked and copied as
// a .template. The check across files resolves the meshes and templates they name, and
// the ones the entities' generated templates name too.
#include "baker/entities/ContentIndex.h"
#include "baker/framework/BakeError.h"
#include "baker/framework/Files.h"
#include "baker/framework/Json.h"
#include "baker/framework/Pass.h"
#include "baker/scenes/TemplateCheck.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

namespace bake {

namespace {

// The trailing slash keeps the prefix test in PlanTemplates to files inside this folder, not to
// names that merely start alike.
constexpr const char* kMapFolder = "templates/RenderScopes/Map/";

// Drops the first prefix characters and the five of ".json". With a prefix of 10,
// "templates/shots/a.json" becomes "shots/a". The path must hold at least prefix + 5 characters,
// or the unsigned length wraps; both callers get theirs from a search for ".json" below the folder
// they measure.
std::string WithoutJson(const std::string& file, size_t prefix) {
    return file.substr(prefix, file.size() - prefix - 5);
}

std::vector<Job> PlanTemplates(const SourceTree& tree) {
    std::vector<Job> jobs;
    auto add = [&](const std::string& file, const std::string& out) {
        Job job;
        job.key = "template:" + file;
        job.inputs.push_back(tree.Absolute(file));
        // Both paths are captured by value, since the job runs after this function's locals are
        // gone.
        job.bake = [file, out](JobContext& context) {
            const std::string text = context.ReadSource(file);
            // Called for its throw alone: a faulty template stops the job before anything is
            // written. The references it returns are dropped here and gathered again in
            // CheckTemplateReferences.
            scenes::CheckTemplate(Json::Parse(text, file));
            context.WriteText(out, text);
        };
        jobs.push_back(std::move(job));
    };
    // The extra one takes in the slash after the folder, so output names do not start with it.
    const size_t templates = std::string(entities::kTemplateFolder).size() + 1;
    for (const auto& file : tree.Under(entities::kTemplateFolder, ".json")) {
        // The map's scope is built from its parts and the journey by the map pass.
        if (file.rfind(kMapFolder, 0) == 0) continue;
        add(file, WithoutJson(file, templates) + ".template");
    }
    const size_t scenes = std::string(entities::kSceneFolder).size() + 1;
    // The folder is cut off and "scenes/" put in front, so level scenes have an output folder of
    // their own, while templates go out under their bare path.
    for (const auto& file : tree.Under(entities::kSceneFolder, ".json"))
        add(file, "scenes/" + WithoutJson(file, scenes) + ".template");
    return jobs;
}

// Parses the templates and scenes a second time, now to look up what they name. Each missing
// target becomes a finding and the walk goes on, so one run lists them all.
void CheckTemplateReferences(const SourceTree& tree, Findings& findings) {
    const entities::ContentIndex index = entities::ContentIndex::Read(tree);
    const std::vector<std::string> materialFiles = tree.Under("materials", ".json");
    // Holds whole paths such as "materials/x.json", which is why the lookup below puts folder and
    // extension back around the name.
    const std::set<std::string> materials(materialFiles.begin(), materialFiles.end());
    auto check = [&](const std::string& file) {
        std::vector<scenes::TemplateReference> refs;
        try {
            refs = scenes::CheckTemplate(Json::Parse(ReadFile(tree.Absolute(file)), file));
        } catch (const BakeError&) {
            return; // the template's own job reports it
        }
        for (const auto& ref : refs) {
            // The order matters: a terrain chunk is a kind of mesh, so terrain is tested before
            // model, and a reference with no flag set is a template. A sound's name is already a
            // path from the root of the tree, while a terrain "coast" matches a file ending in
            // "/coast.json" below terrain. The message further down picks its noun in the same
            // order, so keep the two in step.
            const bool found = ref.material  ? materials.count("materials/" + ref.name + ".json") > 0
                               : ref.sound   ? std::filesystem::exists(tree.Absolute(ref.name + ".json"))
                               : ref.terrain ? !tree.Under("terrain", "/" + ref.name + ".json").empty()
                               : ref.model   ? index.models.count(ref.name) > 0
                                             : index.templates.count(ref.name) > 0;
            if (!found)
                findings.Add(fmt::format("{}: no {} '{}'", ref.where,
                                         ref.material  ? "material"
                                         : ref.sound   ? "sound"
                                         : ref.terrain ? "terrain"
                                         : ref.model   ? "model"
                                                       : "template",
                                         ref.name));
        }
    };
    // The index may hold templates from other folders. Those count as targets, but only files
    // below the template folder are parsed here.
    for (const auto& [name, file] : index.templates)
        if (file.rfind(entities::kTemplateFolder, 0) == 0) check(file);
    for (const auto& [name, file] : index.scenes)
        check(file);

    // The effect library hands templates out by component type.
    const std::string library = "data/EffectsPrefabsLibrary.json";
    // The library is optional; without it there is nothing to check.
    if (!tree.Under("data", "EffectsPrefabsLibrary.json").empty()) {
        try {
            const Json effects = Json::Parse(ReadFile(tree.Absolute(library)), library);
            // The list is either under an "effects" key or the root itself.
            for (const Json& effect :
                 effects.Find("effects") ? effects.Find("effects")->Items() : effects.Items()) {
                const Json* prefab = effect.Find("prefab");
                if (!prefab) effect.Fail("an effect names its \"prefab\"");
                if (!index.templates.count(prefab->String()))
                    findings.Add(
                        fmt::format("{}:{}: no template '{}'", library, prefab->Place(), prefab->String()));
            }
        } catch (const BakeError& e) {
            // A malformed entry ends the walk through the library at that point, unlike an unknown
            // template, which is noted before moving on to the next effect.
            findings.Add(e.what());
        }
    }
}

} // namespace

Pass TemplatePass() { return Pass{"templates", 1, PlanTemplates, CheckTemplateReferences}; }

} // namespace bake
