#pragma once
// Keeps one voice supplied with a long clip: a few quarter-second buffers decoded
// ahead, each replaced as it finishes, looping by rewinding the decoder. It runs on
// the main thread inside the audio update, which is cheap enough at four decodes a
// second; a frame that stalls longer than the buffered second leaves a gap, after
// which the feed restarts the voice.
#include "core/Ref.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/OggStream.h"

#include <deque>

namespace engine {

class AudioClip;

class StreamFeed {
public:
    StreamFeed(const AudioClip& clip, bool loop);
    ~StreamFeed();
    StreamFeed(const StreamFeed&) = delete;
    StreamFeed& operator=(const StreamFeed&) = delete;

    // Decodes ahead from the offset and starts the voice.
    void Start(AudioDevice& device, int voice, const VoiceSettings& settings, float offsetSeconds);
    // Replaces finished buffers; returns false once the clip has played out.
    bool Refill(AudioDevice& device, int voice, const VoiceSettings& settings);
    // Frees the buffers; the voice must already be stopped.
    void Release(AudioDevice& device);
    void SetLoop(bool loop) { loop_ = loop; }

private:
    // Decodes the next chunk into a new buffer; 0 at the end of a clip that does not loop.
    AudioBufferId Decode(AudioDevice& device);

    OggStream stream_;
    bool loop_;
    bool ended_ = false;
    std::deque<AudioBufferId> queued_;
    std::vector<int16_t> chunk_;
    std::vector<AudioBufferId> finished_;
};

} // namespace engine
