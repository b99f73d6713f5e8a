#pragma once
// One baked file as read from disk. A plain value, so it can be read on the loading
// thread and handed to the main thread by copy, where the loader turns it into an asset.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AssetFile {
    // The extension-less content path asked for: "sound/gui/accrual".
    std::string path;
    // The extension of the file found, without the dot: "ogg".
    std::string extension;
    // Where the file lies on disk, for error messages.
    std::string filePath;
    std::vector<uint8_t> bytes;
    // What a loader's preparation step made of the bytes (decoded pixels or frames),
    // for its main-thread step to finish; empty when the loader has none.
    std::any prepared;

    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

} // namespace engine
