/*
 * Moves whole files between disk and memory and hashes their content, turning failures into
 * BakeErrors that name the path.
 */
#include "baker/framework/Files.h"

#include "baker/framework/BakeError.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace bake {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BakeError(path.string(), "", "cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::error_code error;
    // An error here is not examined, since a missing folder makes the write below fail anyway.
    std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        // The inner block closes the stream, flushing its buffer, before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) throw BakeError(path.string(), "", "cannot be written");
    }
    std::filesystem::rename(temporary, path, error);
    if (error) throw BakeError(path.string(), "", "cannot be written: " + error.message());
}

// Unsigned overflow wraps, as the hash expects. Empty input returns the seed, and passing one hash
// as the next seed equals hashing both pieces joined together.
uint64_t HashBytes(std::span<const uint8_t> bytes, uint64_t seed) {
    uint64_t hash = seed;
    for (uint8_t b : bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    return hash;
}

uint64_t HashText(std::string_view text, uint64_t seed) {
    return HashBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, seed);
}

uint64_t HashFile(const std::filesystem::path& path) { return HashText(ReadFile(path)); }

} // namespace bake
