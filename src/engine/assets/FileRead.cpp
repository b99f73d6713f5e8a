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
