#pragma once
// Ogg Vorbis files for baked sound: interleaved float samples in, file bytes out, and
// back again for checks and tests.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bake {

struct Pcm {
    int rate = 44100;
    int channels = 1;
    // Interleaved, nominally within [-1, 1].
    std::vector<float> samples;
    size_t Frames() const { return channels ? samples.size() / size_t(channels) : 0; }
};

// quality is Vorbis's -0.1 (small) to 1.0 (best); comments are "KEY=value" tags.
std::vector<uint8_t> EncodeOggVorbis(const Pcm& pcm, float quality,
                                     const std::vector<std::string>& comments = {});
// Throws a BakeError naming the file when the bytes are not Ogg Vorbis.
Pcm DecodeOggVorbis(const std::vector<uint8_t>& bytes, const std::string& name);

struct Loudness {
    float peak = 0;
    float rms = 0;
};
Loudness Measure(const Pcm& pcm);

} // namespace bake
