// Configuration assets, game data, the views' default settings and the result screens' sample
// rewards (content/config, content/data, content/componentsConfig, content/TestRewards): JSON
// read by the game as it is. The bake checks that each file parses, naming the place of a
// fault, and copies it; the check finds the scene templates the configuration names.
#include "baker/framework/Files.h"
#include "baker/framework/Json.h"
#include "baker/framework/Pass.h"

#include <algorithm>
#include <fmt/format.h>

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

void CheckModels(const SourceTree& tree, Findings& findings) {
    const std::vector<std::string> templates = tree.Under("templates", ".json");
    for (const auto& file : tree.Under("config", ".json"))
        FindModels(Json::Parse(ReadFile(tree.Absolute(file)), file), templates, findings);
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

Pass DataPass() { return Pass{"data", 1, PlanData, CheckModels}; }

} // namespace bake
