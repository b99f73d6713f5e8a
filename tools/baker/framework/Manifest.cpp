/*
 * Keeps the record of the last bake as a line-based text file and answers lookups from memory.
 * Save writes a header line, then for each job its key, stamp, inputs and outputs; Load reads the
 * same lines back, so the two must change together, along with the header text when older files
 * should no longer be read. A fault found while loading yields an empty manifest rather than a
 * partial one.
 */
#include "baker/framework/Manifest.h"

#include "baker/framework/Files.h"

#include <charconv>
#include <fmt/format.h>
#include <sstream>

namespace bake {

namespace {

constexpr const char* kHeader = "tarvok-bake manifest 1";

// The whole text must be the number: "12x" or an empty word fails.
template <class T>
bool ReadNumber(std::string_view text, T& value, int base = 10) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

// Splits "a b rest of line" into two words and the rest.
bool Words(std::string_view line, std::string_view& a, std::string_view& b, std::string_view& c,
           std::string_view& rest) {
    // Each cut takes one word and drops it from line with its space; what is left after three cuts
    // is the path, which may itself hold spaces.
    auto cut = [&line](std::string_view& word) {
        auto space = line.find(' ');
        if (space == std::string_view::npos) return false;
        word = line.substr(0, space);
        line.remove_prefix(space + 1);
        return true;
    };
    if (!cut(a) || !cut(b) || !cut(c)) return false;
    rest = line;
    return true;
}

} // namespace

Manifest Manifest::Load(const std::filesystem::path& file) {
    Manifest manifest;
    std::string text;
    try {
        text = ReadFile(file);
    } catch (...) {
        return manifest;
    }
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return manifest;
    // Stays valid while jobs are added, since std::map never moves its nodes.
    ManifestEntry* entry = nullptr;
    while (std::getline(in, line)) {
        std::string_view view = line;
        if (view.starts_with("job ")) {
            entry = &manifest.entries_[std::string(view.substr(4))];
        } else if (!entry) {
            return Manifest();
        } else if (view.starts_with("stamp ")) {
            entry->stamp = view.substr(6);
        } else if (view.starts_with("out ")) {
            entry->outputs.emplace_back(view.substr(4));
        } else if (view.starts_with("in ")) {
            std::string_view hash, size, time, path;
            InputPrint print;
            if (!Words(view.substr(3), hash, size, time, path) || !ReadNumber(hash, print.hash, 16) ||
                !ReadNumber(size, print.size) || !ReadNumber(time, print.time)) {
                return Manifest();
            }
            print.path = path;
            entry->inputs.push_back(std::move(print));
        }
    }
    return manifest;
}

void Manifest::Save(const std::filesystem::path& file) const {
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [key, entry] : entries_) {
        text += fmt::format("job {}\nstamp {}\n", key, entry.stamp);
        for (const auto& input : entry.inputs) {
            // The hash is written in base 16, which Load must match.
            text += fmt::format("in {:016x} {} {} {}\n", input.hash, input.size, input.time, input.path);
        }
        for (const auto& output : entry.outputs)
            text += fmt::format("out {}\n", output);
    }
    WriteFile(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

const ManifestEntry* Manifest::Find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

const InputPrint* Manifest::Known(const std::string& path, uint64_t size, int64_t time) const {
    for (const auto& [key, entry] : entries_) {
        for (const auto& input : entry.inputs) {
            // The first stored print of this path, in job key order, decides; if its size or time
            // differs, the file counts as unknown.
            if (input.path == path) return input.size == size && input.time == time ? &input : nullptr;
        }
    }
    return nullptr;
}

} // namespace bake
