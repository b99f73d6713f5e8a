/*
 * Plays interface sounds, each on an audio source of its own, and frees the source when the
 * sound's time is up. PlayIntarface puts a clip state on the shared active list and binds one
 * updater; Update ages the list each frame and unbinds once it is empty. Stopping a sound early
 * goes through the same list. SetAudioSystem must come first, as nothing plays without it, and
 * MusicManager takes its audio system from here too.
 */
#include "framework/audio/SoundManager.h"

#include "core/Statics.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "framework/FApplication.h"
#include "framework/bundles/CachManager.h"
#include "framework/develop/DevTools.h"

#include <limits>
#include <mutex>

namespace Nimbra::Common {
namespace {

struct State {
    // Borrowed, not owned: whoever sets it must set null before the audio system goes away.
    engine::AudioSystem* audio = nullptr;
    Events::Multicast<float> onMasterVolimeChanged;
    float _masterValume = 1;
    float _interfaceVolume = 1;
    std::mutex lock;
    std::vector<core::Ref<SoundManager::ClipState>> activeClips;
    core::Ref<UpdatableObject> updater;
    bool updaterBinded = false;
};

State& S() {
    static State state;
    return state;
}

// The fields are reset one by one because the mutex makes State impossible to assign as a whole.
const core::ResetHook kReset([] {
    State& s = S();
    s.audio = nullptr;
    s.onMasterVolimeChanged.Clear();
    s._masterValume = s._interfaceVolume = 1;
    s.activeClips.clear();
    s.updater = nullptr;
    s.updaterBinded = false;
});

// Registered once however sounds come and go, so every sound ages once a frame.
void Bind() {
    State& s = S();
    if (s.updaterBinded) return;
    if (!s.updater) s.updater = core::Make<UpdatableObject>([](float dt) { SoundManager::Update(dt); }, 0.0f);
    s.updater->Enable();
    s.updaterBinded = true;
}

// The updater object is kept, so the next Bind registers the same one again.
void Unbind() {
    State& s = S();
    if (s.updater) s.updater->Disable();
    s.updaterBinded = false;
}

// Callers hold the lock. A clip that has already ended is no longer listed, and the call then does
// nothing.
void RemoveClip(SoundManager::ClipState* clip) {
    auto& list = S().activeClips;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->Get() == clip) {
            // The list may hold the last reference, and the clip must outlive the erase for
            // Destroy to stop its source.
            core::Ref<SoundManager::ClipState> keep = *it;
            list.erase(it);
            keep->Destroy();
            return;
        }
    }
}

} // namespace

void SoundManager::SetAudioSystem(engine::AudioSystem* audio) { S().audio = audio; }
engine::AudioSystem* SoundManager::Audio() { return S().audio; }

// Returns null when either volume is zero, or without a clip or an audio system, so callers must
// check the result. They need not keep it: the active list holds the sound while it plays.
core::Ref<SoundManager::ClipState> SoundManager::PlayIntarface(const core::Ref<engine::AudioClip>& clip,
                                                               float volume, bool loop, float length,
                                                               float pitch) {
    State& s = S();
    if (s._interfaceVolume * s._masterValume == 0 || !clip || !s.audio) return nullptr;
    auto state = core::Make<ClipState>();
    const float clipLength = clip->LengthSeconds();
    // For a clip of 2 seconds: length 5 forces looping and ends after 5, length 1 cuts it at 1,
    // length 0 with loop plays until stopped, and length 0 without loop ends after 2.
    if (length != 0) {
        state->length = length;
        state->loop = length > clipLength ? true : loop;
    } else if (loop) {
        state->length = std::numeric_limits<float>::infinity();
        state->loop = true;
    } else {
        state->length = clipLength;
        state->loop = false;
    }
    state->source = s.audio->CreateSource();
    state->source->SetClip(clip);
    state->source->SetPitch(pitch);
    state->source->SetLoop(state->loop);
    state->source->SetPriority(kPriority);
    // Volume 0.5 with master 0.8 and interface 0.5 gives 0.2. It is set before Play so that the
    // sound starts at its right level.
    state->SetVolumeData(volume, s._masterValume * s._interfaceVolume);
    state->source->Play();
    std::lock_guard guard(s.lock);
    Bind();
    s.activeClips.push_back(state);
    return state;
}

