#pragma once
// Runs the passes over a content folder: plans their jobs, runs the cross-file checks,
// bakes the jobs whose inputs changed on a pool of threads, removes the outputs of
// vanished jobs and records what it did in the manifest beside the outputs.
#include "baker/framework/Pass.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace bake {

// Bumped when the framework's own handling of outputs changes.
constexpr int kBakerVersion = 1;

struct BakeOptions {
    std::filesystem::path source;
    std::filesystem::path out;
    // Validate every source and run the checks, writing nothing.
    bool checkOnly = false;
    // 0 takes the machine's hardware threads.
    int threads = 0;
};

struct BakeResult {
    // Jobs baked, or in check mode jobs checked.
    int baked = 0;
    int unchanged = 0;
    int removed = 0;
    std::vector<std::string> bakedKeys;
    // Every fault as "file:place: message", in a stable order.
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }
};

BakeResult Bake(const BakeOptions& options, std::span<const Pass> passes);

} // namespace bake
