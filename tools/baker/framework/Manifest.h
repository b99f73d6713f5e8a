#pragma once
// What the last bake made: for each job, the stamp of the pass that baked it, the
// fingerprint of every input and the outputs it wrote. A job whose stamp and inputs
// match and whose outputs are all present is not baked again.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

struct InputPrint {
    std::string path;
    uint64_t hash = 0;
    // Size and modification time let an unchanged file skip hashing.
    uint64_t size = 0;
    int64_t time = 0;
    bool operator==(const InputPrint& other) const { return path == other.path && hash == other.hash; }
};

struct ManifestEntry {
    std::string stamp;
    std::vector<InputPrint> inputs;
    std::vector<std::string> outputs;
};

class Manifest {
public:
    // A missing or unreadable manifest is empty: everything bakes.
    static Manifest Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    std::map<std::string, ManifestEntry>& Entries() { return entries_; }
    const ManifestEntry* Find(const std::string& key) const;
    // The stored print of a file whose size and time are unchanged, if any.
    const InputPrint* Known(const std::string& path, uint64_t size, int64_t time) const;

private:
    std::map<std::string, ManifestEntry> entries_;
};

} // namespace bake
