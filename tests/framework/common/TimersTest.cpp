/*
 * Checks the run queue, the timers and the time manager against a clock that moves only when a
 * test moves it. Step stands for one frame: it advances the clock, then lets Timer::Update fire
 * what is due. Failures inside callbacks are expected to be logged and not to stop the rest, so
 * the log guards are part of what is checked.
 */
#include "engine/TimeClock.h"
#include "framework/common/Clocks.h"
#include "framework/common/RoutineQueuePrivate.h"
#include "framework/common/TimeManager.h"
#include "framework/common/Timer.h"
#include "framework/develop/DevTools.h"
#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Nimbra::Common;

namespace {

class TimersTest : public testing::Test {
protected:
    engine::ManualClock clock;
    void SetUp() override { Clocks::Use(&clock); }
    void Step(double seconds) {
        clock.Advance(seconds);
        Timer::Update();
    }
};

TEST_F(TimersTest, QueueRunsOnlyWhatWasThere) {
    RoutineQueuePrivate::Run run;
    RoutineQueuePrivate queue("BeforeUpdate", run);
    std::vector<int> calls;
    queue.Add(
        [&] {
            calls.push_back(1);
            // Added while the queue is running, this call waits for the next run; a routine that
            // adds itself again therefore cannot keep one run going for ever.
            queue.Add([&] { calls.push_back(3); }, "later");
        },
        "first");
    // The exception is logged and the routine dropped, and "second" behind it still runs.
    queue.Add([&] { throw std::runtime_error("dropped"); }, "bad");
    queue.Add([&] { calls.push_back(2); }, "second");
    {
        testing_support::ExpectLog dropped(core::LogLevel::Exception, "dropped");
        run();
    }
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    run();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimersTest, OneShotRepeatAndOverflow) {
    int once = 0, repeats = 0;
    Timer::Create(
        0.0f, [&] { ++once; }, "zero");
    auto rep = Timer::Create(
        0.1f, [&] { ++repeats; }, "rep", true);
    // Each step covers two whole periods of 0.1 s, yet the timer fires once in it, so two steps
    // give 2 and not 4 or 5.
    Step(0.25);
    Step(0.25);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 2) << "a repeating timer fires at most once a frame";
    rep->Remove();
    {
        testing_support::ExpectLog twice(core::LogLevel::Warning, "timer already removed. Name rep");
        rep->Remove();
    }
    std::vector<core::Ref<Timer>> many;
    // The two timers above are gone by now, so these fill every slot. Their 1000 s delay keeps
    // them in place through the step below.
    for (int i = 0; i < Timer::kSlots; ++i)
        many.push_back(Timer::Create(
            1000.0f, [] {}, "filler"));
    int lost = 0;
    core::Ref<Timer> overflow;
    {
        testing_support::ExpectLog full(core::LogLevel::Warning, "Timers overflow");
        // With no slot free, Create still returns a timer, so callers need no null check; it does
        // not fire, and it can be removed like another.
        overflow = Timer::Create(
            0.0f, [&] { ++lost; }, "lost");
    }
    Step(1);
    EXPECT_EQ(lost, 0);
    overflow->Remove();
    EXPECT_TRUE(overflow->Removed());
}

TEST_F(TimersTest, BoundTimerCountsOnlyWhileItsEnvironmentIsCurrent) {
    auto home = core::Make<core::Object>();
    auto battle = core::Make<core::Object>();
    const core::Object* current = battle.Get();
    // The source reads current by reference, so assigning to that variable is what switches the
    // environment below.
    Timer::SetCurrentEnvironmentSource([&] { return current; });
    testing_support::ExpectLog pauses(core::LogLevel::Warning, "  -- ", 2);
    int fired = 0;
    Step(0.5);
    Timer::Create(
        2.0f, [&] { ++fired; }, "bound", false, home.Get());
    Step(10);
    EXPECT_EQ(fired, 0);
    current = home.Get();
    Timer::ResumeByEnvironment(home.Get());
    // The 10 s spent elsewhere do not count: 1.9 s after the return is short of the 2 s delay, and
    // 2.1 s is past it.
    Step(1.9);
    EXPECT_EQ(fired, 0);
    Step(0.2);
    EXPECT_EQ(fired, 1) << "fires 2 s of unpaused time after creation";
}

TEST_F(TimersTest, FailingTimerIsReportedAndRemovedByIdentity) {
    core::Ref<Timer> replacement;
    int survivor = 0;
    core::Ref<Timer> bad;
    bad = Timer::Create(
        0.0f,
        [&] {
            // The callback frees its own slot, puts a new timer in it and then throws. Cleaning up
            // after the exception by slot alone would remove the replacement, so the timer itself
            // has to be compared.
            bad->Remove();
            replacement = Timer::Create(
                0.05f, [&] { ++survivor; }, "replacement");
            throw std::runtime_error("boom");
        },
        "bad");
    {
        testing_support::ExpectLog err(core::LogLevel::Warning,
                                       "!!Error!! Timer update exception. Timer 'bad' : boom");
        Step(0.01);
    }
    ASSERT_TRUE(replacement);
    EXPECT_FALSE(replacement->Removed()) << "the timer now in the slot survives";
    Step(0.1);
    EXPECT_EQ(survivor, 1);
    bool sawIssue = false;
    for (auto& e : Nimbra::Statistic::MetricsController::Queued()) {
        auto* custom = dynamic_cast<Nimbra::Statistic::CustomEvent*>(e.get());
        if (custom && custom->SingleParam.name == "timer.exception") sawIssue = true;
    }
    EXPECT_TRUE(sawIssue);
    Nimbra::Develop::DevTools::Update(0);
    const auto& reports = Nimbra::Develop::DevTools::Reports();
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(), [](const Nimbra::Develop::Report& r) {
        return r.header == "Timer update exception. Timer 'bad' : boom" && r.group == "Common" &&
               r.level == Nimbra::Develop::ReportLevel::error && r.content.starts_with("Stack: ");
    })) << "the failure reaches the diagnostics";
}

TEST_F(TimersTest, ClockTicksOncePerChangedSecond) {
    TimeManager time;
    int ticks = 0;
    time.OnTick += [&] { ++ticks; };
    clock.Advance(100);
    time.Update();
    // The second update falls in the same second, so it does not tick.
    time.Update();
    EXPECT_EQ(ticks, 1);
    clock.SetUtcMilliseconds(int64_t{100} * 1000 + 250);
    time.Update();
    EXPECT_EQ(ticks, 2) << "a clock set back still ticks";
    EXPECT_DOUBLE_EQ(time.LocalAccuraccyTime(), 100.25);
    time.SetServerTime(130);
    clock.Advance(5);
    time.Update();
    // Setting the server time to 130 at local second 100 fixes a difference of 30, which stays the
    // same as the clock moves on.
    EXPECT_EQ(time.ServerTime(), time.LocalTime() + 30);
}

} // namespace
