#pragma once
// A sound player: one clip with a volume, a pitch, a loop flag and a priority. It
// holds a voice of its AudioSystem while it plays; when more important sounds take
// every voice it goes on virtually, keeping time without being heard, and takes a
// voice back when one frees. One-shots played through it share its volume, pitch
// and pause. Scene components wrap one; it needs nothing but its system.
#include "core/Ref.h"
#include "engine/audio/AudioLimits.h"
#include "engine/audio/PlaybackSettings.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioSource : public core::Object {
public:
    explicit AudioSource(core::Weak<AudioSystem> system);
    ~AudioSource() override;

    void SetClip(core::Ref<AudioClip> clip);
    const core::Ref<AudioClip>& Clip() const { return settings_.clip; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float Volume() const { return settings_.volume; }
    // Clamped to [kMinPitch, kMaxPitch]; speeds the clip up and raises it alike.
    void SetPitch(float pitch);
    float Pitch() const { return settings_.pitch; }
    void SetLoop(bool loop);
    bool Loop() const { return settings_.loop; }
    // Lower is more important; clamped to [0, 256].
    void SetPriority(int priority);
    int Priority() const { return settings_.priority; }
    // 0 is plain 2-D sound, the only kind mixed so far; kept for scenes that set it.
    void SetSpatialBlend(float blend) { settings_.spatialBlend = std::clamp(blend, 0.0f, 1.0f); }
    float SpatialBlend() const { return settings_.spatialBlend; }
    // All six settings at once, each clamped as its setter does.
    void Apply(const PlaybackSettings& settings);
    const PlaybackSettings& Settings() const { return settings_; }

    // Starts the clip from its beginning, also when it already plays.
    void Play();
    // Stops the clip and the source's one-shots.
    void Stop();
    void Pause();
    void Resume();
    // Playing and not paused; a virtual source counts as playing.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }
    // Playing without a voice, because more important sounds hold them all.
    bool IsVirtual() const { return playing_ && voice_ < 0; }
    // Seconds into the clip, in the clip's own time.
    float Time() const { return time_; }

    // Plays a clip once over whatever the source plays, at volume x the source's.
    bool PlayOneShot(const core::Ref<AudioClip>& clip, float volumeScale = 1.0f);

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    friend class AudioSystem;

    core::Weak<AudioSystem> system_;
    PlaybackSettings settings_;

    // Kept by the system.
    bool playing_ = false;
    bool paused_ = false;
    int voice_ = -1;
    float time_ = 0.0f;
};

} // namespace engine
