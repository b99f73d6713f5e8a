/*
 * Runs the engine frame by frame on a headless platform and a hand-moved clock, so that time,
 * window events and closing happen exactly when a test asks for them. The tests hang hooks on
 * frame stages and signals, write what they hear into strings or counters, and compare those after
 * RunFrame or Run. Platform events are injected before a frame and show their effect when that
 * frame runs. Between them the tests pin the stage order, the survival of a throwing hook, the
 * pause while minimised and the single close.
 */
#include "engine/Engine.h"

#include "core/Object.h"
#include "core/Ref.h"
#include "engine/TimeClock.h"
#include "engine/platform/HeadlessPlatform.h"
#include "support/LogGuard.h"

#include <csignal>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::FrameStage;
using engine::PlatformEvent;
using engine::PlatformEventKind;

// The engine owns the platform and the clock; the two raw pointers are only views for steering
// them and are valid as long as that engine is.
struct EngineFixture : testing::Test {
    engine::HeadlessPlatform* platform = nullptr;
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;

    // The addresses are taken before the moves, since p and c are null afterwards. Calling this
    // again replaces the engine and repoints both views, which the closing test relies on.
    void SetUp() override {
        auto p = std::make_unique<engine::HeadlessPlatform>();
        auto c = std::make_unique<engine::ManualClock>();
        platform = p.get();
        clock = c.get();
        engine = std::make_unique<engine::Engine>(std::move(p), std::move(c));
    }
};

// The weak reference tells whether the object is gone without keeping it alive. The strong one is
// dropped in the Destroys stage, and the Render hook of the same frame must already find the
// object released.
TEST_F(EngineFixture, RunsTheStagesInOrderAndReleasesBeforeRendering) {
    std::string order;
    core::Ref<core::Object> doomed = core::Make<core::Object>();
    core::Weak<core::Object> watch = doomed;
    engine->OnStart().Connect([&] { order += "start "; });
    for (int s = 0; s < static_cast<int>(FrameStage::Count); ++s) {
        const auto stage = static_cast<FrameStage>(s);
        // stage is captured by value because it ends with each turn of the loop, while the hook
        // runs later; the captured strings and references live as long as the test body.
        engine->On(stage, [&, stage](const engine::Time&) {
            order += engine::FrameStageName(stage);
            order += ' ';
            // The second frame reaches this stage with doomed already empty, so the check keeps
            // Remove from being called through a null reference.
            if (stage == FrameStage::Destroys && doomed) {
                doomed->Remove();
                doomed.Reset();
            }
            if (stage == FrameStage::Render) order += watch ? "(alive) " : "(released) ";
        });
    }
    clock->Advance(0.05); // first frame is nominal: no fixed step yet
    engine->RunFrame();
    EXPECT_EQ(order, "start Input LoadCompletions Application SceneStarts Updates LateUpdates Destroys "
                     "Render (released) ");
    EXPECT_EQ(platform->PresentedFrames(), 1);

    // "start" is absent from the second expected string: that signal comes with the first frame
    // only. The 50 ms alone hold two 20 ms steps; what the nominal first frame left over makes the
    // third.
    order.clear();
    clock->Advance(0.05);
    engine->SetRendering(false);
    engine->RunFrame();
    EXPECT_EQ(
        order,
        "Input LoadCompletions Application SceneStarts FixedSteps FixedSteps FixedSteps Updates LateUpdates "
        "Destroys ")
        << "the nominal first frame and 50 ms make three fixed steps; no drawing when rendering is off";
    EXPECT_EQ(platform->PresentedFrames(), 1);
}

TEST_F(EngineFixture, AFailingHookIsLoggedAndTheFrameGoesOn) {
    int updates = 0;
    // The throwing hook is registered first, so the counter after it shows that the rest of the
    // stage still runs. Two frames give two log entries, which also shows that the hook stays
    // connected after it throws.
    engine->On(FrameStage::Updates, [](const engine::Time&) { throw std::runtime_error("hook broke"); });
    engine->On(FrameStage::Updates, [&](const engine::Time&) { ++updates; });
    testing_support::ExpectLog expect(core::LogLevel::Exception, "hook broke", 2);
    engine->RunFrame();
    engine->RunFrame();
    EXPECT_EQ(updates, 2);
}

