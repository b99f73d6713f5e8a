#pragma once
// Reads a whole file into bytes that hold no more than its size; safe on any thread.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// False, with the reason in `error`, when the file cannot be read.
bool ReadWholeFile(const std::string& filePath, std::vector<uint8_t>& bytes, std::string& error);

} // namespace engine
