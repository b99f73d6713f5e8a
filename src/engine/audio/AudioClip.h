#pragma once
// A sound: 16-bit frames in memory, or, for long music, the encoded Ogg Vorbis bytes
// or file that a player decodes in chunks as it goes. Either way it knows its
// channels, its rate and its length, and it never changes after it is made.
#include "core/Ref.h"
#include "engine/assets/Asset.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip : public Asset {
public:
    static core::Ref<AudioClip> FromPcm(std::vector<int16_t> interleaved, int channels, int sampleRate);
    static core::Ref<AudioClip> Streamed(std::shared_ptr<const std::vector<uint8_t>> ogg, int channels,
                                         int sampleRate, int64_t frames);
    // A long track each player reads from its file as it goes, holding none of it here.
    static core::Ref<AudioClip> StreamedFromFile(std::string filePath, int channels, int sampleRate,
                                                 int64_t frames);

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t FrameCount() const { return frames_; }
    float LengthSeconds() const {
        return sampleRate_ > 0 ? static_cast<float>(static_cast<double>(frames_) / sampleRate_) : 0.0f;
    }

    bool IsStreamed() const { return encoded_ != nullptr || !streamFile_.empty(); }
    // The interleaved frames; empty for a streamed clip.
    std::span<const int16_t> Samples() const { return samples_; }
    // The Ogg Vorbis bytes of a streamed clip, shared with its players.
    const std::shared_ptr<const std::vector<uint8_t>>& Encoded() const { return encoded_; }
    // The file a streamed clip without bytes plays from; empty otherwise.
    const std::string& StreamFile() const { return streamFile_; }

private:
    // A streamed clip of this format, its source still to be set.
    static core::Ref<AudioClip> StreamedClip(int channels, int sampleRate, int64_t frames);

    std::vector<int16_t> samples_;
    std::shared_ptr<const std::vector<uint8_t>> encoded_;
    std::string streamFile_;
    int channels_ = 1;
    int sampleRate_ = 0;
    int64_t frames_ = 0;
};

} // namespace engine
