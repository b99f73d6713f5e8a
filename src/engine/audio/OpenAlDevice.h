#pragma once
// The OpenAL back end. An output device plays through the sound card; a loopback
// device has none and mixes into memory when asked, so tests can hear what the game
// plays. Each voice is one OpenAL source, set up for 2-D sound.
#include "engine/audio/AudioDevice.h"

#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

namespace engine {

class OpenAlDevice : public AudioDevice {
public:
    // The system's default output, or null when there is none.
    static std::unique_ptr<OpenAlDevice> OpenOutput(int voices = 32);
    // A device that mixes stereo float frames at the rate into Render's buffer; null
    // when the OpenAL library lacks the loopback extension.
    static std::unique_ptr<OpenAlDevice> OpenLoopback(int sampleRate, int voices = 32);
    static bool LoopbackAvailable();

    // Only the factories can make the key, so only they construct.
    class Key {
        friend class OpenAlDevice;
        Key() = default;
    };
    OpenAlDevice(Key, void* device, void* context, bool loopback, int voices);
    ~OpenAlDevice() override;

    // Loopback only: mixes out.size() / 2 stereo frames.
    void Render(std::span<float> interleavedStereo);
    bool IsLoopback() const { return loopback_; }

    const char* Name() const override { return loopback_ ? "OpenAL loopback" : "OpenAL"; }
    int VoiceCount() const override { return static_cast<int>(sources_.size()); }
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
    void SetListenerGain(float gain) override;
    void SetMixing(bool mixing) override;

private:
    void Bind() const;
    uint32_t Source(int voice) const { return sources_.at(static_cast<size_t>(voice)); }

    void* device_;
    void* context_;
    bool loopback_;
    bool mixing_ = true;
    std::vector<uint32_t> sources_;
    std::unordered_set<uint32_t> buffers_;
};

} // namespace engine
