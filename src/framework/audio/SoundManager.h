#pragma once
// Short interface and effect sounds, each on its own source that lives for a set
// length; the master and interface volumes; and the pause of all audio while the
// application is out of focus.
#include "core/Ref.h"
#include "framework/events/Multicast.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class AudioSystem;
} // namespace engine

namespace Nimbra::Common {

class SoundManager {
public:
    static constexpr int kPriority = 255;

    // The handle of one playing sound. Holders keep it to stop looping sounds.
    class ClipState : public core::Object {
    public:
        core::Ref<engine::AudioSource> source;
        float length = 0;
        float progress = 0;
        bool loop = false;
        bool removed = false;
        float masterVolume = 1;

        void Remove();
        void Destroy();
        void SetVolumeData(float volume, float master);
        void SetVolumeData(float volume);
    };

    // The mixer the sounds and the music play on; null plays nothing.
    static void SetAudioSystem(engine::AudioSystem* audio);
    static engine::AudioSystem* Audio();

    // Null when nothing plays: the volume is 0 or there is no clip. A length of 0 is the
    // clip's own length, or endless with loop; a length beyond the clip's loops it.
    static core::Ref<ClipState> PlayIntarface(const core::Ref<engine::AudioClip>& clip, float volume = 1,
                                              bool loop = false, float length = 0, float pitch = 1);
    // The clip cached under "bundle.clip". An unknown key is reported and its sound
    // bundle starts loading; nothing plays this time.
    static core::Ref<ClipState> PlayIntarface(const std::string& clipKey, float volume = 1, bool loop = false,
                                              float length = 0, float pitch = 1, bool playOnLoad = false);
    static void StopInterface(ClipState* clip);
    static void Update(float dt);

    static float masterVolume();
    static void masterVolume(float value);
    static float interfaceVolume();
    static void interfaceVolume(float value);
    static Events::Multicast<float>& onMasterVolimeChanged();

    static void SetApplicaionFocusState(bool state);
    static void ReleaseSharedListener();
    static int PlayingCount();
};

} // namespace Nimbra::Common
