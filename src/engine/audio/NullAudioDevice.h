#pragma once
// The silent back end: no output, but voices take as long as their sound would, so
// a game without a sound card, a test or CI sees sources start, end and loop as they
// would with one. Time passes only through Advance.
#include "engine/audio/AudioDevice.h"

#include <deque>
#include <unordered_map>

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(int voices = 32);

    const char* Name() const override { return "silent"; }
    int VoiceCount() const override { return static_cast<int>(voices_.size()); }
    AudioBufferId CreateBuffer(std::span<const int16_t> interleaved, int channels, int sampleRate) override;
    void DestroyBuffer(AudioBufferId buffer) override;
    void Play(int voice, std::span<const AudioBufferId> buffers, const VoiceSettings& settings,
              float offsetSeconds) override;
    void Enqueue(int voice, AudioBufferId buffer) override;
    void TakeFinished(int voice, std::vector<AudioBufferId>& out) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Apply(int voice, const VoiceSettings& settings) override;
    VoiceState State(int voice) override;
    void SetListenerGain(float gain) override { listenerGain_ = gain; }
    void SetMixing(bool mixing) override { mixing_ = mixing; }
    void Advance(float seconds) override;

    float ListenerGain() const { return listenerGain_; }
    bool Mixing() const { return mixing_; }
    int BufferCount() const { return static_cast<int>(durations_.size()); }
    const VoiceSettings& Settings(int voice) const { return voices_.at(voice).settings; }

private:
    struct Voice {
        std::deque<AudioBufferId> queue;
        std::vector<AudioBufferId> finished;
        VoiceSettings settings;
        VoiceState state = VoiceState::Idle;
        float position = 0.0f;
    };
    Voice& At(int voice) { return voices_.at(voice); }
    void Consume(Voice& voice, float seconds);

    std::vector<Voice> voices_;
    std::unordered_map<AudioBufferId, float> durations_;
    AudioBufferId next_ = 1;
    float listenerGain_ = 1.0f;
    bool mixing_ = true;
};

} // namespace engine
