/*
 * Plays music and interface sounds over a null audio device and steps the application loop, so
 * that fades, sound lifetimes and bundle loads move on without real time or output. The first
 * fixture connects the audio system, starts the application and then the music, and makes silent
 * clips of a given length. The second adds a temporary folder of bundles and the loaders for them,
 * so that music and sounds can be asked for by name and arrive some frames later.
 */
#include "engine/TimeClock.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLoader.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/WavCodec.h"
#include "framework/FApplication.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/bundles/BundleAssetTypes.h"
#include "framework/bundles/BundleManager.h"
#include "framework/bundles/CachManager.h"
#include "framework/common/Clocks.h"
#include "framework/common/Utillities.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

using namespace Nimbra;
using namespace Nimbra::Common;

namespace {

// InitApplication is given a factory for its first environment; this one does nothing, so the
// tests see the audio managers' work alone.
class Startup : public Environments::Environment {
protected:
    core::Ref<Environments::IEnvironmentGui> CreateGUI() override { return nullptr; }
    void ActivationAction() override {}
    void DeactivationAction() override {}
    void DeleteAction() override {}
    void UpdateAction() override {}
};

class AudioManagersTest : public testing::Test {
protected:
    engine::ManualClock clock;
    core::Ref<engine::AudioSystem> audio;
    void SetUp() override {
        Clocks::Use(&clock);
        audio = core::Make<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>());
        // Handed over as a bare pointer; the fixture's Ref keeps the system alive during the test.
        SoundManager::SetAudioSystem(audio.Get());
        FApplication::InitApplication([] { return core::Make<Startup>(); });
        MusicManager::Init();
    }
    // Silent, one channel at 1000 samples a second, so Clip(10) holds 10000 samples.
    static core::Ref<engine::AudioClip> Clip(float seconds) {
        return engine::AudioClip::FromPcm(std::vector<int16_t>(static_cast<size_t>(seconds * 1000)), 1, 1000);
    }
    // Passes time through the step given to the loop and does not advance the manual clock itself.
    // The small margin keeps rounding in the summed t from adding a step: 0.75 s at 0.05 is 15
    // cycles.
    void Run(float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += step)
            FApplication::UpdateCycle(step);
    }
};

TEST_F(AudioManagersTest, FadeInCrossFadeAndFadeOutBothSources) {
    auto first = Clip(10), second = Clip(10);
    MusicManager::Play(first, 1.0f);
    Run(0.75f);
    // Three quarters of the way through a fade of 1 s the volume is 0.75 * 0.75 = 0.5625, so the
    // fade follows a square and not a straight line.
    EXPECT_NEAR(MusicManager::Source(0)->Volume(), 0.5625f, 1e-4);
    Run(0.6f);
    EXPECT_EQ(MusicManager::State(), MusicManager::PlayerState::loop);
    EXPECT_FALSE(MusicManager::Updating()) << "idle music does no work";
    MusicManager::globalVolume(0.5f);
    // No cycle is run in between: the global volume has to reach a playing source at once, even
    // while the music is idle.
    EXPECT_FLOAT_EQ(MusicManager::Source(0)->Volume(), 0.5f);
    MusicManager::globalVolume(1);

    MusicManager::Play(second, 1.0f);
    Run(1.0f);
    // The new track takes source 0 and the old one moves to source 1, where it can still be heard
    // after a second.
    EXPECT_EQ(MusicManager::Source(1)->Clip(), first);
    EXPECT_GT(MusicManager::Source(1)->Volume(), 0.0f);
    // Called while the old track is still fading on source 1, so silencing the current source
    // would not be enough.
    MusicManager::Disable();
    Run(1.4f);
    EXPECT_EQ(MusicManager::State(), MusicManager::PlayerState::mute);
    EXPECT_FLOAT_EQ(MusicManager::Source(1)->Volume(), 0.0f) << "the old track does not keep looping";
    EXPECT_FALSE(MusicManager::Source(1)->IsPlaying());
}

TEST_F(AudioManagersTest, TheTrackFadingOutComesBack) {
    auto track = Clip(10);
    MusicManager::Play(track, 1.0f);
    Run(1.5f);
    MusicManager::Disable();
    Run(0.5f);
    // The track is halfway out when it is asked for again. It has to turn round and reach full
    // volume, not finish fading and stay silent.
    MusicManager::Play(track, 1.0f);
    Run(1.5f);
    EXPECT_EQ(MusicManager::State(), MusicManager::PlayerState::loop);
    EXPECT_FLOAT_EQ(MusicManager::Source(0)->Volume(), 1.0f);
}

