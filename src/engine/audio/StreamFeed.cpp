/*
 * Decodes a clip piece by piece into device buffers and keeps a voice fed with them. Start fills
 * the queue and Refill swaps finished buffers for new ones; both draw on Decode, which moves the
 * one stream position and sets ended_ when nothing is left. queued_ lists the buffers handed to
 * the voice and not yet destroyed, oldest first.
 */
#include "engine/audio/StreamFeed.h"

#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {
namespace {

constexpr int kBuffersAhead = 4;
constexpr float kChunkSeconds = 0.25f;

OggStream OpenStream(const AudioClip& clip) {
    if (clip.Encoded()) return OggStream(clip.Encoded());
    return OggStream(clip.StreamFile());
}

} // namespace

StreamFeed::StreamFeed(const AudioClip& clip, bool loop)
    : stream_(OpenStream(clip))
    , loop_(loop) {
    // Rounded up to whole frames before the channels are counted: 22050 Hz stereo gives
    // ceil(5512.5) = 5513 frames, so 11026 samples.
    chunk_.resize(static_cast<size_t>(std::ceil(kChunkSeconds * stream_.SampleRate())) * stream_.Channels());
}

StreamFeed::~StreamFeed() = default;

AudioBufferId StreamFeed::Decode(AudioDevice& device) {
    if (ended_) return 0;
    int64_t frames = stream_.Read(chunk_);
    // No frames means the end. A looping clip rewinds and reads once more; if that is empty too,
    // the feed ends instead of rewinding for ever.
    if (frames == 0 && loop_) {
        stream_.Seek(0);
        frames = stream_.Read(chunk_);
    }
    if (frames == 0) {
        ended_ = true;
        return 0;
    }
    const size_t samples = static_cast<size_t>(frames) * stream_.Channels();
    return device.CreateBuffer(std::span(chunk_).first(samples), stream_.Channels(), stream_.SampleRate());
}

void StreamFeed::Start(AudioDevice& device, int voice, const VoiceSettings& settings, float offsetSeconds) {
    stream_.Seek(static_cast<int64_t>(offsetSeconds * stream_.SampleRate()));
    ended_ = false;
    for (int i = 0; i < kBuffersAhead; ++i)
        if (AudioBufferId buffer = Decode(device)) queued_.push_back(buffer);
    std::vector<AudioBufferId> first(queued_.begin(), queued_.end());
    VoiceSettings unlooped = settings;
    unlooped.loop = false; // the feed loops; the voice only plays what is queued
    device.Play(voice, first, unlooped);
}

bool StreamFeed::Refill(AudioDevice& device, int voice, const VoiceSettings& settings) {
    finished_.clear();
    device.TakeFinished(voice, finished_);
    for (AudioBufferId buffer : finished_) {
        // Dropped from the queue as it is destroyed, so that Release does not destroy it a second
        // time.
        std::erase(queued_, buffer);
        device.DestroyBuffer(buffer);
        if (AudioBufferId next = Decode(device)) {
            device.Enqueue(voice, next);
            queued_.push_back(next);
        }
    }
    if (queued_.empty()) return false;
    if (device.State(voice) == VoiceState::Idle) {
        // Ran dry during a long frame: the remaining buffers restart the voice.
        std::vector<AudioBufferId> pending;
        // Takes buffers that finished after the first TakeFinished, which the restart would
        // otherwise play again.
        device.TakeFinished(voice, pending);
        for (AudioBufferId buffer : pending) {
            std::erase(queued_, buffer);
            device.DestroyBuffer(buffer);
        }
        VoiceSettings unlooped = settings;
        unlooped.loop = false;
        std::vector<AudioBufferId> rest(queued_.begin(), queued_.end());
        device.Play(voice, rest, unlooped);
    }
    return true;
}

void StreamFeed::Release(AudioDevice& device) {
    for (AudioBufferId buffer : queued_)
        device.DestroyBuffer(buffer);
    queued_.clear();
}

} // namespace engine
