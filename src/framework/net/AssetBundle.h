#pragma once
// A downloaded group of named text assets. Its file is one JSON object from asset
// name to text; anything else does not decode. Bundles are kept on disk by address
// and version, so a second run loads a known version without downloading it.
#include "core/Ref.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbra::Net {

class AssetBundle : public core::Object {
public:
    // Null when the bytes are not such an object.
    static core::Ref<AssetBundle> Decode(std::string_view bytes, std::string name);

    const std::string& Name() const { return name_; }
    bool Contains(std::string_view asset) const;
    std::vector<std::string> AssetNames() const;
    // The asset's text; throws when the bundle has none of that name or was unloaded.
    const std::string& Text(std::string_view asset) const;
    // Drops the assets; later reads throw.
    void Unload();
    bool Unloaded() const { return unloaded_; }

private:
    std::string name_;
    std::map<std::string, std::string, std::less<>> assets_;
    bool unloaded_ = false;
};

// The versioned file cache of downloaded bundles, in the data folder.
class AssetBundleCache {
public:
    static constexpr const char* kFolderName = "bundles";
    static bool Has(const std::string& url, int version);
    static std::optional<std::string> Read(const std::string& url, int version);
    // False when the disk refuses; the download still delivers.
    static bool Write(const std::string& url, int version, std::string_view bytes);
    static std::filesystem::path FileOf(const std::string& url, int version);
};

} // namespace Nimbra::Net
