#pragma once
// A text or binary file taken as it is: tables, levels, configuration and strings,
// which their own readers parse.
#include "core/Ref.h"
#include "engine/assets/Asset.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

struct AssetFile;

class TextAsset : public Asset {
public:
    explicit TextAsset(std::vector<uint8_t> bytes)
        : bytes_(std::move(bytes)) {}

    // Takes the bytes out of the file.
    static core::Ref<TextAsset> FromFile(AssetFile& file);

    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace engine
