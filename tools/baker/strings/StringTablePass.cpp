// String tables: validated and copied as they are; the check makes sure every language
// has every table and every key that any other language has, and that every level of the
// journey has its name in each language, English always among them.
#include "baker/framework/BakeError.h"
#include "baker/framework/Files.h"
#include "baker/framework/Pass.h"
#include "baker/strings/StringTables.h"

#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <set>

namespace bake {

namespace {

constexpr const char* kJourney = "data/journey.json";
// The language the game falls back to: a key it lacks shows as a placeholder everywhere.
constexpr const char* kDefaultLanguage = "en";

using KeysByLanguage = std::map<std::string, std::map<std::string, const StringTable*>>;

// A level's window and map title its name; a name that no language has is caught by no
// comparison between languages, so each journey level is looked up in each of them.
void CheckLevelNames(const SourceTree& tree, std::set<std::string> languages, const KeysByLanguage& keys,
                     Findings& findings) {
    if (!std::filesystem::exists(tree.Absolute(kJourney))) return;
    const Json journey = Json::Parse(ReadFile(tree.Absolute(kJourney)), kJourney);
    const Json* chapters = journey.IsObject() ? journey.Find("chapters") : nullptr;
    if (!chapters || !chapters->IsArray()) return;
    languages.insert(kDefaultLanguage);
    for (const Json& chapter : chapters->Items()) {
        const Json* levels = chapter.IsObject() ? chapter.Find("levels") : nullptr;
        if (!levels || !levels->IsArray()) continue;
        for (const Json& level : levels->Items()) {
            const Json* id = level.IsObject() ? level.Find("id") : nullptr;
            // A missing or malformed id is the data check's to report.
            if (!id || !id->IsString()) continue;
            const std::string key = "level." + id->String() + ".name";
            std::string lacking;
            for (const std::string& language : languages) {
                auto defined = keys.find(language);
                if (defined != keys.end() && defined->second.count(key)) continue;
                lacking += (lacking.empty() ? "" : ", ") + language;
            }
            if (!lacking.empty())
                findings.Add(fmt::format("{}:{}: level '{}' has no name '{}' in {}", id->File(), id->Place(),
                                         id->String(), key, lacking));
        }
    }
}

void CheckLanguages(const SourceTree& tree, Findings& findings) {
    std::vector<StringTable> tables = LoadStringTables(tree);
    std::set<std::string> languages;
    // table -> key -> a language that has it
    std::map<std::string, std::map<std::string, std::string>> keys;
    std::map<std::string, std::map<std::string, const StringTable*>> byTable;
    // language -> key -> the table that defines it; a language's tables share one key space.
    KeysByLanguage definedIn;
    for (const auto& t : tables) {
        languages.insert(t.language);
        byTable[t.table][t.language] = &t;
        for (const auto& [key, value] : t.json.Members()) {
            keys[t.table].emplace(key, t.language);
            auto [first, added] = definedIn[t.language].emplace(key, &t);
            if (!added) {
                findings.Add(fmt::format("{}:{}: string '{}' is defined in {} too", t.file,
                                         LineColumn(value.Line(), value.Column()), key, first->second->file));
            }
        }
    }
    for (const auto& [table, perLanguage] : byTable) {
        for (const auto& language : languages) {
            auto it = perLanguage.find(language);
            if (it == perLanguage.end()) {
                findings.Add(fmt::format("{}/{}/strings/{}.json: missing (the table exists in {})",
                                         kStringRoot, language, table, perLanguage.begin()->first));
                continue;
            }
            const StringTable& t = *it->second;
            for (const auto& [key, owner] : keys[table]) {
                if (!t.json.Find(key)) {
                    findings.Add(fmt::format("{}:{}: string '{}' is missing (present in {})", t.file,
                                             LineColumn(t.json.Line(), t.json.Column()), key, owner));
                }
            }
        }
    }
    CheckLevelNames(tree, languages, definedIn, findings);
}

std::vector<Job> PlanTables(const SourceTree& tree) {
    std::vector<Job> jobs;
    for (const auto& file : tree.Under(kStringRoot, ".json")) {
        Job job;
        job.key = "strings:" + file;
        job.inputs.push_back(tree.Absolute(file));
        job.bake = [file](JobContext& context) {
            std::string text = context.ReadSource(file);
            ReadStringTable(text, file);
            context.WriteText(file, text);
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

} // namespace

Pass StringTablePass() { return Pass{"strings", 1, PlanTables, CheckLanguages}; }

} // namespace bake
