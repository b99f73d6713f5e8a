/*
 * Drives the application's main loop by hand and checks updatable objects, failures, closing,
 * restarting, the environment stack, bound timers and the back key. The fixture installs a manual
 * clock, then starts the application with a TestEnv, and Frame moves the clock and runs one cycle.
 * Environments write their lifecycle steps through the global gLog into the fixture's log, where
 * tests read their order. Pushes, pops and back key presses are requested first and looked at
 * after a Frame.
 */
#include "engine/TimeClock.h"
#include "framework/FApplication.h"
#include "framework/common/Clocks.h"
#include "framework/common/Timer.h"
#include "framework/develop/DevTools.h"
#include "support/LogGuard.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Nimbra;
using namespace Nimbra::Environments;

namespace {

// Points at the running fixture's log and is cleared in TearDown. An environment that is stopped
// or deleted later then finds null in Note and writes nothing, where it would otherwise reach a
// destroyed vector.
std::vector<std::string>* gLog = nullptr;

class TestEnv : public Environment {
public:
    explicit TestEnv(std::string name)
        : name_(std::move(name)) {}
    std::string TypeName() const override { return name_; }
    int updates = 0;

protected:
    core::Ref<IEnvironmentGui> CreateGUI() override { return nullptr; }
    void ActivationAction() override { Note("activate"); }
    void DeactivationAction() override { Note("deactivate"); }
    void DeleteAction() override { Note("delete"); }
    // Counted but not logged, so the log holds lifecycle steps alone and can be compared whole.
    void UpdateAction() override { ++updates; }

private:
    void Note(const char* what) {
        if (gLog) gLog->push_back(name_ + "." + what);
    }
    std::string name_;
};

class ApplicationTest : public testing::Test {
protected:
    engine::ManualClock clock;
    std::vector<std::string> log;
    core::Ref<TestEnv> startup;
    int quits = 0;

    void SetUp() override {
        Common::Clocks::Use(&clock);
        gLog = &log;
        FApplication::Hooks().quit = [this] { ++quits; };
        // The factory also stores what it makes in startup, which gives the tests a handle on the
        // environment that the application starts with.
        FApplication::InitApplication([this] { return startup = core::Make<TestEnv>("Startup"); });
    }
    void TearDown() override { gLog = nullptr; }
    // The clock moves before the cycle, so code that reads the clock and code that takes the
    // passed seconds see the same step. Removed objects are released after the cycle, when the
    // loop is no longer walking over them.
    void Frame(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        FApplication::UpdateCycle(static_cast<float>(seconds));
        core::ReleaseRemoved();
    }
};

struct Probe : IUpdatableObject {
    std::vector<int>* calls;
    int id;
    bool fail = false;
    std::function<void()> during;
    Probe(std::vector<int>* c, int i)
        : calls(c)
        , id(i) {}
    // The id is noted before anything can throw, so a failing probe still shows up in calls.
    void BeforeUpdate(float) override {
        calls->push_back(id);
        if (during) during();
        if (fail) throw std::runtime_error("probe failed");
    }
    void AfterUpdate(float) override {}
};

TEST_F(ApplicationTest, UpdatablesSurviveFailuresAndLateRegistration) {
    std::vector<int> calls;
    std::vector<core::Ref<Probe>> probes;
    for (int i = 0; i < 5; ++i) {
        // Registration takes a bare pointer; the Refs in this vector keep the probes alive through
        // the frame.
        probes.push_back(core::Make<Probe>(&calls, i));
        FApplication::RegisterUpdatableObject(probes.back().Get());
    }
    probes[2]->fail = true;
    auto late = core::Make<Probe>(&calls, 9);
    // Registers another object while the loop is walking over the registered ones. It has to run
    // in this same frame, after the rest.
    probes[4]->during = [&] { FApplication::RegisterUpdatableObject(late.Get()); };
    testing_support::ExpectLog report(core::LogLevel::Warning, "UpdaterException probe failed");
    Frame();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4, 9}));
    // Five probes, plus the late one, minus the one that threw: a failed object is taken off the
    // list.
    EXPECT_EQ(FApplication::UpdatableCount(), 5);
}

TEST_F(ApplicationTest, GuardedBlockFailureSkipsTheRestButNotTheAfterSteps) {
    Common::Timer::Create(
        0.0f, [] { throw std::logic_error("escaped"); }, "bad");
    int afterQueue = 0;
    FApplication::AfterUpdate().Add([&] { ++afterQueue; }, "after");
    // A failing timer action is caught by the table itself, so it is not what escapes:
    // a throwing environment update is.
    struct Broken : TestEnv {
        Broken()
            : TestEnv("Broken") {}
        void UpdateAction() override { throw std::runtime_error("env broke"); }
    };
    FApplication::Environments().PushEnvironment(core::Make<Broken>());
    testing_support::ExpectLog timerError(core::LogLevel::Warning, "!!Error!! Timer update exception");
    testing_support::ExpectLog critical(core::LogLevel::Warning, "MainLoop exception: env broke");
    testing_support::ExpectLog pushError(core::LogLevel::Warning, "Unhandled Push environment exception");
    Frame();
    Frame();
    // Queued once and counted over two frames: 1 means that the queue ran in spite of the failures
    // and did not run the action again.
    EXPECT_EQ(afterQueue, 1);
}

