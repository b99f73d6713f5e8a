#include "engine/assets/FileRead.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

bool ReadWholeFile(const std::string& filePath, std::vector<uint8_t>& bytes, std::string& error) {
    bytes.clear();
    std::FILE* file = std::fopen(filePath.c_str(), "rb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    // One buffer of the file's own size: grown chunk by chunk, a 1.8 MB music track
    // would sit in 2 MiB for as long as it plays, and in 3 MiB while it was read.
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0) bytes.reserve(static_cast<size_t>(size));
        std::rewind(file);
    }
    uint8_t chunk[1 << 16];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    bool failed = std::ferror(file) != 0;
    if (failed) error = std::strerror(errno);
    std::fclose(file);
    return !failed;
}

} // namespace engine
