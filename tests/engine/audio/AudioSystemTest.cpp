/*
 * Checks the mixer over a silent device that keeps time, so that voices, priorities, pauses and
 * streaming can be followed without sound or real waiting. Open builds the system and keeps a bare
 * pointer to its device; Source makes configured sources and Run steps the frames. Sources may
 * outnumber voices: one that loses its voice turns virtual and its time goes on. Voice numbers
 * such as 0 or 1 rely on the order in which the sounds were started.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OggStream.h"
#include "engine/audio/Signals.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::NullAudioDevice;
using engine::VoiceState;

// One sample a millisecond, so Clip(0.5f) holds 500 samples.
constexpr int kRate = 1000;

core::Ref<AudioClip> Clip(float seconds) {
    return AudioClip::FromPcm(std::vector<int16_t>(static_cast<size_t>(seconds * kRate)), 1, kRate);
}

// The mixer over the silent device, whose voices keep time as real ones would.
class AudioSystemTest : public testing::Test {
protected:
    // The device pointer is taken before the move hands ownership to the system. Opening again
    // replaces the system, so a test does this before it makes sources.
    void Open(int voices) {
        auto device = std::make_unique<NullAudioDevice>(voices);
        device_ = device.get();
        audio_ = core::Make<AudioSystem>(std::move(device));
    }
    void SetUp() override { Open(4); }

    core::Ref<AudioSource> Source(const core::Ref<AudioClip>& clip, int priority, bool loop = false) {
        core::Ref<AudioSource> source = audio_->CreateSource();
        source->SetClip(clip);
        source->SetPriority(priority);
        source->SetLoop(loop);
        return source;
    }
    // Steps the frames one 60th of a second at a time, as the frame runner does.
    void Run(float seconds) {
        // The small margin absorbs rounding in the summed steps: Run(0.1f) gives six updates, not
        // a seventh.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f)
            audio_->Update(1.0f / 60.0f);
    }

    // Owned by the system in audio_, so it must not be used once audio_ is reset.
    NullAudioDevice* device_ = nullptr;
    core::Ref<AudioSystem> audio_;
};

TEST_F(AudioSystemTest, ClampsSettingsWhereTheyAreSet) {
    struct Case {
        float given, volume, pitch;
    };
    // NAN must turn into a usable value: silence for volume and the normal 1 for pitch.
    const Case cases[] = {
        {3.0f, 1.0f, 3.0f},    {-0.5f, 0.0f, engine::kMinPitch},  {NAN, 0.0f, 1.0f},
        {0.25f, 0.25f, 0.25f}, {100.0f, 1.0f, engine::kMaxPitch},
    };
    core::Ref<AudioSource> source = Source(Clip(1.0f), 128);
    source->Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        source->SetVolume(c.given);
        source->SetPitch(c.given);
        EXPECT_FLOAT_EQ(source->Volume(), c.volume);
        EXPECT_FLOAT_EQ(source->Pitch(), c.pitch);
        EXPECT_FLOAT_EQ(device_->Settings(0).gain, c.volume) << "the device gets the clamp";
        audio_->SetVolume(c.given);
        EXPECT_FLOAT_EQ(audio_->Volume(), c.volume);
        EXPECT_FLOAT_EQ(device_->ListenerGain(), c.volume);
    }
    source->SetPriority(-5);
    EXPECT_EQ(source->Priority(), 0);
    source->SetPriority(999);
    EXPECT_EQ(source->Priority(), 256);
    source->SetVolume(0.5f);
    audio_->PlayOneShot(Clip(1.0f), 3.0f, 1.0f);
    EXPECT_FLOAT_EQ(device_->Settings(1).gain, 1.0f) << "one-shots clamp too";
    // The scale is clamped before it meets the source's volume: 3 becomes 1 and gives 1 x 0.5 =
    // 0.5, whereas clamping the product 1.5 would give 1.
    source->PlayOneShot(Clip(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(device_->Settings(2).gain, 0.5f) << "a source's one-shot scales its volume";
}

TEST_F(AudioSystemTest, SourcesKeepTimeEndAndLoop) {
    core::Ref<AudioClip> second = Clip(1.0f);
    core::Ref<AudioSource> once = Source(second, 128);
    core::Ref<AudioSource> looped = Source(second, 128, true);
    once->SetPitch(2.0f);
    once->Play();
    looped->Play();
    EXPECT_FLOAT_EQ(second->LengthSeconds(), 1.0f);

    // At pitch 2, 0.4 s of frames covers 0.8 s of the clip. The pause holds it there; the last 0.2
    // s then needs 0.1 s, so the run after the resume passes the end.
    Run(0.4f);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_NEAR(once->Time(), 0.8f, 0.02f) << "pitch 2 plays twice as fast";
    once->Pause();
    Run(0.4f);
    EXPECT_TRUE(once->IsPaused());
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_NEAR(once->Time(), 0.8f, 0.02f);
    once->Resume();
    Run(0.2f);
    EXPECT_FALSE(once->IsPlaying()) << "ended with its clip";
    EXPECT_EQ(once->Time(), 0.0f);

    // The looped source ran on while the other was paused: 0.4 + 0.4 + 0.2 + 1.5 = 2.5 s.
    Run(1.5f);
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_NEAR(looped->Time(), 0.5f, 0.05f) << "2.5 s into a looping 1 s clip";
    looped->Stop();
    EXPECT_FALSE(looped->IsPlaying());
    EXPECT_EQ(audio_->BusyVoices(), 0);
}

TEST_F(AudioSystemTest, LowerPriorityNumbersKeepTheirVoices) {
    core::Ref<AudioClip> clip = Clip(10.0f);
    std::vector<core::Ref<AudioSource>> ui;
    for (int i = 0; i < 4; ++i) {
        ui.push_back(Source(clip, 255));
        ui.back()->Play();
        // Spaces the starts so that the four voices have distinct ages for the stealing below.
        Run(0.1f);
    }
    core::Ref<AudioSource> music = Source(clip, 180, true);
    music->Play();
    EXPECT_FALSE(music->IsVirtual());
    EXPECT_TRUE(ui[0]->IsVirtual()) << "music takes the oldest interface voice";
    EXPECT_TRUE(ui[0]->IsPlaying()) << "and the stolen source plays on unheard";

    EXPECT_TRUE(audio_->PlayOneShot(clip, 1.0f, 1.0f, 255)) << "an equal takes the oldest of its rank";
    EXPECT_TRUE(ui[1]->IsVirtual());
    // The voices now belong to music, one one-shot, ui[2] and ui[3]; the one-shot yields although
    // ui[2] is older.
    EXPECT_TRUE(audio_->PlayOneShot(clip, 1.0f, 1.0f, 255));
    EXPECT_FALSE(ui[2]->IsVirtual()) << "among equals a one-shot goes before a source";

    std::vector<core::Ref<AudioSource>> loud;
    // Priority 100 outranks the one-shot and the last two interface sources, which leaves music
    // and loud on the four voices.
    for (int i = 0; i < 3; ++i) {
        loud.push_back(Source(clip, 100));
        loud.back()->Play();
    }
    EXPECT_FALSE(audio_->PlayOneShot(clip, 1.0f, 1.0f, 255)) << "nothing less important holds a voice";
    EXPECT_FALSE(music->IsVirtual());
    for (auto& s : ui)
        EXPECT_TRUE(s->IsVirtual());

    // At 255, loud[2] is the one voice holder that ranks below the new one-shot at 200.
    loud[2]->SetPriority(255);
    EXPECT_TRUE(audio_->PlayOneShot(clip, 1.0f, 1.0f, 200)) << "a lowered source loses its voice";
    EXPECT_TRUE(loud[2]->IsVirtual());

    Run(0.5f);
    loud[0]->Stop();
    Run(0.1f);
    EXPECT_FALSE(ui[0]->IsVirtual()) << "the first waiting source gets the freed voice";
    // ui[0] kept time while unheard: 0.4 s during the starts, then 0.5 s and 0.1 s, about 1.0 s
    // together.
    EXPECT_NEAR(ui[0]->Time(), 1.0f, 0.05f) << "where it would have been";
    EXPECT_TRUE(ui[1]->IsVirtual());
}

TEST_F(AudioSystemTest, DozensOfPitchedOneShotsShareOneBuffer) {
    Open(32);
    core::Ref<AudioClip> shot = Clip(0.5f);
    // Eight shots lose their voices, one for each start past 32; those left are shots 8 to 39,
    // sixteen of each pitch.
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(audio_->PlayOneShot(shot, 1.0f, i % 2 ? 2.0f : 0.5f, 128))
            << "the newest take the oldest voices";
    EXPECT_EQ(audio_->BusyVoices(), 32);
    EXPECT_EQ(device_->BufferCount(), 1);
    Run(0.3f);
    EXPECT_EQ(audio_->BusyVoices(), 16) << "the pitch-2 shots last a quarter second";
    Run(0.6f);
    EXPECT_EQ(audio_->BusyVoices(), 16) << "and the pitch-0.5 ones a second";
    Run(0.2f);
    EXPECT_EQ(audio_->BusyVoices(), 0);
    EXPECT_EQ(device_->BufferCount(), 1) << "kept while the clip lives";
    shot = nullptr;
    // This clip is a temporary, so its buffer must go too once the sound ends; the zero below
    // covers both clips.
    audio_->PlayOneShot(Clip(0.01f), 1.0f, 1.0f, 128);
    Run(0.1f);
    EXPECT_EQ(device_->BufferCount(), 0) << "freed once the clip is gone";
}

TEST_F(AudioSystemTest, ListenerPauseHoldsEverySound) {
    core::Ref<AudioClip> clip = Clip(1.0f);
    core::Ref<AudioSource> music = Source(clip, 180, true);
    core::Ref<AudioSource> held = Source(clip, 128);
    music->Play();
    held->Play();
    held->Pause();
    audio_->SetPaused(true);
    // Started while the listener is paused: it is accepted and given a voice, but held.
    EXPECT_TRUE(audio_->PlayOneShot(clip));
    for (int voice = 0; voice < 3; ++voice)
        EXPECT_EQ(device_->State(voice), VoiceState::Paused) << voice;
    Run(5.0f);
    EXPECT_EQ(music->Time(), 0.0f);
    EXPECT_EQ(audio_->BusyVoices(), 3);

    audio_->SetPaused(false);
    EXPECT_EQ(device_->State(0), VoiceState::Playing);
    EXPECT_EQ(device_->State(1), VoiceState::Paused) << "a source paused on its own stays paused";
    EXPECT_EQ(device_->State(2), VoiceState::Playing);
    // The 1 s shot ends; music loops and the paused source keeps its voice, which leaves two.
    Run(1.1f);
    EXPECT_EQ(audio_->BusyVoices(), 2) << "the one-shot has ended";
}

TEST_F(AudioSystemTest, MixesOnlyWhileSomethingCanBeHeard) {
    EXPECT_FALSE(device_->Mixing()) << "nothing plays yet";
    core::Ref<AudioSource> music = Source(Clip(1.0f), 180, true);
    Run(0.1f);
    EXPECT_FALSE(device_->Mixing()) << "a source that does not play costs nothing";
    audio_->PlayOneShot(Clip(0.2f));
    EXPECT_TRUE(device_->Mixing());
    // The shot lasted 0.2 s, so there is only about 0.1 s of quiet so far; the next run takes it
    // past two seconds.
    Run(0.3f);
    EXPECT_TRUE(device_->Mixing()) << "the shot has ended, but the next may come soon";
    Run(2.0f);
    EXPECT_FALSE(device_->Mixing()) << "quiet for two seconds: the device rests";
    music->Play();
    audio_->SetPaused(true);
    EXPECT_FALSE(device_->Mixing()) << "the listener is paused";
    audio_->SetPaused(false);
    EXPECT_TRUE(device_->Mixing());
    music->Stop();
    Run(2.1f);
    EXPECT_FALSE(device_->Mixing());
}

TEST_F(AudioSystemTest, StreamedClipsFeedTheirVoiceAndLoop) {
    const int rate = 8000;
    std::vector<int16_t> tone = audio_test::Sine(440.0f, 1.0f, rate);
    auto ogg = std::make_shared<const std::vector<uint8_t>>(engine::EncodeOgg(tone, 1, rate));
    core::Ref<AudioClip> music = AudioClip::Streamed(ogg, 1, rate, rate);
    core::Ref<AudioSource> looped = Source(music, 180, true);
    core::Ref<AudioSource> once = Source(music, 180);
    looped->Play();
    once->Play();
    // Updates by hand, so that the buffer count is checked after each frame. 150 frames are 2.5 s,
    // two and a half passes of the 1 s track.
    for (int i = 0; i < 150; ++i) {
        audio_->Update(1.0f / 60.0f);
        EXPECT_LE(device_->BufferCount(), 8) << "a few buffers ahead, never the whole clip";
    }
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_NEAR(looped->Time(), 0.5f, 0.05f);
    EXPECT_FALSE(once->IsPlaying());
    looped->Stop();
    EXPECT_EQ(device_->BufferCount(), 0);
}

TEST_F(AudioSystemTest, SourcesLeaveCleanly) {
    core::Ref<AudioClip> clip = Clip(1.0f);
    core::Ref<AudioSource> removed = Source(clip, 128);
    core::Ref<AudioSource> dropped = Source(clip, 128);
    core::Ref<AudioSource> kept = Source(clip, 128);
    removed->Play();
    dropped->Play();
    EXPECT_EQ(audio_->Sources().size(), 3u);
    removed->Remove();
    EXPECT_FALSE(removed->IsPlaying());
    removed->Play();
    EXPECT_FALSE(removed->IsPlaying()) << "a removed source stays silent";
    // The test held the last reference: dropping it frees the voice without a Stop.
    dropped = nullptr;
    EXPECT_EQ(audio_->BusyVoices(), 0);
    removed = nullptr;
    core::ReleaseRemoved();
    EXPECT_EQ(audio_->Sources().size(), 1u);

    kept->Play();
    // The device goes with the system, so device_ is not touched after this.
    audio_ = nullptr;
    EXPECT_FALSE(kept->IsPlaying());
    kept->Play();
    kept->SetVolume(0.5f);
    EXPECT_FALSE(kept->IsPlaying()) << "without its system a source does nothing";
}

// A track streamed from its file may lose the file while the game runs.
TEST_F(AudioSystemTest, AStreamWhoseFileIsGoneIsDroppedOnceAndTheRestPlays) {
    auto gone = AudioClip::StreamedFromFile("no-such-folder/track.ogg", 1, kRate, 30 * kRate);
    // Top priority and four free voices: the source fails for want of its file, not of a voice.
    core::Ref<AudioSource> music = Source(gone, 0, true);
    {
        testing_support::ExpectLog error(core::LogLevel::Error,
                                         "sound cannot play: no-such-folder/track.ogg: No such file");
        music->Play();
        Run(1.0f);
        EXPECT_FALSE(audio_->PlayOneShot(gone));
        // One error from Play and one from PlayOneShot: the frames between them log nothing more,
        // so the source does not report again on each update.
        EXPECT_EQ(error.Seen(), 2);
    }
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(music->IsVirtual());
    EXPECT_EQ(audio_->BusyVoices(), 0);
    core::Ref<AudioSource> beep = Source(Clip(1.0f), 128);
    beep->Play();
    EXPECT_TRUE(beep->IsPlaying());
    EXPECT_EQ(audio_->BusyVoices(), 1);
}

} // namespace
