#pragma once
// One music track at a time on two looping sources, with fades in and out and a
// cross-fade between tracks. Source 0 is the current track, source 1 the one fading
// away. Its updater is registered only while a fade runs.
#include "core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace Nimbra::Common {

class MusicManager {
public:
    enum class PlayerState { fadeIn = 0, fadeOut = 1, switchTrack = 2, loop = 3, mute = 4 };

    static constexpr float kFadeRatePerSecond = 0.75f;
    static constexpr float kSwitchRatePerSecond = 0.3f;
    static constexpr int kPriority = 180;

    static void Init();
    static void Play(const core::Ref<engine::AudioClip>& clip, float valume);
    // The track of the music bundle of that name, loaded once and then cached;
    // readyToPlay runs once it plays.
    static void Play(const std::string& name, float valume, std::function<void()> readyToPlay = nullptr);
    // For a track (its content path) that is not there yet but comes with the content
    // that follows the browser's first download: plays it once it has come, unless
    // another track has started or the music was disabled meanwhile. False, and
    // nothing waits, when no content is coming.
    static bool AwaitTrack(const std::string& path, float valume);
    static void Disable(bool forced = false);
    static void Update(float dt);
    static void StopUpdating();
    static void RemoveManager();

    static float correntVolume();
    static void correntVolume(float value);
    static float globalVolume();
    static void globalVolume(float value);
    static float FinalyCurrent5Valume();
    static PlayerState State();
    static engine::AudioSource* Source(int index);
    static bool Updating();
};

} // namespace Nimbra::Common
