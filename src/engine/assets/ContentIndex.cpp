/*
 * Lists the content folder once and answers look-ups from memory. Rescan fills two maps: files_,
 * sorted by path, serves Find, Contains and Under, and lowered_ serves the hints for paths typed
 * in the wrong case. The constructor scans at once, and later changes on disk stay unseen until
 * the next Rescan. Entry turns a path and extension back into a place on disk.
 */
#include "engine/assets/ContentIndex.h"

#include <algorithm>

namespace engine {
namespace {

// Changes ASCII letters only and keeps the byte count, which NearFolder relies on when it cuts a
// real path by the length of the asked prefix.
std::string Lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// Baker stamps and editor leftovers start with a dot; they are not content.
bool Hidden(const std::filesystem::path& relative) {
    for (const auto& part : relative)
        if (!part.empty() && part.native()[0] == '.') return true;
    return false;
}

// "local/ru" and "local/ru/" both give "local/ru/"; the whole tree gives "".
std::string FolderPrefix(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/')
        folder.remove_suffix(1);
    return folder.empty() ? std::string() : std::string(folder) + "/";
}

bool Wanted(const std::string& extension, std::span<const std::string> extensions) {
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

} // namespace

ContentIndex::ContentIndex(std::filesystem::path root)
    : root_(std::move(root)) {
    Rescan();
}

void ContentIndex::Rescan() {
    files_.clear();
    lowered_.clear();
    fileCount_ = 0;
    // The error-code overloads are used so that an unreadable folder ends the scan instead of
    // throwing.
    std::error_code error;
    exists_ = std::filesystem::is_directory(root_, error);
    // A missing root leaves an empty index, so every look-up misses.
    if (!exists_) return;
    const auto options = std::filesystem::directory_options::follow_directory_symlink |
                         std::filesystem::directory_options::skip_permission_denied;
    for (auto it = std::filesystem::recursive_directory_iterator(root_, options, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::filesystem::path relative = it->path().lexically_relative(root_);
        if (Hidden(relative)) continue;
        std::string name = relative.generic_string();
        size_t slash = name.rfind('/');
        size_t dot = name.rfind('.');
        std::string extension;
        // The dot counts only inside the last segment: "a.b/readme" has no extension, while
        // "ui/main.atlas.json" splits into "ui/main.atlas" and "json".
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) {
            extension = name.substr(dot + 1);
            name.resize(dot);
        }
        files_[name].push_back(std::move(extension));
        // The first path listed stays when several share a lower-case form.
        lowered_.emplace(Lowered(name), name);
        ++fileCount_;
    }
    // The listing order of a folder is the file system's; make the extension order stable.
    for (auto& [path, extensions] : files_)
        std::sort(extensions.begin(), extensions.end());
}

ContentEntry ContentIndex::Entry(const std::string& path, const std::string& extension) const {
    std::string file = path;
    if (!extension.empty()) file += "." + extension;
    return {path, extension, (root_ / file).string()};
}

std::optional<ContentEntry> ContentIndex::Find(std::string_view path,
                                               std::span<const std::string> extensions) const {
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    // The caller's order decides: asked for "png" then "jpg", a path that has both gives the png.
    for (const std::string& wanted : extensions)
        if (Wanted(wanted, it->second)) return Entry(it->first, wanted);
    return std::nullopt;
}

bool ContentIndex::Contains(std::string_view path) const { return files_.find(path) != files_.end(); }

std::optional<std::string> ContentIndex::NearMatch(std::string_view path) const {
    auto it = lowered_.find(Lowered(path));
    // An equal path means the file is there under another extension, so case is not the problem.
    if (it == lowered_.end() || it->second == path) return std::nullopt;
    return it->second;
}

std::optional<std::string> ContentIndex::NearFolder(std::string_view folder) const {
    std::string prefix = FolderPrefix(folder);
    if (prefix.empty()) return std::nullopt;
    std::string lowered = Lowered(prefix);
    // Walks every path, since lowered_ has no order to search by prefix.
    for (const auto& [lower, path] : lowered_) {
        if (lower.compare(0, lowered.size(), lowered) != 0) continue;
        // For "Local/RU" the prefix is 9 bytes long, so "local/ru/menu" is cut to its first 8,
        // "local/ru".
        std::string real = path.substr(0, prefix.size() - 1);
        if (real + "/" != prefix) return real;
    }
    return std::nullopt;
}

std::vector<ContentEntry> ContentIndex::Under(std::string_view folder,
                                              std::span<const std::string> extensions) const {
    std::string prefix = FolderPrefix(folder);
    std::vector<ContentEntry> found;
    // Paths sharing a prefix lie side by side in the sorted map, so the scan starts at the first
    // and stops at the first that differs.
    for (auto it = files_.lower_bound(prefix); it != files_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        for (const std::string& wanted : extensions) {
            if (!Wanted(wanted, it->second)) continue;
            found.push_back(Entry(it->first, wanted));
            // One entry for each path, even when several wanted extensions are present.
            break;
        }
    }
    return found;
}

} // namespace engine
