#include "engine/TimeClock.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "framework/FApplication.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Clocks.h"

#include <gtest/gtest.h>

using namespace Nimbra;
using namespace Nimbra::Common;

namespace {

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
        SoundManager::SetAudioSystem(audio.Get());
        FApplication::InitApplication([] { return core::Make<Startup>(); });
        MusicManager::Init();
    }
    static core::Ref<engine::AudioClip> Clip(float seconds) {
        return engine::AudioClip::FromPcm(std::vector<int16_t>(static_cast<size_t>(seconds * 1000)), 1, 1000);
    }
    void Run(float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += step)
            FApplication::UpdateCycle(step);
    }
};

TEST_F(AudioManagersTest, FadeInCrossFadeAndFadeOutBothSources) {
    auto first = Clip(10), second = Clip(10);
    MusicManager::Play(first, 1.0f);
    Run(0.75f);
    EXPECT_NEAR(MusicManager::Source(0)->Volume(), 0.5625f, 1e-4);
    Run(0.6f);
    EXPECT_EQ(MusicManager::State(), MusicManager::PlayerState::loop);
    EXPECT_FALSE(MusicManager::Updating()) << "idle music does no work";
    MusicManager::globalVolume(0.5f);
    EXPECT_FLOAT_EQ(MusicManager::Source(0)->Volume(), 0.5f);
    MusicManager::globalVolume(1);

    MusicManager::Play(second, 1.0f);
    Run(1.0f);
    EXPECT_EQ(MusicManager::Source(1)->Clip(), first);
    EXPECT_GT(MusicManager::Source(1)->Volume(), 0.0f);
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
    MusicManager::Play(track, 1.0f);
    Run(1.5f);
    EXPECT_EQ(MusicManager::State(), MusicManager::PlayerState::loop);
    EXPECT_FLOAT_EQ(MusicManager::Source(0)->Volume(), 1.0f);
}

TEST_F(AudioManagersTest, InterfaceSoundsLiveTheirLengthAndAgeOncePerFrame) {
    SoundManager::masterVolume(0);
    EXPECT_FALSE(SoundManager::PlayIntarface(Clip(1)));
    SoundManager::masterVolume(1);
    auto looped = SoundManager::PlayIntarface(Clip(1), 1, false, 3);
    ASSERT_TRUE(looped);
    EXPECT_TRUE(looped->loop);
    auto endless = SoundManager::PlayIntarface(Clip(1), 1, true, 0);
    auto once = SoundManager::PlayIntarface(Clip(1));
    SoundManager::StopInterface(once.Get());
    auto again = SoundManager::PlayIntarface(Clip(1));
    Run(2.9f);
    EXPECT_EQ(SoundManager::PlayingCount(), 2) << "the plain sound ended after its own second";
    Run(0.2f);
    EXPECT_EQ(SoundManager::PlayingCount(), 1);
    endless->Remove();
    EXPECT_TRUE(endless->removed);
    EXPECT_EQ(SoundManager::PlayingCount(), 0);
}

} // namespace
