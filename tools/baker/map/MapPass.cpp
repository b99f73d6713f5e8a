// The journey map and the mission previews, made from the journey: the map scope with an
// icon and a route for every level of the first chapter (see MapScopeBuilder), and a
// preview for every journey level without a hand-made one (see LevelPreviews). The check
// refuses a first-chapter level whose icon would lie off the chart or that has no route
// from the level before; a level whose preview cannot be made fails its job.
#include "baker/entities/ContentIndex.h"
#include "baker/framework/Files.h"
#include "baker/framework/Json.h"
#include "baker/framework/Pass.h"
#include "baker/map/LevelPreviews.h"
#include "baker/map/MapChart.h"
#include "baker/map/MapScopeBuilder.h"
#include "baker/scenes/TemplateCheck.h"

#include <filesystem>
#include <memory>

namespace bake {

namespace {

constexpr const char* kJourney = "data/journey.json";

Job ScopeJob(const SourceTree& tree) {
    Job job;
    job.key = "map:scope";
    for (const char* file : {map::kScopeSource, map::kIconSource, kJourney})
        job.inputs.push_back(tree.Absolute(file));
    job.bake = [](JobContext& context) {
        const std::string scope = context.ReadSource(map::kScopeSource);
        const std::string icon = context.ReadSource(map::kIconSource);
        scenes::CheckTemplate(Json::Parse(scope, map::kScopeSource));
        scenes::CheckTemplate(Json::Parse(icon, map::kIconSource));
        const Json journey = Json::Parse(context.ReadSource(kJourney), kJourney);
        const std::string built = map::BuildMapScope(scope, icon, map::PlaceIcons(journey));
        if (!context.CheckOnly()) context.WriteText(map::kScopeOutput, built);
    };
    return job;
}

std::vector<Job> PlanMap(const SourceTree& tree) {
    std::vector<Job> jobs;
    if (!std::filesystem::exists(tree.Absolute(kJourney))) return jobs;
    if (std::filesystem::exists(tree.Absolute(map::kScopeSource))) jobs.push_back(ScopeJob(tree));

    const Json journey = Json::Parse(ReadFile(tree.Absolute(kJourney)), kJourney);
    const auto index = std::make_shared<const entities::ContentIndex>(entities::ContentIndex::Read(tree));
    const Json* chapters = journey.IsObject() ? journey.Find("chapters") : nullptr;
    if (!chapters || !chapters->IsArray()) return jobs;
    for (const Json& chapter : chapters->Items()) {
        const Json* levels = chapter.IsObject() ? chapter.Find("levels") : nullptr;
        if (!levels || !levels->IsArray()) continue;
        for (const Json& entry : levels->Items()) {
            const Json* id = entry.IsObject() ? entry.Find("id") : nullptr;
            if (!id || !id->IsString()) continue;
            const std::string level = id->String();
            const std::string source = std::string(entities::kLevelFolder) + "/" + level + ".json";
            // A level without its file is the data check's to report.
            if (std::filesystem::exists(tree.Absolute(map::HandMadePreview(level))) ||
                !std::filesystem::exists(tree.Absolute(source)))
                continue;
            Job job;
            job.key = "map:preview:" + level;
            job.inputs = {tree.Absolute(source), tree.Absolute(kJourney)};
            job.bake = [level, source, index](JobContext& context) {
                const std::string preview =
                    map::MakePreview(level, Json::Parse(context.ReadSource(source), source), *index);
                if (!context.CheckOnly()) context.WriteText(map::PreviewOutput(level), preview);
            };
            jobs.push_back(std::move(job));
        }
    }
    return jobs;
}

void CheckMap(const SourceTree& tree, Findings& findings) {
    if (!std::filesystem::exists(tree.Absolute(kJourney))) return;
    const Json journey = Json::Parse(ReadFile(tree.Absolute(kJourney)), kJourney);
    for (std::string& fault : map::CheckPlaces(map::PlaceIcons(journey)))
        findings.Add(std::move(fault));
}

} // namespace

Pass MapPass() { return Pass{"map", 1, PlanMap, CheckMap}; }

} // namespace bake
