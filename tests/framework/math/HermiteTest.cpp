/*
 * Checks the spline's curve values, its text form and its errors, then the small matrix type. Keys
 * are given as time, value and two tangents, and the text form writes them as four numbers split
 * by colons, with semicolons between keys.
 */
#include "framework/math/Hermite.h"
#include "core/Errors.h"
#include "framework/math/Matrix2x2.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Nimbra::Common;

namespace {

TEST(HermiteSpline, EvaluateParseAndEnds) {
    HermiteSpline s;
    s.AddKey({0, 0, 0, 0});
    s.AddKey({1, 1, 0, 0});
    // Times outside the keys hold the nearest end value: -1 gives 0 and 2 gives 1.
    struct {
        float t, v;
    } cases[] = {{0.5f, 0.5f}, {-1, 0}, {2, 1}, {1, 1}, {0, 0}};
    for (auto c : cases)
        EXPECT_FLOAT_EQ(s.Evaluate(c.t), c.v) << c.t;
    HermiteSpline line;
    // Slope 1 over a segment of length 2 must give a straight line. That holds only if tangents
    // are scaled by the segment's length; unscaled, time 0.5 would give 0.40625.
    line.AddKey({0, 0, 1, 1});
    line.AddKey({2, 2, 1, 1});
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.5f);

    // Keys may come out of order and are sorted by time.
    HermiteSpline parsed = HermiteSpline::Parse("1:10:0:0;0:0:0:0;");
    ASSERT_EQ(parsed.KeysCount(), 2);
    EXPECT_EQ(parsed[0].time, 0);
    EXPECT_EQ(parsed[1].value, 10);
    std::string text;
    HermiteSpline::Parse("0:1:0:0;2.5:0.5:-1:-1").Serialize(text);
    // A final semicolon is written even if the parsed text had none.
    EXPECT_EQ(text, "0:1:0:0;2.5:0.5:-1:-1;");
    EXPECT_THROW(HermiteSpline().Evaluate(0), core::IndexOutOfRange);
    EXPECT_THROW(HermiteSpline::Parse("1:2:3"), std::invalid_argument);
    EXPECT_FLOAT_EQ(Hermite::CubicSimple(0, 0, 0.5f), 0.5f);
}

TEST(Matrix2x2, RotationAndText) {
    core::Vec2 v = Matrix2x2::Rotation(static_cast<float>(M_PI / 2)) * core::Vec2(1, 0);
    // The float cosine of a quarter turn is not exactly 0, hence the tolerance.
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    EXPECT_EQ(Matrix2x2::Identity() * core::Vec2(3, -2), core::Vec2(3, -2));
    EXPECT_EQ(Matrix2x2(1, 2, 3, 4).ToString(), "{1,2   ,3,4}");
}

} // namespace
