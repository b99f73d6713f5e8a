#pragma once
// RIFF WAVE files: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, mono or
// stereo, read into 16-bit frames; and 16-bit files written, for tools and tests.
#include "engine/audio/DecodedAudio.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Throws std::runtime_error naming what is wrong with the file.
DecodedAudio DecodeWav(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeWav(std::span<const int16_t> interleaved, int channels, int sampleRate);

} // namespace engine