TEST_F(ApplicationTest, CloseRaisesOnceEvenWhenASubscriberThrows) {
    int second = 0;
    FApplication::applicationClosed() += [] { throw std::runtime_error("first"); };
    FApplication::applicationClosed() += [&] { ++second; };
    testing_support::ExpectLog failure(core::LogLevel::Exception, "first");
    FApplication::Close();
    FApplication::Close();
    // The first subscriber's exception ends the round, so the second is not reached. The close is
    // still completed, and the second call to Close does not quit again.
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(FApplication::IsClosed());
    EXPECT_EQ(quits, 1);
}

TEST_F(ApplicationTest, RestartPreparationSuspendsReleasesAndDropsFailures) {
    std::vector<std::string> steps;
    FApplication::Hooks().prepareToReload = [&] { steps.push_back("reload"); };
    FApplication::Hooks().loadFirstScene = [&] { steps.push_back("scene"); };
    FApplication::onApplicationRestartPreparing() += [&] {
        steps.push_back("first");
        throw std::runtime_error("subscriber");
    };
    FApplication::onApplicationRestartPreparing() += [&] { steps.push_back("second"); };
    int queued = 0;
    FApplication::BeforeUpdate().Add([&] { ++queued; }, "waits");

    FApplication::PrepareToRestert([&] {
        steps.push_back("prepared");
        throw std::runtime_error("callback");
    });
    // "second" is missing because the throw from "first" ends that event. The callback's own throw
    // does not keep the scene from being loaded.
    EXPECT_EQ(steps, (std::vector<std::string>{"reload", "first", "prepared", "scene"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "Startup.delete"), log.end());
    Frame();
    EXPECT_EQ(queued, 0) << "a suspended loop runs no queue";

    steps.clear();
    FApplication::PrepareToRestert();
    // No callback is passed this time, so "prepared" is absent for that reason, and "first"
    // because the subscribers are gone.
    EXPECT_EQ(steps, (std::vector<std::string>{"reload", "scene"})) << "subscribers were dropped";
}

TEST_F(ApplicationTest, PushThenPopAndTheBoundTimerPausesUnderThePush) {
    auto& envs = FApplication::Environments();
    Frame();
    auto home = core::Make<TestEnv>("Home");
    envs.PushEnvironment(home);
    Frame();
    EXPECT_EQ(envs.Current(), home.Get());
    EXPECT_EQ(home->updates, 1) << "updated once in the frame of its push";
    testing_support::ExpectLog pauses(core::LogLevel::Warning, "  -- ", 2);
    int fired = 0;
    Common::Timer::Create(
        2.0f, [&] { ++fired; }, "bound", false, home.Get());
    Frame(0.5);
    auto battle = core::Make<TestEnv>("Battle");
    envs.PushEnvironment(battle);
    Frame();
    for (int i = 0; i < 10; ++i)
        Frame(1.0);
    EXPECT_EQ(fired, 0);
    // Leaves just the steps of the pop to compare. The leaving environment has to be finished
    // before the one below is activated.
    log.clear();
    envs.PopEnvironment();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Battle.deactivate", "Battle.delete", "Home.activate"}));
    // 0.5 + 1.3 = 1.8 s, or about 1.83 with the two short frames around the push and pop, is still
    // below 2. The next 0.3 s takes the timer past it, while the ten seconds under Battle count
    // for nothing.
    Frame(1.3);
    EXPECT_EQ(fired, 0);
    Frame(0.3);
    EXPECT_EQ(fired, 1) << "2 s of the home's own time: 0.5 before the push and 1.5 after the pop";
}

TEST_F(ApplicationTest, TransitionHandlerReplacesTheTarget) {
    auto& envs = FApplication::Environments();
    envs.PopEnvironment(); // the start-up environment pops itself onto nothing
    auto battle = core::Make<TestEnv>("Battle");
    envs.PushEnvironment(battle);
    Frame();
    EXPECT_EQ(envs.StackDepth(), 1) << "the removed start-up environment stays below";
    auto home = core::Make<TestEnv>("Home");
    // Added after Battle is in place, so it acts on the pop alone. Without it the pop would lead
    // back to the environment below.
    envs.OnEnvironmentTransition += [&](Transition& t) { t.ReplaceTagretEnvironment(home.Get()); };
    envs.PopEnvironment();
    Frame();
    EXPECT_EQ(envs.Current(), home.Get());
    // The depth counts what lies below the current environment, so with Home current and nothing
    // under it the result is 0.
    EXPECT_EQ(envs.StackDepth(), 0);
    EXPECT_TRUE(startup->Removed);
}

TEST_F(ApplicationTest, BackKeyQueuesOneRunAndKeepsRefusingHandlers) {
    Frame();
    int calls = 0;
    // Returning false refuses the key press, which leaves the handler in place for the next one.
    startup->PushEscapeAction([&] {
        ++calls;
        return false;
    });
    startup->Escape();
    startup->Escape();
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(startup->EscapeActionCount(), 1);
    startup->PopEscapeAction();
    startup->Escape();
    Frame();
    EXPECT_EQ(calls, 1);

    // Only the handler on top comes off by its id.
    const uint64_t below = startup->PushEscapeAction([] { return false; });
    const uint64_t top = startup->PushEscapeAction([] { return false; });
    // An id that is not on top is refused and changes nothing; the same goes for the top id once
    // it has been taken off.
    EXPECT_FALSE(startup->PopCurrentEscapeAction(below));
    EXPECT_TRUE(startup->PopCurrentEscapeAction(top));
    EXPECT_FALSE(startup->PopCurrentEscapeAction(top));
    EXPECT_EQ(startup->EscapeActionCount(), 1);
}

} // namespace
