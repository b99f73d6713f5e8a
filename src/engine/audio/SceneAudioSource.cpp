/*
 * Ties a scene component's life to a player that Source() makes when first needed and source_ then
 * keeps. Start and OnEnable share the job of starting the sound, while hiding and destroying act
 * on the player only if one was made.
 */
#include "engine/audio/SceneAudioSource.h"

#include "core/Statics.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {

core::Weak<AudioSystem>& System() {
    static core::Weak<AudioSystem> system;
    return system;
}

const core::ResetHook kReset([] { System() = nullptr; });

} // namespace

void SceneAudioSource::UseSystem(core::Weak<AudioSystem> system) { System() = std::move(system); }

SceneAudioSource::SceneAudioSource(const SceneAudioSource& other)
    : ComponentOf<SceneAudioSource>(other)
    , settings(other.settings)
    , playOnStart(other.playOnStart) {}

AudioSource& SceneAudioSource::Source() {
    if (!source_) {
        AudioSystem* system = System().Get();
        source_ = system ? system->CreateSource() : core::Make<AudioSource>(core::Weak<AudioSystem>());
        // Runs once, when the player is made: a later change to settings does not reach it from
        // here.
        source_->Apply(settings);
    }
    return *source_;
}

void SceneAudioSource::Play() {
    // The clip is tested first, so a component without one never makes a player.
    if (settings.clip) Source().Play();
}

void SceneAudioSource::Stop() {
    if (source_) source_->Stop();
}

void SceneAudioSource::Start() {
    if (playOnStart) Play();
}

void SceneAudioSource::OnEnable() {
    // The first showing is the scene's start, which Start answers.
    if (playOnStart && HasStarted()) Play();
}

void SceneAudioSource::OnDisable() { Stop(); }

void SceneAudioSource::OnDestroy() {
    if (source_) source_->Remove();
}

} // namespace engine
