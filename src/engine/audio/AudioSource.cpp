/*
 * Keeps a source's settings and passes each request to its system, which assigns the voices and
 * writes the playback state back. Setters store the clamped value first and then call Changed,
 * which reads it from here. Once the system is gone, setters still store, while Play does nothing
 * and PlayOneShot returns false.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::AudioSource(core::Weak<AudioSystem> system)
    : system_(std::move(system)) {}

AudioSource::~AudioSource() {
    if (AudioSystem* system = system_.Get()) system->Forget(*this);
}

void AudioSource::SetUp() {
    if (AudioSystem* system = system_.Get()) system->Register(*this);
}

void AudioSource::OnRemove() { Stop(); }

void AudioSource::SetClip(core::Ref<AudioClip> clip) {
    if (clip == settings_.clip) return;
    // Stopping first means a playing source never has its clip swapped or nulled, which the
    // system's time tracking relies on.
    Stop();
    settings_.clip = std::move(clip);
}

void AudioSource::Apply(const PlaybackSettings& settings) {
    // A different clip stops the source, and nothing here starts it again.
    SetClip(settings.clip);
    SetVolume(settings.volume);
    SetPitch(settings.pitch);
    SetLoop(settings.loop);
    SetPriority(settings.priority);
    SetSpatialBlend(settings.spatialBlend);
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = ClampVolume(volume);
    if (AudioSystem* system = system_.Get()) system->Changed(*this);
}

void AudioSource::SetPitch(float pitch) {
    settings_.pitch = ClampPitch(pitch);
    if (AudioSystem* system = system_.Get()) system->Changed(*this);
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    if (AudioSystem* system = system_.Get()) system->Changed(*this);
}

void AudioSource::SetPriority(int priority) {
    settings_.priority = ClampPriority(priority);
    if (AudioSystem* system = system_.Get()) system->Changed(*this);
}

void AudioSource::Play() {
    // A removed source was already stopped by OnRemove and must not take a voice again.
    if (AudioSystem* system = system_.Get(); system && !IsRemoved()) system->Start(*this);
}

void AudioSource::Stop() {
    if (AudioSystem* system = system_.Get()) system->Stop(*this);
}

void AudioSource::Pause() {
    if (paused_) return;
    // Set before Changed, which reads it to hold the voices. Start and Stop clear it.
    paused_ = true;
    if (AudioSystem* system = system_.Get()) system->Changed(*this);
}

void AudioSource::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (AudioSystem* system = system_.Get()) system->Changed(*this);
}

bool AudioSource::PlayOneShot(const core::Ref<AudioClip>& clip, float volumeScale) {
    AudioSystem* system = system_.Get();
    // The scale is clamped too, so a one-shot is never louder than its source's volume.
    return system && !IsRemoved() && system->PlayOneShotFor(*this, clip, ClampVolume(volumeScale));
}

} // namespace engine
