#pragma once
// What the mixer needs from a sound back end: a fixed set of voices, each playing a
// queue of buffers of 16-bit frames with a gain, a pitch and a loop flag, and a
// listener gain over them all. AudioSystem decides which sound gets which voice; a
// device only carries out. Back ends: OpenAL (a real output, or a loopback that
// renders into memory for tests) and a silent one that only keeps time.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

using AudioBufferId = uint32_t;

struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

enum class VoiceState { Idle, Playing, Paused };

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual const char* Name() const = 0;
    virtual int VoiceCount() const = 0;

    // Never 0; the frames are copied.
    virtual AudioBufferId CreateBuffer(std::span<const int16_t> interleaved, int channels,
                                       int sampleRate) = 0;
    // The buffer must not be queued on any voice.
    virtual void DestroyBuffer(AudioBufferId buffer) = 0;

    // Plays the buffers in order, from `offsetSeconds` into the first, replacing what
    // the voice played. With loop set, a single buffer repeats.
    virtual void Play(int voice, std::span<const AudioBufferId> buffers, const VoiceSettings& settings,
                      float offsetSeconds = 0.0f) = 0;
    // Adds a buffer behind those queued; a voice that ran dry stays idle until Play.
    virtual void Enqueue(int voice, AudioBufferId buffer) = 0;
    // Takes the queued buffers that have finished playing, oldest first.
    virtual void TakeFinished(int voice, std::vector<AudioBufferId>& out) = 0;
    // Stops the voice and empties its queue.
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void Apply(int voice, const VoiceSettings& settings) = 0;
    virtual VoiceState State(int voice) = 0;

    virtual void SetListenerGain(float gain) = 0;
    // Stops or restarts the whole mix. The system stops it while nothing plays or the
    // listener is paused, so an idle or minimised game costs no audio work.
    virtual void SetMixing(bool mixing) { (void)mixing; }
    // Lets time pass for back ends that keep it themselves; real ones play on their own.
    virtual void Advance(float seconds) { (void)seconds; }
};

} // namespace engine
