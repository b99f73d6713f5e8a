#pragma once
// The baked content tree, listed once: every file `<root>/<path>.<ext>` is known by
// its extension-less path and the extensions present for it. Look-ups match case
// exactly, whatever the file system does, so a path that works here works on every
// platform; a path that differs only in case is a miss, and NearMatch names the file
// that was probably meant.
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct ContentEntry {
    std::string path;      // "sound/gui/accrual"
    std::string extension; // "ogg"
    std::string filePath;  // "<root>/sound/gui/accrual.ogg"
};

class ContentIndex {
public:
    explicit ContentIndex(std::filesystem::path root);

    // Lists the tree again, for content that changed on disk.
    void Rescan();

    const std::filesystem::path& Root() const { return root_; }
    // Whether the root was a readable folder at the last scan.
    bool Exists() const { return exists_; }
    size_t FileCount() const { return fileCount_; }

    // The file for the path with the first of the extensions present, in their order.
    std::optional<ContentEntry> Find(std::string_view path, std::span<const std::string> extensions) const;
    // Whether any file has this extension-less path.
    bool Contains(std::string_view path) const;
    // A path that differs from the given one only in case, if there is one.
    std::optional<std::string> NearMatch(std::string_view path) const;
    // A folder holding files whose name differs from the given one only in case.
    std::optional<std::string> NearFolder(std::string_view folder) const;
    // Every file below the folder, at any depth, with one of the extensions; sorted by
    // path. The folder matches whole segments: "local/ru" does not reach "local/rus".
    // An empty folder means the whole tree.
    std::vector<ContentEntry> Under(std::string_view folder, std::span<const std::string> extensions) const;

private:
    ContentEntry Entry(const std::string& path, const std::string& extension) const;

    std::filesystem::path root_;
    bool exists_ = false;
    size_t fileCount_ = 0;
    // Extension-less path to the extensions present, sorted by path for folder scans.
    std::map<std::string, std::vector<std::string>, std::less<>> files_;
    // Lower-case path to a real one, for the near-match hint.
    std::unordered_map<std::string, std::string> lowered_;
};

} // namespace engine
