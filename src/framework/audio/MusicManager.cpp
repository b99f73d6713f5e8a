/*
 * Runs the music as a small state machine over one shared MusicState. Play and Disable choose a
 * state and a starting progress and bind the updater; Update then turns progress into source
 * volumes until the fade ends in loop or mute and unbinds it. Playing by name goes through a clip
 * cache and the music bundles, while an awaited track is looked for from the application's
 * after-update queue. Init must come after SoundManager has been given its audio system, because
 * without sources no clip can play.
 */
#include "framework/audio/MusicManager.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/LaterContent.h"
#include "framework/FApplication.h"
#include "framework/audio/SoundManager.h"
#include "framework/bundles/BundleManager.h"
#include "framework/common/Utillities.h"
#include "framework/develop/DevTools.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace Nimbra::Common {
namespace {

struct MusicState {
    MusicManager::PlayerState playerState = MusicManager::PlayerState::mute;
    core::Ref<engine::AudioSource> source[2];
    // Share of the running fade that is done, from 0 to 1; the last step may pass 1.
    float stateProgress = 0;
    core::Ref<UpdatableObject> updater;
    bool updaterBinded = false;
    // The level of the current track and of the one it replaced, kept apart so that each side of a
    // cross-fade uses its own.
    float _trackValume = 1, _trackPrevValume = 1;
    float _currentVolume = 1, _globalVolume = 1;
    std::unordered_map<std::string, core::Ref<engine::AudioClip>> cash;
    // The track waited for, and its volume.
    std::string awaited;
    float awaitedValume = 1;
    // True while LookForAwaited sits in the queue, which keeps it there at most once.
    bool awaitScheduled = false;
};

MusicState& S() {
    static MusicState state;
    return state;
}

const core::ResetHook kReset([] { S() = MusicState(); });

// The flag keeps the updater registered once; a second entry would step every fade twice a frame
// and double its speed.
void Bind() {
    MusicState& s = S();
    if (s.updaterBinded || !s.updater) return;
    s.updater->Enable();
    s.updaterBinded = true;
}

// The level a fade-in climbs to: current 0.5, global 0.8 and track 1 give 0.4.
float Full() { return MusicManager::FinalyCurrent5Valume(); }

void SetVolume(int index, float volume) {
    if (S().source[index]) S().source[index]->SetVolume(volume);
}

bool HasClip(int index) { return S().source[index] && S().source[index]->Clip(); }

} // namespace

void MusicManager::Init() {
    MusicState& s = S();
    s.cash.clear();
    engine::AudioSystem* audio = SoundManager::Audio();
    for (auto& source : s.source) {
        source = audio ? audio->CreateSource() : nullptr;
        if (!source) continue;
        source->SetVolume(0);
        source->SetSpatialBlend(0);
        source->SetLoop(true);
        source->SetPriority(kPriority);
    }
    // A duration of 0 means the updater never expires by itself; StopUpdating takes it off.
    s.updater = core::Make<UpdatableObject>([](float dt) { MusicManager::Update(dt); }, 0.0f);
    s.updaterBinded = false;
    s.playerState = PlayerState::mute;
    s._currentVolume = 1;
}

// Starting a clip also ends the wait for an awaited track. Nothing sounds at once: the source
// starts at volume 0 and the updater raises it.
void MusicManager::Play(const core::Ref<engine::AudioClip>& clip, float valume) {
    MusicState& s = S();
    s.awaited.clear();
    if (!s.source[0]) return;
    s._trackPrevValume = s._trackValume;
    s._trackValume = valume;
    PlayerState next = PlayerState::fadeIn;
    if (HasClip(0)) {
        if (s.source[0]->Clip() == clip) {
            // The same track fading out comes back instead of ending in silence.
            if (s.playerState == PlayerState::fadeOut) {
                s.playerState = PlayerState::fadeIn;
                // Keeps the level continuous: a fade-out at 0.3 sounds at 0.7 of full, and a
                // fade-in at 0.7 gives the same.
                s.stateProgress = 1 - s.stateProgress;
                Bind();
            }
            return;
        }
        // The playing source moves to index 1 to fade away, and the other one takes the new clip.
        // If a cross-fade was still running, its outgoing track is cut off here.
        std::swap(s.source[0], s.source[1]);
        next = PlayerState::switchTrack;
    }
    s.source[0]->SetClip(clip);
    s.source[0]->SetVolume(0);
    s.playerState = next;
    s.stateProgress = 0;
    s.source[0]->Play();
    Bind();
}

// A cached track starts, and readyToPlay runs, before this returns; otherwise both happen when the
// bundle has loaded. The name menu asks for bundle music/music-menu and asset music-menu.
void MusicManager::Play(const std::string& name, float valume, std::function<void()> readyToPlay) {
    if (auto it = S().cash.find(name); it != S().cash.end()) {
        Play(it->second, valume);
        if (readyToPlay) readyToPlay();
        return;
    }
    Bundles::BundleManager::LoadBundle(
        "music/music-" + name, "music-" + name,
        [name, valume, readyToPlay = std::move(readyToPlay)](Bundles::BundleDescriptor& bundle) {
            core::Ref<engine::AudioClip> clip(dynamic_cast<engine::AudioClip*>(bundle.mainAsset().Get()));
            // The cast gives null for a missing main asset or one of another type. Nothing is
            // cached then and readyToPlay is not called.
            if (!clip) {
                Develop::DevTools::Report("Not audio clip assset. On Music " + name, " ",
                                          Develop::ReportLevel::warning);
                return;
            }
            S().cash[name] = clip;
            Play(clip, valume);
            if (readyToPlay) readyToPlay();
        });
}

