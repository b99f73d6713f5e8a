#pragma once
// A sound that a scene carries ("AudioSource" in templates): playback settings (clip,
// volume, pitch, loop, priority, spatial blend) played through the process's mixer by
// an AudioSource of its own. It plays when the scene starts running, so whoever sets
// up the scene's sound levels finds it loaded but not yet playing; it stops when its
// object is hidden or goes. Copies take the settings, never the voice.
#include "core/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlaybackSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

class SceneAudioSource : public ComponentOf<SceneAudioSource> {
public:
    // The mixer every scene sound plays through; the application sets it at boot.
    // Without one, scene sounds keep their settings and stay silent.
    static void UseSystem(core::Weak<AudioSystem> system);

    // As the template gives them; the player clamps them.
    PlaybackSettings settings;
    // Starts once the scene runs (before its first update), and again each time the
    // object is shown.
    bool playOnStart = true;

    SceneAudioSource() = default;
    SceneAudioSource(const SceneAudioSource& other);

    // The player, made with the settings above on first use.
    AudioSource& Source();
    void Play();
    void Stop();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    core::Ref<AudioSource> source_;
};

} // namespace engine
