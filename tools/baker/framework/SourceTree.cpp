/*
 * Walks the content folder once, in the constructor, and answers later queries from the sorted
 * list of relative paths, without touching the disk again.
 */
#include "baker/framework/SourceTree.h"

#include "baker/framework/BakeError.h"

#include <algorithm>
#include <set>

namespace bake {

SourceTree::SourceTree(std::filesystem::path root)
    : root_(std::move(root)) {
    std::error_code error;
    // The error-code form returns false for a missing path, so that and a plain file both end in
    // the same BakeError.
    if (!std::filesystem::is_directory(root_, error)) throw BakeError(root_.string(), "", "is not a folder");
    for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        if (!it->is_regular_file()) continue;
        std::string name = it->path().filename().string();
        // Editors' backup and swap files are not content.
        if (name.starts_with(".") || name.ends_with("~")) continue;
        files_.push_back(std::filesystem::relative(it->path(), root_).generic_string());
    }
    // Directory iteration has no set order; sorting makes the list repeatable, and Under keeps
    // that order.
    std::sort(files_.begin(), files_.end());
}

std::vector<std::string> SourceTree::Under(std::string_view folder, std::string_view suffix) const {
    // The slash keeps "maps" from matching "maps2/a.json".
    std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    std::vector<std::string> found;
    for (const auto& file : files_) {
        if (file.starts_with(prefix) && file.ends_with(suffix)) found.push_back(file);
    }
    return found;
}

std::vector<std::string> SourceTree::Folders(std::string_view folder) const {
    std::string prefix = std::string(folder) + "/";
    std::set<std::string> names;
    for (const auto& file : files_) {
        if (!file.starts_with(prefix)) continue;
        auto rest = std::string_view(file).substr(prefix.size());
        auto slash = rest.find('/');
        // "a/b/c.json" asked for under "a" gives "b"; a file directly in the folder has no further
        // slash and adds nothing.
        if (slash != std::string_view::npos) names.emplace(rest.substr(0, slash));
    }
    return {names.begin(), names.end()};
}

} // namespace bake
