/*
 * Checks frame timing without real waiting: a ManualClock is advanced by hand, Time turns its
 * readings into deltas and fixed steps at BeginFrame, and FramePacer moves it on to the next
 * frame's start in Wait. The clock has to be advanced before the call that reads it, since a frame
 * begun without that sees no time pass.
 */
#include "engine/Time.h"
#include "engine/TimeClock.h"
#include "engine/TimePacer.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeTest, DeltaIsClampedSmoothedAndNeverZero) {
    engine::ManualClock clock;
    engine::Time time(clock);
    time.BeginFrame();
    EXPECT_FLOAT_EQ(time.Delta(), engine::Time::kNominalDeltaSeconds) << "first frame has the nominal delta";
    EXPECT_EQ(time.FrameCount(), 1);

    clock.Advance(5.0);
    time.BeginFrame();
    EXPECT_FLOAT_EQ(time.Delta(), engine::Time::kMaxDeltaSeconds) << "a stall is clamped";
    EXPECT_EQ(time.FixedSteps(), engine::Time::kMaxFixedStepsPerFrame);
    // Only the delta is clamped; the time since start keeps the whole 5 seconds of the stall.
    EXPECT_DOUBLE_EQ(time.SinceStart(), 5.0);

    for (int i = 0; i < 200; ++i)
        time.BeginFrame(); // no time passes at all
    // The plain delta does fall to zero when the clock stands still; the smoothed one is what
    // stays above it. The frame count is 1 + 1 + 200 = 202.
    EXPECT_FLOAT_EQ(time.Delta(), 0.0f);
    EXPECT_GT(time.SmoothDelta(), 0.0f);
    EXPECT_EQ(time.FrameCount(), 202);
}

TEST(TimeTest, FixedStepsKeepPaceWithFrames) {
    engine::ManualClock clock;
    engine::Time time(clock);
    time.BeginFrame();
    int steps = time.FixedSteps();
    for (int i = 0; i < 60; ++i) {
        clock.Advance(1.0 / 60.0);
        time.BeginFrame();
        steps += time.FixedSteps();
    }
    // A second and one nominal frame of 20 ms steps.
    EXPECT_NEAR(steps, 50, 1);
}

TEST(TimeTest, ManualClockMovesTheWallClockToo) {
    engine::ManualClock clock(1000);
    engine::Time time(clock);
    clock.Advance(1.25);
    time.BeginFrame();
    // 1000 ms at the start plus 1.25 s gives 2250.
    EXPECT_EQ(time.UtcMilliseconds(), 2250);
    clock.SetUtcMilliseconds(50000);
    EXPECT_EQ(clock.UtcMilliseconds(), 50000);
    EXPECT_DOUBLE_EQ(clock.MonotonicSeconds(), 1.25) << "the monotonic clock never jumps with the date";
    clock.Advance(0.5);
    EXPECT_EQ(clock.UtcMilliseconds(), 50500);
    // No frame was begun after the last advance, so RealTime reads the clock directly: 1.25 + 0.5.
    EXPECT_DOUBLE_EQ(time.RealTime(), 1.75);
}

TEST(FramePacerTest, SleepsToSixtyFramesWhateverTheWorkTakes) {
    const double p = 1.0 / 60.0;
    const double d = 0.001 + p; // the first frame's end starts the schedule
    struct Step {
        double workSeconds;
        // The clock reading at which Wait should return. In milliseconds d is 17.7; frame two ends
        // its work at 27.7 and waits until 34.3; frame three works until 54.3, past its deadline
        // of 51.0, and goes on at once; frame four is back on schedule at 67.7. The stall ends at
        // 567.7, and the frame after it is due one period later, at 584.3.
        double nextStart;
    };
    // Short frames wait for their deadline; an overrun starts the next frame at once
    // and the one after catches up; a stall starts a fresh schedule.
    const Step steps[] = {
        {0.001, d},         {0.010, d + p},         {0.020, d + p + 0.020},
        {0.001, d + 3 * p}, {0.5, d + 3 * p + 0.5}, {0.001, d + 4 * p + 0.5 + 0.0},
    };
    engine::ManualClock clock;
    engine::FramePacer pacer;
    int frame = 0;
    for (const Step& s : steps) {
        clock.Advance(s.workSeconds);
        pacer.Wait(clock);
        EXPECT_NEAR(clock.MonotonicSeconds(), s.nextStart, 1e-9) << "frame " << frame++;
    }
    int frames = 0;
    const double from = clock.MonotonicSeconds();
    // The small margin keeps rounding from letting a 601st frame in when the clock lands a hair
    // under ten seconds.
    while (clock.MonotonicSeconds() < from + 10.0 - 1e-9) {
        clock.Advance(0.002);
        pacer.Wait(clock);
        ++frames;
    }
    EXPECT_EQ(frames, 600);
}

} // namespace
