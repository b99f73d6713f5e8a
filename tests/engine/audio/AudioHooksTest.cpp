/*
 * Drives whole engine frames with a hand-moved clock to check that hooked audio advances with them
 * and pauses with the window. HookAudio joins the two; the test then moves time, runs a frame and
 * reads the source's time or the pause state.
 */
#include "engine/audio/AudioHooks.h"
#include "engine/Engine.h"
#include "engine/TimeClock.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/platform/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace {

using engine::PlatformEvent;
using engine::PlatformEventKind;

TEST(AudioHooks, FramesRunTheMixerAndFocusLossHoldsIt) {
    auto platform = std::make_unique<engine::HeadlessPlatform>();
    auto clock = std::make_unique<engine::ManualClock>();
    // Taken before the moves below, since the engine owns both objects afterwards; the pointers
    // hold while the engine lives.
    engine::HeadlessPlatform* window = platform.get();
    engine::ManualClock* time = clock.get();
    engine::Engine engine(std::move(platform), std::move(clock));
    auto audio = core::Make<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>());
    engine::HookAudio(engine, *audio);

    core::Ref<engine::AudioSource> source = audio->CreateSource();
    source->SetClip(engine::AudioClip::FromPcm(std::vector<int16_t>(1000), 1, 1000));
    source->Play();
    auto frame = [&] {
        time->Advance(0.05);
        engine.RunFrame();
    };
    frame();
    frame();
    // About 0.067 s after two frames: the first does not use the 0.05 s that the clock moved.
    EXPECT_NEAR(source->Time(), 1.0f / 60.0f + 0.05f, 1e-4f) << "the first frame has the nominal delta";

    struct Step {
        PlatformEventKind event;
        bool paused;
    };
    // Focus and minimising count separately: after both are lost, FocusGained alone leaves the
    // audio paused, and Restored lifts it.
    const Step steps[] = {
        {PlatformEventKind::FocusLost, true},   {PlatformEventKind::Minimised, true},
        {PlatformEventKind::FocusGained, true}, {PlatformEventKind::Restored, false},
        {PlatformEventKind::Minimised, true},   {PlatformEventKind::Restored, false},
    };
    for (const Step& step : steps) {
        if (step.event == PlatformEventKind::Minimised || step.event == PlatformEventKind::Restored)
            window->SetMinimised(step.event == PlatformEventKind::Minimised);
        else
            window->Inject(PlatformEvent::Of(step.event));
        frame();
        EXPECT_EQ(audio->IsPaused(), step.paused) << static_cast<int>(step.event);
    }

    audio = nullptr;
    source = nullptr;
    frame(); // the hooks outlive the system harmlessly
}

} // namespace
