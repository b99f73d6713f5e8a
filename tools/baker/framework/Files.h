#pragma once
// Whole-file reads and writes and content hashes for the baker.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace bake {

// Throws a BakeError naming the file when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Writes through a temporary file and a rename, so a reader never sees half a file.
void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);
// A 64-bit FNV-1a hash; stable across runs and machines.
uint64_t HashBytes(std::span<const uint8_t> bytes, uint64_t seed = 14695981039346656037ull);
uint64_t HashText(std::string_view text, uint64_t seed = 14695981039346656037ull);
uint64_t HashFile(const std::filesystem::path& path);

} // namespace bake
