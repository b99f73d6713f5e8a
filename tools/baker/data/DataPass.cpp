// Configuration assets, game data, the views' default settings and the result screens' sample
// rewards (content/config, content/data, content/componentsConfig, content/TestRewards): JSON
// read by the game as it is. The bake checks that each file parses, naming the place of a
// fault, and copies it; the check finds the scene templates the configuration names, and
// refuses a level listed twice in the journey, a journey or test level without its level
// file, an item id held by two items and an equipment entity condition that can never be
// chosen.
#include "baker/data/EquipmentEntitiesCheck.h"
#include "baker/entities/ContentIndex.h"
#include "baker/framework/Files.h"
#include "baker/framework/Json.h"
#include "baker/framework/Pass.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <map>

namespace bake {

namespace {

// The members of configuration assets that name a scene template by its path.
constexpr std::string_view kModelKeys[] = {"thumbsModel", "cardModel", "infoModel"};

void FindModels(const Json& value, const std::vector<std::string>& templates, Findings& findings) {
    if (value.IsArray()) {
        for (const Json& item : value.Items())
            FindModels(item, templates, findings);
        return;
    }
    if (!value.IsObject()) return;
    for (const auto& [key, member] : value.Members()) {
        const bool names =
            std::find(std::begin(kModelKeys), std::end(kModelKeys), key) != std::end(kModelKeys);
        if (names && member.IsString() && !member.String().empty()) {
            const std::string path = "templates/" + member.String() + ".json";
            if (!std::binary_search(templates.begin(), templates.end(), path))
                findings.Add(
                    fmt::format("{}:{}: no scene template '{}'", member.File(), member.Place(), path));
        } else {
            FindModels(member, templates, findings);
        }
    }
}

// Reports each value of `id` that an earlier one already had, with both places.
void FindRepeats(const std::vector<const Json*>& ids, const std::string& what, Findings& findings) {
    std::map<std::string, const Json*> first;
    for (const Json* id : ids) {
        const std::string key = id->IsNumber() ? fmt::format("{}", id->Number()) : id->String();
        auto [it, fresh] = first.emplace(key, id);
        if (!fresh)
            findings.Add(fmt::format("{}:{}: {} '{}' is listed twice (first at {})", id->File(), id->Place(),
                                     what, key, it->second->Place()));
    }
}

// The members `key` of the objects in the array `array` of `object`, where present.
void CollectIds(const Json& object, std::string_view array, std::string_view key,
                std::vector<const Json*>& ids) {
    const Json* items = object.IsObject() ? object.Find(array) : nullptr;
    if (!items || !items->IsArray()) return;
    for (const Json& item : items->Items())
        if (const Json* id = item.IsObject() ? item.Find(key) : nullptr) ids.push_back(id);
}

// Reports each level id that has no level source: the game would take the player's fuel
// and then find no level to fly.
void FindLevelFiles(const std::vector<const Json*>& ids, const SourceTree& tree, Findings& findings) {
    const std::vector<std::string> sources = tree.Under(entities::kLevelFolder, ".json");
    for (const Json* id : ids) {
        if (!id->IsString()) {
            findings.Add(fmt::format("{}:{}: a level id is a string, not {}", id->File(), id->Place(),
                                     KindName(id->GetKind())));
            continue;
        }
        const std::string file = std::string(entities::kLevelFolder) + "/" + id->String() + ".json";
        if (!std::binary_search(sources.begin(), sources.end(), file))
            findings.Add(fmt::format("{}:{}: no level file '{}' for level '{}'", id->File(), id->Place(),
                                     file, id->String()));
    }
}

// A level in the journey twice would be one button shown twice with one progress; an
// item id held by two items makes the game refuse its item table at start-up. Every
// level the journey lists, and every level a levels test swaps in or out, needs its file.
void CheckUnique(const SourceTree& tree, Findings& findings) {
    if (std::filesystem::exists(tree.Absolute("data/journey.json"))) {
        const Json journey = Json::Parse(ReadFile(tree.Absolute("data/journey.json")), "data/journey.json");
        std::vector<const Json*> levels;
        if (const Json* chapters = journey.IsObject() ? journey.Find("chapters") : nullptr;
            chapters && chapters->IsArray())
            for (const Json& chapter : chapters->Items())
                CollectIds(chapter, "levels", "id", levels);
        FindRepeats(levels, "level", findings);
        FindLevelFiles(levels, tree, findings);
    }
    const std::string tests = "config/TestsCollection.json";
    if (std::filesystem::exists(tree.Absolute(tests))) {
        const Json config = Json::Parse(ReadFile(tree.Absolute(tests)), tests);
        std::vector<const Json*> levels;
        if (const Json* list = config.IsObject() ? config.Find("tests") : nullptr; list && list->IsArray())
            for (const Json& test : list->Items()) {
                CollectIds(test, "levels", "original", levels);
                CollectIds(test, "levels", "test", levels);
            }
        FindLevelFiles(levels, tree, findings);
    }
    const std::string items = "config/ItemsPrefabsConfig.json";
    if (std::filesystem::exists(tree.Absolute(items))) {
        const Json config = Json::Parse(ReadFile(tree.Absolute(items)), items);
        std::vector<const Json*> ids;
        for (const char* table : {"resources", "equipment", "boosters", "other"})
            CollectIds(config, table, "id", ids);
        FindRepeats(ids, "item id", findings);
        CheckEquipmentEntities(config, findings);
    }
}

void CheckData(const SourceTree& tree, Findings& findings) {
    const std::vector<std::string> templates = tree.Under("templates", ".json");
    for (const auto& file : tree.Under("config", ".json"))
        FindModels(Json::Parse(ReadFile(tree.Absolute(file)), file), templates, findings);
    CheckUnique(tree, findings);
}

constexpr const char* kDataFolders[] = {"config", "data", "componentsConfig", "TestRewards"};

std::vector<Job> PlanData(const SourceTree& tree) {
    std::vector<Job> jobs;
    for (const char* folder : kDataFolders) {
        for (const auto& file : tree.Under(folder, ".json")) {
            Job job;
            job.key = "data:" + file;
            job.inputs.push_back(tree.Absolute(file));
            job.bake = [file](JobContext& context) {
                std::string text = context.ReadSource(file);
                Json::Parse(text, file);
                context.WriteText(file, text);
            };
            jobs.push_back(std::move(job));
        }
    }
    return jobs;
}

} // namespace

Pass DataPass() { return Pass{"data", 1, PlanData, CheckData}; }

} // namespace bake