namespace {

void LookForAwaited() {
    MusicState& s = S();
    // This run has used up its place in the queue; an empty path, left by Play or Disable, ends
    // the polling.
    s.awaitScheduled = false;
    if (s.awaited.empty()) return;
    // The track may come in any package of the later content: it plays as soon as its
    // own has come, and is given up once nothing more can come.
    const bool there =
        Utillities::HasResources() && Utillities::Resources().Exists<engine::AudioClip>(s.awaited);
    if (!there && engine::LaterContentArriving()) {
        s.awaitScheduled = true;
        FApplication::AfterUpdate().Add(LookForAwaited, "Awaited music");
        return;
    }
    const std::string path = std::exchange(s.awaited, {});
    if (there)
        Utillities::LoadResourceAsync<engine::AudioClip>(
            path, [path, valume = s.awaitedValume](const core::Ref<engine::AudioClip>& clip) {
                // Unless another track started while this one was read.
                if (clip && S().awaited.empty()) MusicManager::Play(clip, valume);
            });
}

} // namespace

bool MusicManager::AwaitTrack(const std::string& path, float valume) {
    if (!engine::LaterContentArriving()) return false;
    MusicState& s = S();
    s.awaited = path;
    s.awaitedValume = valume;
    // A look already queued will read the new path by itself. AfterUpdate throws before
    // InitApplication, and the test for environments rules that out.
    if (!s.awaitScheduled && FApplication::HasEnvironments()) {
        s.awaitScheduled = true;
        FApplication::AfterUpdate().Add(LookForAwaited, "Awaited music");
    }
    return true;
}

void MusicManager::Disable(bool forced) {
    MusicState& s = S();
    s.awaited.clear();
    if (!HasClip(0)) return;
    // Forced starts at the end of the fade, so the next Update stops the sources at once instead
    // of fading.
    s.stateProgress = forced ? 1 : 0;
    s.playerState = PlayerState::fadeOut;
    Bind();
}

// Progress grows by rate times dt: a fade at 0.75 a second takes about 1.33 seconds, a cross-fade
// at 0.3 about 3.33. Levels are worked out from the current volumes at each step, so a volume
// changed during a fade is heard on the next one.
void MusicManager::Update(float dt) {
    MusicState& s = S();
    switch (s.playerState) {
    case PlayerState::fadeIn:
        s.stateProgress += dt * kFadeRatePerSecond;
        if (s.stateProgress < 1) {
            SetVolume(0, s.stateProgress * Full());
        } else {
            SetVolume(0, Full());
            s.playerState = PlayerState::loop;
            StopUpdating();
        }
        break;
    case PlayerState::fadeOut: {
        s.stateProgress += dt * kFadeRatePerSecond;
        // A fade-out during a cross-fade takes the old track down too, so nothing keeps looping.
        const float old = s.source[1] ? s.source[1]->Volume() : 0;
        if (s.stateProgress < 1) {
            SetVolume(0, (1 - s.stateProgress) * Full());
            // Taking the smaller value only ever lowers the old track: at 0.2 with a limit of 0.9
            // it stays at 0.2, and it follows once the limit drops below that.
            SetVolume(1, std::min(old, (1 - s.stateProgress) * Full()));
        } else {
            for (int i = 0; i < 2; ++i) {
                if (!s.source[i]) continue;
                s.source[i]->SetVolume(0);
                s.source[i]->Stop();
                // Without a clip on source 0, the next Play starts with a plain fade-in instead of
                // a cross-fade.
                s.source[i]->SetClip(nullptr);
            }
            s.playerState = PlayerState::mute;
            StopUpdating();
        }
        break;
    }
    case PlayerState::switchTrack:
        s.stateProgress += dt * kSwitchRatePerSecond;
        if (s.stateProgress < 1) {
            SetVolume(0, s.stateProgress * Full());
            // The outgoing track falls from its own level: 0.8 at progress 0.25, with the other
            // volumes at 1, gives 0.6.
            SetVolume(1, s._trackPrevValume * s._globalVolume * s._currentVolume * (1 - s.stateProgress));
        } else {
            SetVolume(0, Full());
            // The old source is only silenced; it keeps its clip until the next Play swaps it
            // forward and replaces it.
            SetVolume(1, 0);
            s.playerState = PlayerState::loop;
            StopUpdating();
        }
        break;
    case PlayerState::loop:
    case PlayerState::mute:
        break;
    }
}

void MusicManager::StopUpdating() {
    MusicState& s = S();
    if (s.updater) s.updater->Disable();
    s.updaterBinded = false;
}

// Play with a clip does nothing after this until Init makes new sources. The cached clips and the
// volumes stay.
void MusicManager::RemoveManager() {
    core::Log::Message("------------------- MusicManager.RemoveManager");
    StopUpdating();
    for (auto& source : S().source) {
        if (source) source->Remove();
        source = nullptr;
    }
}

float MusicManager::correntVolume() { return S()._currentVolume; }
void MusicManager::correntVolume(float value) {
    S()._currentVolume = value;
    // Only a looping track needs the push: a running fade reads the new volume at its next step,
    // and a muted player has nothing to set.
    if (S().playerState == PlayerState::loop) SetVolume(0, Full());
}
float MusicManager::globalVolume() { return S()._globalVolume; }
void MusicManager::globalVolume(float value) {
    S()._globalVolume = value;
    if (S().playerState == PlayerState::loop) SetVolume(0, Full());
}
float MusicManager::FinalyCurrent5Valume() {
    return S()._currentVolume * S()._globalVolume * S()._trackValume;
}
MusicManager::PlayerState MusicManager::State() { return S().playerState; }
engine::AudioSource* MusicManager::Source(int index) { return S().source[index].Get(); }
bool MusicManager::Updating() { return S().updaterBinded; }

} // namespace Nimbra::Common
