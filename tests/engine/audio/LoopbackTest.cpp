#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OggStream.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/audio/Signals.h"

#include <gtest/gtest.h>

namespace {

using audio_test::MeasureHertz;
using audio_test::Peak;
using audio_test::Sine;
using engine::AudioClip;

constexpr int kMixRate = 48000;

// The real OpenAL mixer, rendering into memory: what the game would send to the speakers.
class LoopbackTest : public testing::Test {
protected:
    void SetUp() override {
        std::unique_ptr<engine::OpenAlDevice> device = engine::OpenAlDevice::OpenLoopback(kMixRate);
        if (!device) GTEST_SKIP() << "the OpenAL library has no loopback device";
        device_ = device.get();
        audio_ = core::Make<engine::AudioSystem>(std::move(device));
    }

    // Renders the seconds as frames of the frame runner would, updating the mixer
    // between them; returns the left channel.
    std::vector<float> Render(float seconds) {
        const int framesPerUpdate = kMixRate / 60;
        std::vector<float> left, chunk(static_cast<size_t>(framesPerUpdate) * 2);
        for (int done = 0; done < static_cast<int>(seconds * kMixRate); done += framesPerUpdate) {
            device_->Render(chunk);
            for (size_t i = 0; i < chunk.size(); i += 2)
                left.push_back(chunk[i]);
            audio_->Update(1.0f / 60.0f);
        }
        return left;
    }
    // Drops the first frames, where the mixer fades a new sound in.
    static std::span<const float> Settled(const std::vector<float>& samples) {
        return std::span<const float>(samples).subspan(2048);
    }

    engine::OpenAlDevice* device_ = nullptr;
    core::Ref<engine::AudioSystem> audio_;
};

TEST_F(LoopbackTest, PitchedOneShotSoundsAtTheRaisedFrequency) {
    // A clip at another rate than the mix, so resampling is part of what is heard.
    core::Ref<AudioClip> tone = AudioClip::FromPcm(Sine(440.0f, 1.0f, 44100), 1, 44100);
    ASSERT_TRUE(audio_->PlayOneShot(tone, 1.0f, 1.5f));
    std::vector<float> heard = Render(0.5f);
    EXPECT_NEAR(MeasureHertz(Settled(heard), kMixRate), 660.0, 2.0);

    audio_->PlayOneShot(tone, 1.0f, 1.0f);
    Render(0.2f);
    heard = Render(0.3f);
    EXPECT_NEAR(MeasureHertz(std::span<const float>(heard), kMixRate), 440.0, 2.0)
        << "the first shot has ended";
}

TEST_F(LoopbackTest, VolumesClampAndListenerScalesAndPauses) {
    core::Ref<AudioClip> tone = AudioClip::FromPcm(Sine(500.0f, 1.0f, kMixRate), 1, kMixRate);
    core::Ref<engine::AudioSource> source = audio_->CreateSource();
    source->SetClip(tone);
    source->SetLoop(true);
    source->Play();
    const double full = Peak(Settled(Render(0.2f)));
    ASSERT_GT(full, 0.05);

    struct Case {
        float sourceVolume, listenerVolume, expected;
    };
    const Case cases[] = {
        {3.0f, 1.0f, 1.0f}, {0.5f, 1.0f, 0.5f}, {1.0f, 0.5f, 0.5f}, {1.0f, 7.0f, 1.0f}, {0.5f, 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sourceVolume << " x " << c.listenerVolume);
        source->SetVolume(c.sourceVolume);
        audio_->SetVolume(c.listenerVolume);
        Render(0.05f); // let the gain ramp settle
        EXPECT_NEAR(Peak(std::span<const float>(Render(0.1f))) / full, c.expected, 0.03);
    }

    audio_->SetPaused(true);
    Render(0.05f);
    EXPECT_LT(Peak(std::span<const float>(Render(0.1f))), 1e-4);
    audio_->SetPaused(false);
    EXPECT_GT(Peak(Settled(Render(0.2f))), 0.1 * full);
}

TEST_F(LoopbackTest, StreamedMusicPlaysWithoutGapsAcrossItsLoop) {
    const int rate = 22050;
    auto ogg = std::make_shared<const std::vector<uint8_t>>(
        engine::EncodeOgg(Sine(441.0f, 1.0f, rate, 0.4f), 1, rate));
    core::Ref<engine::AudioSource> music = audio_->CreateSource();
    music->SetClip(AudioClip::Streamed(ogg, 1, rate, rate));
    music->SetLoop(true);
    music->SetPriority(180);
    music->Play();
    std::vector<float> heard = Render(2.5f);
    std::span<const float> settled = Settled(heard);
    EXPECT_NEAR(MeasureHertz(settled, kMixRate), 441.0, 2.0);
    // A gap would show as a stretch of silence; a 441 Hz tone peaks in every 5 ms.
    const size_t window = kMixRate / 200;
    double quietest = 1.0;
    for (size_t at = 0; at + window <= settled.size(); at += window)
        quietest = std::min(quietest, Peak(settled.subspan(at, window)));
    EXPECT_GT(quietest, 0.05);
    EXPECT_TRUE(music->IsPlaying());
}

} // namespace
