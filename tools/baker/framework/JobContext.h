#pragma once
// What a job sees while it bakes: the source root, its check-only flag, and a place to
// put outputs. Outputs are held until the job succeeds, so a failed job leaves the
// previous outputs as they were.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

class JobContext {
public:
    JobContext(std::filesystem::path source, bool checkOnly)
        : source_(std::move(source))
        , checkOnly_(checkOnly) {}

    const std::filesystem::path& Source() const { return source_; }
    // In check mode a job validates its sources and may return before the costly work.
    bool CheckOnly() const { return checkOnly_; }

    // Reads a file relative to the source root; the name in messages stays relative.
    std::string ReadSource(std::string_view relative) const;

    // Relative to the output root, with forward slashes ("ui/atlas/main/atlas.png").
    void Write(std::string relative, std::vector<uint8_t> bytes);
    void WriteText(std::string relative, std::string_view text);

    struct Output {
        std::string path;
        std::vector<uint8_t> bytes;
    };
    std::vector<Output>& Outputs() { return outputs_; }

private:
    std::filesystem::path source_;
    bool checkOnly_;
    std::vector<Output> outputs_;
};

} // namespace bake
