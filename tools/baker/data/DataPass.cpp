// Configuration assets, game data, the views' default settings and the result screens' sample
// rewards (content/config, content/data, content/componentsConfig, content/TestRewards): JSON
// read by the game as it is. The bake checks that each file parses,
// naming the place of a fault, and copies it.
#include "baker/framework/Json.h"
#include "baker/framework/Pass.h"

namespace bake {

namespace {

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

Pass DataPass() { return Pass{"data", 1, PlanData, nullptr}; }

} // namespace bake
