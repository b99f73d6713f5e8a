#pragma once
// Decodes Ogg Vorbis from bytes in memory, chunk by chunk: a music player keeps one
// open and reads a quarter second at a time, and a short clip is read whole. The
// stream owns only its decoder and shares the bytes, so any thread may use its own.
#include "engine/audio/DecodedAudio.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class OggStream {
public:
    // Throws std::runtime_error when the bytes are not Ogg Vorbis of one or two channels.
    explicit OggStream(std::shared_ptr<const std::vector<uint8_t>> bytes);
    // Reads the file as it decodes, holding a few kilobytes of it rather than all of it;
    // throws std::runtime_error naming the file when it cannot be opened or is no such stream.
    explicit OggStream(const std::string& filePath);
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;
    ~OggStream();

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t Frames() const { return frames_; }

    // Fills up to out.size() / Channels() frames; returns the frames read, 0 at the end.
    int64_t Read(std::span<int16_t> out);
    // Moves to a frame; past the end reads nothing.
    void Seek(int64_t frame);

private:
    // Reads the format of the opened decoder; throws, freeing it, when it does not play.
    void ReadFormat(const std::string& what);

    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
    int channels_ = 0;
    int sampleRate_ = 0;
    int64_t frames_ = 0;
};

// Decodes a whole file; throws std::runtime_error as OggStream does.
DecodedAudio DecodeOgg(std::shared_ptr<const std::vector<uint8_t>> bytes);
// Encodes 16-bit frames at a quality from 0 to 1; for the baker and tests.
std::vector<uint8_t> EncodeOgg(std::span<const int16_t> interleaved, int channels, int sampleRate,
                               float quality = 0.4f);

} // namespace engine
