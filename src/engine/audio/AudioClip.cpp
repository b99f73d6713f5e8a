/*
 * Builds clips of two kinds, decoded samples or an encoded source, after checking the format. Each
 * factory fills a new clip completely before returning it, and a bad argument throws, so no
 * half-made clip gets out.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {
namespace {

void Check(int channels, int sampleRate) {
    if (channels < 1 || channels > 2) throw std::invalid_argument("a clip has one or two channels");
    if (sampleRate <= 0) throw std::invalid_argument("a clip needs a positive sample rate");
}

} // namespace

core::Ref<AudioClip> AudioClip::FromPcm(std::vector<int16_t> interleaved, int channels, int sampleRate) {
    Check(channels, sampleRate);
    auto clip = core::Make<AudioClip>();
    // Rounds down to whole frames and cuts the rest: 7 stereo samples give 3 frames, and the
    // resize keeps 6 samples.
    clip->frames_ = static_cast<int64_t>(interleaved.size()) / channels;
    interleaved.resize(static_cast<size_t>(clip->frames_) * channels);
    clip->samples_ = std::move(interleaved);
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    return clip;
}

core::Ref<AudioClip> AudioClip::StreamedClip(int channels, int sampleRate, int64_t frames) {
    Check(channels, sampleRate);
    auto clip = core::Make<AudioClip>();
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    // The length comes from the caller, since nothing is decoded here.
    clip->frames_ = frames;
    return clip;
}

core::Ref<AudioClip> AudioClip::Streamed(std::shared_ptr<const std::vector<uint8_t>> ogg, int channels,
                                         int sampleRate, int64_t frames) {
    // With neither bytes nor a file, IsStreamed would be false and the clip would pass for an
    // empty one in memory.
    if (!ogg) throw std::invalid_argument("a streamed clip needs its encoded bytes");
    auto clip = StreamedClip(channels, sampleRate, frames);
    clip->encoded_ = std::move(ogg);
    return clip;
}

core::Ref<AudioClip> AudioClip::StreamedFromFile(std::string filePath, int channels, int sampleRate,
                                                 int64_t frames) {
    if (filePath.empty()) throw std::invalid_argument("a streamed clip needs its file");
    auto clip = StreamedClip(channels, sampleRate, frames);
    clip->streamFile_ = std::move(filePath);
    return clip;
}

} // namespace engine
