/*
 * Pins the exact results of the simulation's small building blocks: random numbers, splines, the
 * event timeline, change records, scaled values, 2D bases and shape tests. Each test works on
 * objects of its own and needs no battle. The tick source is the exception, being shared by the
 * whole process, so the test that replaces it also clears it.
 */
#include "core/json/JsonReader.h"
#include "domain/simulation/collision/GJK_Solver.h"
#include "domain/simulation/core/ActionTimeline.h"
#include "domain/simulation/core/Basis2D.h"
#include "domain/simulation/core/ChangeRecords.h"
#include "domain/simulation/core/DifficaltyScaledValue.h"
#include "domain/simulation/core/FastRandom.h"
#include "domain/simulation/core/ListOfChangings.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/core/TickSource.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using namespace Tarvok::Battle;

TEST(FastRandom, SeedsSwapHalvesAndRangesHoldTheirBounds) {
    Core::FastRandom r(0);
    EXPECT_EQ(r.x, 0u);
    EXPECT_EQ(r.y, 842502087u);
    EXPECT_EQ(r.z, 3579807591u);
    EXPECT_EQ(r.w, 273326509u);
    // 65538 is 0x00010002; with its 16-bit halves swapped it is 0x00020001, or 131073.
    r.SetSeed(65538);
    EXPECT_EQ(r.x, 131073u);

    // A snapshot to show that an empty range returns its bound without drawing, so w does not move
    // and the sequence stays in step.
    const Core::FastRandom before = r;
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.w, before.w);
    EXPECT_THROW(r.Range(5, 4), std::out_of_range);
    for (int i = 0; i < 1000; ++i) {
        // The widest range there is: its width, 2^32 - 1, does not fit a signed 32-bit number.
        // Whole-number ranges leave out the upper bound, while the float range below may reach it.
        const int32_t v = r.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
        const float f = r.Range(0.8f, 1.25f);
        EXPECT_GE(f, 0.8f);
        EXPECT_LE(f, 1.25f);
    }
}

TEST(FastRandom, SeedingByTicksInOneMillisecondStillDiffers) {
    // A frozen clock gives both generators the same tick, so something besides the time must enter
    // the seed.
    Core::SetTickSource([] { return 77; });
    Core::FastRandom a, b;
    a.SetByTicks();
    b.SetByTicks();
    EXPECT_NE(a.NextUInt(), b.NextUInt());
    Core::SetTickSource({});
}

TEST(Spline, EvaluatesLikeTheHermiteSplineButNeverYieldsNotANumber) {
    // The keys stand in reverse order and end in a stray semicolon, and both must be accepted.
    // Slopes of 1 make the curve value = time; outside the keys it holds the end values, 0 and 2.
    const Core::Spline line = Core::Spline::Parse("2:2:1:1;0:0:1:1;");
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(9.0f), 2.0f);
    EXPECT_FLOAT_EQ(line.Length(), 2.0f);

    // A step authored as two keys at one time jumps to the later value.
    const Core::Spline step = Core::Spline::Parse("0:0:0:0;1:0:0:0;1:5:0:0;2:5:0:0");
    // At 1.0 the two middle keys are zero time apart, where dividing by the segment length would
    // give not-a-number.
    for (float t : {0.5f, 1.0f, 1.5f}) {
        EXPECT_FALSE(std::isnan(step.Evaluate(t))) << t;
    }
    EXPECT_FLOAT_EQ(step.Evaluate(1.5f), 5.0f);

    const Core::Spline none = Core::Spline::Parse("");
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none.Evaluate(1.0f), 0.0f);
    EXPECT_EQ(none.Length(), 0.0f);

    const core::Json map = core::ParseJson(R"({"path":"0:0:0;1:x:0:0"})");
    try {
        Core::ReadSpline(map, "path");
        FAIL() << "a malformed key must fail the load";
    } catch (const Core::LoadError& error) {
        // The message has to name the map key, since the bad text alone would not tell where it
        // came from.
        EXPECT_NE(std::string(error.what()).find("key 'path'"), std::string::npos) << error.what();
    }
}

TEST(ActionTimeline, RunsInTimeOrderAndKeepsEventsAddedWhileRunning) {
    Core::ActionTimeline timeline;
    std::string order;
    timeline.AddEvent([&] { order += "1"; }, 1.0f);
    timeline.AddEvent([&] { order += "3"; }, 3.0f);
    timeline.AddEvent([&] { order += "2a"; }, 2.0f);
    timeline.AddEvent([&] { order += "2b"; }, 2.0f);
    timeline.AddEvent(
        [&] {
            order += "0";
            // Added behind the running event: it must still run.
            timeline.AddEvent([&] { order += "n"; }, 0.5f);
        },
        0.5f);
    // Events due exactly at 2 are included, and equal times keep the order they were added in. The
    // event at 0.5 adds another at 0.5, which runs next, before "1"; only the one at 3 is left.
    timeline.Update(2.0f);
    EXPECT_EQ(order, "0n12a2b");
    EXPECT_EQ(timeline.Count(), 1);
    EXPECT_THROW(timeline.AddEvent([] {}, 1.0f, 0.5f), std::invalid_argument);
}