TEST_F(EngineFixture, WindowChangesBecomeSignals) {
    std::string seen;
    engine->OnFocus().Connect([&](bool f) { seen += f ? "focus " : "blur "; });
    engine->OnPause().Connect([&](bool p) { seen += p ? "pause " : "resume "; });
    engine->OnScreenSize().Connect(
        [&](core::IVec2 s) { seen += std::to_string(s.x) + "x" + std::to_string(s.y) + ' '; });
    int updates = 0;
    engine->On(FrameStage::Updates, [&](const engine::Time&) { ++updates; });

    // The finger goes down in a frame of its own, so that a touch is already under way when the
    // focus is lost.
    platform->Inject(PlatformEvent::Pointer(PlatformEventKind::PointerDown, 3, {1, 1}));
    engine->RunFrame();
    platform->Inject(PlatformEvent::Of(PlatformEventKind::FocusLost));
    platform->SetMinimised(true);
    // Two frames pass while minimised, yet "pause" is expected once: the signal marks the change
    // and not the state. Updates run in the first and the fourth frame, which makes the 2 below.
    engine->RunFrame();
    engine->RunFrame();
    platform->SetMinimised(false);
    platform->Inject(PlatformEvent::Of(PlatformEventKind::FocusGained));
    platform->Resize({300, 600});
    engine->RunFrame();
    ASSERT_EQ(engine->GetInput().Touches().size(), 1u);
    EXPECT_EQ(engine->GetInput().Touches()[0].phase, engine::TouchPhase::Cancelled)
        << "the first frame back reports the finger the focus loss cancelled";
    // The game's screen is the portrait frame that fits the new window.
    EXPECT_EQ(seen, "blur pause resume focus 277x600 ");
    EXPECT_EQ(updates, 2) << "nothing updates while minimised";
    // The two sizes differ after the resize: the full height of 600 is kept, and the width drops
    // from the window's 300 to 277.
    EXPECT_EQ(engine->ScreenPixels(), core::IVec2(277, 600));
    EXPECT_EQ(engine->WindowPixels(), core::IVec2(300, 600));
}

TEST_F(EngineFixture, EveryWayOfClosingEndsInOneClosePath) {
    struct Way {
        const char* name;
        std::function<void(engine::HeadlessPlatform&, engine::Engine&)> close;
    };
    const Way ways[] = {
        {"window", [](engine::HeadlessPlatform& p,
                      engine::Engine&) { p.Inject(PlatformEvent::Of(PlatformEventKind::CloseRequested)); }},
        {"SIGTERM", [](engine::HeadlessPlatform&, engine::Engine&) { std::raise(SIGTERM); }},
        {"SIGINT", [](engine::HeadlessPlatform&, engine::Engine&) { std::raise(SIGINT); }},
        {"SIGHUP", [](engine::HeadlessPlatform&, engine::Engine&) { std::raise(SIGHUP); }},
        {"SIGQUIT", [](engine::HeadlessPlatform&, engine::Engine&) { std::raise(SIGQUIT); }},
        {"quit", [](engine::HeadlessPlatform&, engine::Engine& e) { e.Quit(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // GoogleTest has already called SetUp once; this repeats it for every way, because a
        // closed engine cannot serve for the next.
        SetUp();
        int closes = 0;
        int frames = 0;
        engine->OnClose().Connect([&] { ++closes; });
        engine->On(FrameStage::Updates, [&](const engine::Time&) {
            if (++frames == 3) way.close(*platform, *engine);
        });
        EXPECT_EQ(engine->Run(), 0);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(frames, 3) << "the frame after the request only closes";
        EXPECT_TRUE(engine->Closed());
        // A further frame on the closed engine must not send the close signal a second time.
        engine->RunFrame();
        EXPECT_EQ(closes, 1);
    }
}

} // namespace