core::Ref<SoundManager::ClipState> SoundManager::PlayIntarface(const std::string& clipKey, float volume,
                                                               bool loop, float length, float pitch, bool) {
    if (Bundles::CachManager::ContainsSound(clipKey))
        return PlayIntarface(Bundles::CachManager::GetSound(clipKey), volume, loop, length, pitch);
    // The key splits at its first dot: ui.click.soft means bundle ui and clip click.soft, and a
    // key without a dot is all bundle.
    const size_t dot = clipKey.find('.');
    const std::string bundle = clipKey.substr(0, dot);
    const std::string clip = dot == std::string::npos ? std::string() : clipKey.substr(dot + 1);
    Develop::DevTools::Report("Unknown bundle " + bundle + ":" + clip, "", Develop::ReportLevel::warning,
                              "Common");
    // This call stays silent; loading the bundle lets a later call with the same key find the
    // sound.
    Bundles::CachManager::LoadSoundAsset(bundle, nullptr);
    return nullptr;
}

void SoundManager::StopInterface(ClipState* clip) {
    if (!clip) return;
    std::lock_guard guard(S().lock);
    if (!S().activeClips.empty()) RemoveClip(clip);
}

void SoundManager::Update(float dt) {
    auto& list = S().activeClips;
    for (size_t i = 0; i < list.size();) {
        ClipState& clip = *list[i];
        // The test comes before the step, so a sound at 0.5 of length 1 reaches 1.0 with a step of
        // 0.5 and is destroyed on the next update. An infinite length is never reached.
        if (clip.progress >= clip.length) {
            core::Ref<ClipState> keep = list[i];
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            keep->Destroy();
            // The erase moved the next sound to this index, so i must not advance.
            continue;
        }
        clip.progress += dt;
        ++i;
    }
    if (list.empty()) Unbind();
}

float SoundManager::masterVolume() { return S()._masterValume; }
// Only stores the value and tells the subscribers; sounds already playing keep the factor they
// started with unless a subscriber changes it.
void SoundManager::masterVolume(float value) {
    S()._masterValume = value;
    S().onMasterVolimeChanged.Invoke(value);
}
float SoundManager::interfaceVolume() { return S()._interfaceVolume; }
void SoundManager::interfaceVolume(float value) { S()._interfaceVolume = value; }
Events::Multicast<float>& SoundManager::onMasterVolimeChanged() { return S().onMasterVolimeChanged; }
int SoundManager::PlayingCount() { return static_cast<int>(S().activeClips.size()); }

void SoundManager::SetApplicaionFocusState(bool state) {
    engine::AudioSystem* audio = S().audio;
    if (!audio) return;
    if (!state) {
        audio->SetPaused(true);
    } else {
        // The volume is restored before the pause is lifted, so sound comes back at full level.
        audio->SetVolume(1);
        audio->SetPaused(false);
    }
}

// The game keeps no listener of its own: the mixer's listener serves every scene.
void SoundManager::ReleaseSharedListener() {}

// The caller must hold a reference across the call, since the list's own is dropped before the
// flag is written.
void SoundManager::ClipState::Remove() {
    std::lock_guard guard(S().lock);
    RemoveClip(this);
    removed = true;
}

void SoundManager::ClipState::Destroy() {
    // Clearing the source below makes a second call, and any later volume change, do nothing.
    if (!source) return;
    source->Stop();
    source->Remove();
    source = nullptr;
}

// The master factor is remembered so that the overload without it can rescale a playing sound.
void SoundManager::ClipState::SetVolumeData(float volume, float master) {
    masterVolume = master;
    if (source) source->SetVolume(volume * master);
}

void SoundManager::ClipState::SetVolumeData(float volume) {
    if (source) source->SetVolume(masterVolume * volume);
}

} // namespace Nimbra::Common
