/*
 * Turns downloaded bytes into named texts in memory and keeps the raw bytes in files. Decode
 * builds a bundle that stays readable until Unload. The cache derives each file name from address
 * and version in FileOf, which Has, Read and Write share, so a change to that naming leaves
 * earlier files unfound.
 */
#include "framework/net/AssetBundle.h"

#include "core/json/JsonReader.h"
#include "framework/common/Utillities.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Nimbra::Net {

core::Ref<AssetBundle> AssetBundle::Decode(std::string_view bytes, std::string name) {
    core::JsonError error;
    const core::Json document = core::ParseJson(bytes, &error);
    if (error.Failed() || !document.IsObject()) return nullptr;
    auto bundle = core::Make<AssetBundle>();
    bundle->name_ = std::move(name);
    for (const auto& [key, value] : document.Members()) {
        // One value that is not a string rejects the whole bundle: {"a": "x", "b": 1} gives null.
        if (!value.IsString()) return nullptr;
        bundle->assets_.emplace(std::string(key), std::string(value.AsString()));
    }
    return bundle;
}

bool AssetBundle::Contains(std::string_view asset) const { return !unloaded_ && assets_.contains(asset); }

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& entry : assets_)
        names.push_back(entry.first);
    return names;
}

// The reference points into the bundle's map and is valid only until Unload or the end of the
// bundle.
const std::string& AssetBundle::Text(std::string_view asset) const {
    auto it = assets_.find(asset);
    if (unloaded_ || it == assets_.end())
        throw std::out_of_range(fmt::format("Object {} not exists in bundle {}", asset, name_));
    return it->second;
}

void AssetBundle::Unload() {
    assets_.clear();
    unloaded_ = true;
}

std::filesystem::path AssetBundleCache::FileOf(const std::string& url, int version) {
    // FNV-1a keeps file names short and free of the address's slashes and colons.
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return Common::PersistentData::Folder() / kFolderName / fmt::format("{:016x}.v{}", hash, version);
}

bool AssetBundleCache::Has(const std::string& url, int version) {
    std::error_code ec;
    // The error code overload turns a disk error into false instead of a throw.
    return std::filesystem::is_regular_file(FileOf(url, version), ec);
}

std::optional<std::string> AssetBundleCache::Read(const std::string& url, int version) {
    std::ifstream in(FileOf(url, version), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

bool AssetBundleCache::Write(const std::string& url, int version, std::string_view bytes) {
    const auto file = FileOf(url, version);
    std::error_code ec;
    // The error is not looked at here; a folder that could not be made shows when the stream below
    // fails to open.
    std::filesystem::create_directories(file.parent_path(), ec);
    const auto temporary = file.string() + ".tmp";
    {
        // The block closes the stream before the rename; until then Has and Read find the earlier
        // file or none.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::filesystem::rename(temporary, file, ec);
    return !ec;
}

} // namespace Nimbra::Net
