// String tables: validated and copied as they are; the check makes sure every language
// has every table and every key that any other language has.
#include "baker/framework/BakeError.h"
#include "baker/framework/Pass.h"
#include "baker/strings/StringTables.h"

#include <fmt/format.h>
#include <map>
#include <set>

namespace bake {

namespace {

void CheckLanguages(const SourceTree& tree, Findings& findings) {
    std::vector<StringTable> tables = LoadStringTables(tree);
    std::set<std::string> languages;
    // table -> key -> a language that has it
    std::map<std::string, std::map<std::string, std::string>> keys;
    std::map<std::string, std::map<std::string, const StringTable*>> byTable;
    // language -> key -> the table that defines it; a language's tables share one key space.
    std::map<std::string, std::map<std::string, const StringTable*>> definedIn;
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
