#pragma once
// The content folder, listed once per bake: every file by its path relative to the
// root, with forward slashes, in sorted order.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

class SourceTree {
public:
    explicit SourceTree(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    const std::vector<std::string>& Files() const { return files_; }
    // Files under the folder (relative, "" for all) whose name ends with the suffix.
    std::vector<std::string> Under(std::string_view folder, std::string_view suffix) const;
    // The immediate subfolders of a folder, by name.
    std::vector<std::string> Folders(std::string_view folder) const;
    std::filesystem::path Absolute(std::string_view relative) const { return root_ / relative; }

private:
    std::filesystem::path root_;
    std::vector<std::string> files_;
};

} // namespace bake
