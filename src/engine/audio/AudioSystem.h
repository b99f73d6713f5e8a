#pragma once
// The mixer's brain: it owns the device, hands its voices to sources and one-shots
// by priority, and keeps the listener's volume and pause. When every voice is busy,
// a new sound takes the voice of the least important one (a higher number), the
// oldest among equals, and only if that one is no more important than itself: a
// stolen source goes on virtually, a stolen one-shot ends. Update runs once a frame;
// with nothing playing it returns at once.
#include "core/List.h"
#include "core/Ref.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioLimits.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;
class StreamFeed;

class AudioSystem : public core::Object {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    AudioDevice& Device() { return *device_; }

    core::Ref<AudioSource> CreateSource();
    // Every source alive, playing or not, in the order they were made.
    core::List<core::Ref<AudioSource>> Sources() const;

    // Plays a clip once, on its own; false when no voice was free for its priority.
    bool PlayOneShot(const core::Ref<AudioClip>& clip, float volume = 1.0f, float pitch = 1.0f,
                     int priority = kDefaultPriority);

    // The listener: a volume over everything, clamped to [0, 1], and a pause that holds
    // every sound (the frame runner pauses on focus loss). Sounds started while paused
    // wait for the resume.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    // Reaps finished voices, feeds streams, keeps virtual sources' time and gives
    // them voices as they free. Call once a frame with the frame's seconds.
    void Update(float seconds);

    int BusyVoices() const;

private:
    friend class AudioSource;
    struct Voice;
    struct CachedBuffer {
        core::Weak<AudioClip> clip;
        AudioBufferId buffer = 0;
    };

    // Called by AudioSource.
    void Register(AudioSource& source);
    void Forget(AudioSource& source);
    void Start(AudioSource& source);
    void Stop(AudioSource& source);
    void Changed(AudioSource& source);
    bool PlayOneShotFor(AudioSource& source, const core::Ref<AudioClip>& clip, float volumeScale);

    // A free voice, or one taken from a less important sound; -1 when none may be had.
    // `strictly` refuses voices of equal priority, so that virtual sources taking
    // voices back never trade places with each other frame after frame.
    int Acquire(int priority, bool strictly);
    // False, with the voice left free, when a streamed clip cannot be opened.
    bool StartVoice(int index, const core::Ref<AudioClip>& clip, AudioSource* source, bool oneShot,
                    float gain, float pitch, int priority, float offsetSeconds);
    void FreeVoice(int index);
    void ApplySettings(int index);
    VoiceSettings SettingsOf(const Voice& voice) const;
    AudioBufferId BufferFor(const AudioClip& clip);
    void ReapVoices();
    void TrackSources(float seconds);
    void GiveVoicesBack();
    void SweepBuffers();
    // Keeps the device mixing while something can be heard, and a little after: a
    // device that rests takes a moment to wake, which would delay the next tap's sound.
    void UpdateMixing();
    static constexpr float kRestAfterQuietSeconds = 2.0f;

    std::unique_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    std::vector<core::Weak<AudioSource>> sources_;
    std::unordered_map<uint64_t, CachedBuffer> buffers_;
    uint64_t startCount_ = 0;
    float volume_ = 1.0f;
    bool paused_ = false;
    // Something plays or waits for a voice; false lets Update return at once.
    bool active_ = false;
    bool sweepDue_ = false;
    bool mixing_ = true;
    float quietSeconds_ = kRestAfterQuietSeconds;
};

} // namespace engine