TEST(ActionTimeline, AFailingEventIsNotRunAgain) {
    Core::ActionTimeline timeline;
    int runs = 0;
    timeline.AddEvent(
        [&] {
            ++runs;
            throw std::runtime_error("boom");
        },
        1.0f);
    EXPECT_THROW(timeline.Update(1.0f), std::runtime_error);
    // The exception leaves Update, yet the event counts as spent once it has started, so a later
    // update must not find it again.
    timeline.Update(2.0f);
    EXPECT_EQ(runs, 1);
}

TEST(ChangeRecords, ExpiredRecordsLeaveFromTheFrontOnly) {
    Core::ListOfChangings<Core::EntityActivateChanged> list(4);
    // The second number is the frame a record expires on, and that frame is included: frame 3
    // survives RemoveExpired(2) and goes with RemoveExpired(3).
    list.push_back({1, 3});
    list.push_back({2, 5});
    list.push_back({3, 4});
    list.RemoveExpired(2);
    EXPECT_EQ(list.size(), 3u);
    list.RemoveExpired(3);
    EXPECT_EQ(list.size(), 2u);
    list.RemoveExpired(70000); // frames are kept in full, past 65,535
    EXPECT_TRUE(list.empty());

    using E = Core::ComponentEvent;
    // The id takes the low five bits and the data kind sits above them: 10 + 32 = 42. So 31 is the
    // largest id, and 32 would spill into the kind.
    EXPECT_EQ(E::PackData(10, E::PackedData::CustomInt), 42);
    EXPECT_EQ(E::UnpackID(42), 10);
    EXPECT_EQ(E::PackData(31, E::PackedData::None), 31);
    EXPECT_THROW(E::PackData(32, E::PackedData::None), std::out_of_range);
}

TEST(DifficaltyScaledValue, RoundsPerTierAndTreatsLowTiersAsTheFirst) {
    // Each tier above the first adds 2.4 before rounding: 12.4 gives 12 and 14.8 gives 15. Tier 0
    // is held at 10 instead of dropping to 7.6.
    Core::DifficaltyScaledValue v(10.0f, 2.4f);
    EXPECT_EQ(v.CalculateAsInt(1), 10);
    EXPECT_EQ(v.CalculateAsInt(2), 12);
    EXPECT_EQ(v.CalculateAsInt(3), 15);
    EXPECT_EQ(v.CalculateAsInt(0), 10);
}

TEST(Basis2D, SplitsAlongAndAcrossAnUnnormalisedForward) {
    const Core::Basis2D up(core::Vec2(0.0f, 1.0f));
    // Side is forward turned a quarter counterclockwise, (x, y) to (-y, x), and keeps its length.
    EXPECT_EQ(up.Side, core::Vec2(-1.0f, 0.0f));
    const Core::LinearCombination2D k = up.GetDecomposition({1.0f, 0.0f});
    EXPECT_FLOAT_EQ(k.ForwardComponent, 0.0f);
    EXPECT_FLOAT_EQ(k.SideComponent, -1.0f);
    // A longer forward scales both parts, and applying gives back forward x along + side x across.
    const Core::Basis2D longer(core::Vec2(2.0f, 0.0f));
    // The parts are plain dot products with (2, 0) and (0, 2). Feeding them back to Apply would
    // give (12, 4), four times the input, so the two calls undo each other only for a forward of
    // length 1.
    const Core::LinearCombination2D m = longer.GetDecomposition({3.0f, 1.0f});
    EXPECT_FLOAT_EQ(m.ForwardComponent, 6.0f);
    EXPECT_FLOAT_EQ(m.SideComponent, 2.0f);
    EXPECT_EQ(longer.Apply({1.0f, 0.5f}), core::Vec2(2.0f, 1.0f));
}

TEST(GJK, ShapesMeetOrMissLikeTheirGeometry) {
    BackEnd::GJK_Solver solver;
    BackEnd::CircleProjection a, b;
    a.Set({0.0f, 0.0f}, 5.0f);
    // The radii add up to 10, so centres 9 apart meet and centres 11 apart miss.
    b.Set({9.0f, 0.0f}, 5.0f);
    EXPECT_TRUE(solver.CheckCollisionExist(a, b));
    b.Set({11.0f, 0.0f}, 5.0f);
    EXPECT_FALSE(solver.CheckCollisionExist(a, b));
    BackEnd::RayProjection ray;
    ray.Set({-10.0f, 4.0f}, {10.0f, 4.0f});
    EXPECT_TRUE(solver.CheckCollisionExist(a, ray));
    ray.Set({-10.0f, 6.0f}, {10.0f, 6.0f});
    EXPECT_FALSE(solver.CheckCollisionExist(a, ray));
    // The vertex count is fixed at construction, and the corners are then set in order round the
    // square.
    BackEnd::PoligoneProjection box(4);
    box.SetVertex(0, {1.0f, 1.0f});
    box.SetVertex(1, {1.0f, -1.0f});
    box.SetVertex(2, {-1.0f, -1.0f});
    box.SetVertex(3, {-1.0f, 1.0f});
    EXPECT_TRUE(solver.CheckContains(box, {0.5f, 0.5f}));
    EXPECT_FALSE(solver.CheckContains(box, {1.5f, 0.5f}));
}

} // namespace
