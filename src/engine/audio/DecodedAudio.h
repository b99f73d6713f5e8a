#pragma once
// Interleaved 16-bit frames as a decoder hands them over.
#include <cstdint>
#include <vector>

namespace engine {

struct DecodedAudio {
    std::vector<int16_t> samples;
    int channels = 0;
    int sampleRate = 0;

    int64_t Frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

} // namespace engine