TEST_F(AudioManagersTest, InterfaceSoundsLiveTheirLengthAndAgeOncePerFrame) {
    SoundManager::masterVolume(0);
    EXPECT_FALSE(SoundManager::PlayIntarface(Clip(1)));
    SoundManager::masterVolume(1);
    // Asked to last 3 s with a clip of 1 s and no loop, the sound is looped to fill its length.
    auto looped = SoundManager::PlayIntarface(Clip(1), 1, false, 3);
    ASSERT_TRUE(looped);
    EXPECT_TRUE(looped->loop);
    // A looped sound with a length of 0 has no end of its own and plays until it is removed.
    auto endless = SoundManager::PlayIntarface(Clip(1), 1, true, 0);
    auto once = SoundManager::PlayIntarface(Clip(1));
    SoundManager::StopInterface(once.Get());
    auto again = SoundManager::PlayIntarface(Clip(1));
    Run(2.9f);
    // The two left are looped and endless. If sounds aged twice in a frame, the one of 3 s would
    // already be gone after 1.5.
    EXPECT_EQ(SoundManager::PlayingCount(), 2) << "the plain sound ended after its own second";
    // 2.9 + 0.2 = 3.1 s, just past the length of the looped sound.
    Run(0.2f);
    EXPECT_EQ(SoundManager::PlayingCount(), 1);
    endless->Remove();
    EXPECT_TRUE(endless->removed);
    EXPECT_EQ(SoundManager::PlayingCount(), 0);
}

// Music and sound bundles by name, from a packaged folder of WAV files.
class AudioBundlesTest : public AudioManagersTest {
protected:
    testing_support::TempFolder temp{"audio"};
    // Initialised from temp, so it has to be declared after it.
    std::filesystem::path folder = temp.Path();
    std::unique_ptr<engine::Resources> resources;
    void SetUp() override {
        AudioManagersTest::SetUp();
        WriteWav("bundles/music/music-calm/_main.wav");
        WriteWav("bundles/sound/snd-ui/click.wav");
        // A music bundle whose main asset is text, for the case where a name is found but cannot
        // be played.
        Write("bundles/music/music-words/_main.txt", "not music");
        resources = std::make_unique<engine::Resources>(folder);
        engine::RegisterAudioLoaders(*resources);
        Utillities::SetResources(resources.get());
        Bundles::BundleManager::Init();
        Bundles::BundleAssetTypes::RegisterEngineTypes();
    }
    void TearDown() override {
        // The global pointer is cleared before the resources are destroyed, so it does not dangle
        // between tests.
        Utillities::SetResources(nullptr);
        resources.reset();
    }
    void Write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::binary) << bytes;
    }
    void WriteWav(const std::string& path) {
        // 4000 samples at 8000 a second make a clip of half a second.
        std::vector<int16_t> pcm(4000, 0);
        auto bytes = engine::EncodeWav(pcm, 1, 8000);
        Write(path, std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(AudioBundlesTest, MusicByNameLoadsItsBundleOnceAndPlaysIt) {
    int ready = 0;
    MusicManager::Play("calm", 0.65f, [&] { ++ready; });
    Run(0.1f);
    ASSERT_EQ(ready, 1);
    ASSERT_TRUE(MusicManager::Source(0)->Clip());
    EXPECT_TRUE(Bundles::BundleManager::BundleExists("music-calm"));
    auto clip = MusicManager::Source(0)->Clip();
    MusicManager::Play("calm", 0.65f, [&] { ++ready; });
    EXPECT_EQ(ready, 2) << "a cached track plays at once";
    EXPECT_EQ(MusicManager::Source(0)->Clip(), clip);

    testing_support::ExpectLog notMusic(core::LogLevel::Warning, "Not audio clip assset. On Music words");
    MusicManager::Play("words", 1.0f, [&] { ++ready; });
    // The bundle does load, but its asset is no clip, so the callback is not called and the
    // earlier track stays on the source.
    Run(0.1f);
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(MusicManager::Source(0)->Clip(), clip);
}

TEST_F(AudioBundlesTest, SoundByKeyPlaysWhenCachedAndOtherwiseLoadsItsBundle) {
    {
        // The braces limit the expected warning to this first request, which returns nothing but
        // starts the load.
        testing_support::ExpectLog unknown(core::LogLevel::Warning, "Unknown bundle ui:click");
        EXPECT_FALSE(SoundManager::PlayIntarface(std::string("ui.click")));
    }
    Run(0.1f);
    ASSERT_TRUE(Bundles::CachManager::ContainsSound("ui.click")) << "the miss started the load";
    // The length of 0.25 s is shorter than the half-second clip. The count falls to 0 after 0.3 s,
    // so the given length decides and not the clip's.
    auto state = SoundManager::PlayIntarface(std::string("ui.click"), 1, false, 0.25f);
    ASSERT_TRUE(state);
    EXPECT_EQ(SoundManager::PlayingCount(), 1);
    Run(0.3f);
    EXPECT_EQ(SoundManager::PlayingCount(), 0);
}

} // namespace
