#pragma once
// One kind of content. A pass looks at the source tree and plans jobs; each job names
// every file its result depends on and bakes those into outputs. The baker runs only
// the jobs whose inputs changed, in parallel, and removes the outputs of jobs that
// no longer exist.
#include "baker/framework/JobContext.h"
#include "baker/framework/SourceTree.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

struct Job {
    // Unique across all passes, such as "atlas:main"; the manifest is keyed by it.
    std::string key;
    // Every file the outputs depend on, sources and outside files (fonts, sound font) alike.
    std::vector<std::filesystem::path> inputs;
    // Reads the inputs and writes through the context; throws BakeError on bad content.
    std::function<void(JobContext&)> bake;
};

class Findings;

struct Pass {
    std::string name;
    // Raise it when the pass's output changes for the same input, so everything rebakes.
    int version = 1;
    // Finds the jobs in the source tree; throws BakeError for a misplaced file.
    std::function<std::vector<Job>(const SourceTree&)> plan;
    // Optional checks across files (keys shared by languages, references between files).
    std::function<void(const SourceTree&, Findings&)> check;
};

// The faults found by cross-file checks; each is a full "file:place: message" line.
class Findings {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

} // namespace bake
