/*
 * Checks keyframe curves: the value between and beyond keys, the upkeep of key order, and the text
 * form. Evaluation relies on keys sorted by time, so adding, moving and parsing keys each have to
 * put them in order. A bad index throws, while bad entries in a text are skipped and counted.
 */
#include "core/Errors.h"
#include "core/math/AnimationCurve.h"
#include "core/math/CurveText.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using core::AnimationCurve;
using core::CurveKey;

TEST(AnimationCurve, EvaluatesWithClampedEnds) {
    AnimationCurve ramp({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // Key fields are time, value, incoming and outgoing tangent. This segment is 2 long, so its
    // tangents must be scaled by 2: at time 0.5, a quarter of the way, the values give 0.3125 and
    // the tangents 0.1875, together 0.5.
    AnimationCurve line({{0, 0, 1, 1}, {2, 2, 1, 1}});
    AnimationCurve steep({{0, 0, 0, 2}, {1, 0, 0, 0}});
    AnimationCurve stepped({{0, 3, 0, std::numeric_limits<float>::infinity()}, {1, 7, 0, 0}});
    AnimationCurve single({{5, 4, 0, 0}});
    struct Case {
        const char* what;
        // Temporaries bound here by the braced table live as long as the table does. Giving Case a
        // constructor would end that and leave some rows dangling.
        const AnimationCurve& curve;
        float time;
        float expected;
    } cases[] = {
        {"flat tangents ease through the middle", ramp, 0.5f, 0.5f},
        {"flat tangents ease in", ramp, 0.25f, 0.15625f},
        {"before the first key", ramp, -1, 0},
        {"after the last key", ramp, 2, 1},
        {"at the last key", ramp, 1, 1},
        {"matching tangents give a straight line", line, 0.5f, 0.5f},
        {"tangents scale with the segment's length", steep, 0.5f, 0.25f},
        {"an infinite tangent holds the value", stepped, 0.9f, 3},
        {"one key is constant", single, -100, 4},
        {"one key is constant after", single, 100, 4},
        {"no keys give zero", AnimationCurve(), 1, 0},
        {"linear helper", AnimationCurve::Linear(0, 10, 4, 30), 1, 15},
    };
    // For the ramp at 0.25 the easing is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurve, KeysStaySortedOnEveryChange) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(CurveKey{1, 11, 0, 0}), 2) << "same time goes after";
    // The return value is the key's new index: moved from time 0 to time 3, it passes the other
    // three.
    EXPECT_EQ(curve.MoveKey(0, CurveKey{3, 30, 0, 0}), 3);
    std::vector<float> times;
    for (const CurveKey& key : curve.Keys())
        times.push_back(key.time);
    EXPECT_EQ(times, (std::vector<float>{1, 1, 2, 3}));
    // (11 + 20) / 2 = 15.5; starting from the earlier key at time 1, whose value is 10, would give
    // 15.
    EXPECT_NEAR(curve.Evaluate(1.5f), 15.5f, 1e-5f) << "after a step, the later key leads";
    EXPECT_THROW(curve[4], core::IndexOutOfRange);
    EXPECT_THROW(curve.RemoveKey(-1), core::IndexOutOfRange);
}

TEST(CurveText, RoundTripAndBadKeys) {
    AnimationCurve curve({{0, 1, 0, 0}, {2.5f, 0.5f, -1, -1}});
    EXPECT_EQ(core::CurveText(curve), "0:1:0:0;2.5:0.5:-1:-1");
    EXPECT_EQ(core::ParseCurveText(core::CurveText(curve)), curve);

    // Starts at -1 so that a count never written would be noticed.
    int skipped = -1;
    AnimationCurve read = core::ParseCurveText("1:10:0:0;x:5:0:0;0:0:0:0;1:2:3;", &skipped);
    // The empty piece after the last semicolon is not counted as a bad key.
    EXPECT_EQ(skipped, 2) << "a letter and a short key";
    ASSERT_EQ(read.Length(), 2);
    EXPECT_EQ(read[0].time, 0.0f) << "sorted on reading";
    EXPECT_EQ(read[1].value, 10.0f);
    EXPECT_TRUE(core::ParseCurveText("").Empty());
}

} // namespace
