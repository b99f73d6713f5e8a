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
    , clip(other.clip)
    , volume(other.volume)
    , pitch(other.pitch)
    , loop(other.loop)
    , priority(other.priority)
    , spatialBlend(other.spatialBlend)
    , playOnStart(other.playOnStart) {}

AudioSource& SceneAudioSource::Source() {
    if (!source_) {
        AudioSystem* system = System().Get();
        source_ = system ? system->CreateSource() : core::Make<AudioSource>(core::Weak<AudioSystem>());
        source_->SetClip(clip);
        source_->SetVolume(volume);
        source_->SetPitch(pitch);
        source_->SetLoop(loop);
        source_->SetPriority(priority);
        source_->SetSpatialBlend(spatialBlend);
    }
    return *source_;
}

void SceneAudioSource::Play() {
    if (clip) Source().Play();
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
