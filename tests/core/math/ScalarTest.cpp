/*
 * Checks the scalar helpers through a table and the vector helpers through direct calls. The table
 * calls each helper while it is being built, so by the time the loop runs it only compares stored
 * results and names the failing row. Vector results that should be exact are compared with ==, and
 * those that pass through a square root or trigonometry get a tolerance.
 */
#include "core/math/Scalar.h"
#include "core/math/Vector.h"

#include <gtest/gtest.h>

namespace {

// Angle results are not wrapped back into one turn. LerpAngle from 350 to 10 takes the short arc
// of 20, adds half of it and gives 360, not 0; MoveTowardsAngle likewise arrives at 370.
TEST(Scalar, WrappingAndAngleHelpers) {
    struct Case {
        const char* what;
        float actual;
        float expected;
    } cases[] = {
        {"Repeat in range", core::Repeat(2.5f, 3.0f), 2.5f},
        {"Repeat past length", core::Repeat(7.0f, 3.0f), 1.0f},
        {"Repeat negative", core::Repeat(-1.0f, 3.0f), 2.0f},
        {"Repeat tiny negative stays below length", core::Repeat(-1e-9f, 360.0f), 0.0f},
        {"PingPong rising", core::PingPong(1.5f, 2.0f), 1.5f},
        {"PingPong falling", core::PingPong(3.0f, 2.0f), 1.0f},
        {"DeltaAngle across 0", core::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle backwards", core::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle half turn", core::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle many turns", core::DeltaAngle(0.0f, 725.0f), 5.0f},
        {"LerpAngle short arc", core::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle clamps", core::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f},
        {"MoveTowards step", core::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards no overshoot", core::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"MoveTowards down", core::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
        {"MoveTowardsAngle short arc", core::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle arrives", core::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 370.0f},
        {"Sign of zero", core::Sign(0.0f), 1.0f},
        {"Sign of negative", core::Sign(-0.1f), -1.0f},
        {"Clamp01", core::Clamp01(1.5f), 1.0f},
        {"Lerp clamps", core::Lerp(2.0f, 4.0f, 1.5f), 4.0f},
        {"LerpUnclamped", core::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
        {"InverseLerp", core::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f},
        {"InverseLerp clamps", core::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f},
        {"InverseLerp empty range", core::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f},
        {"SmoothStep middle", core::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
        {"SmoothStep eases in", core::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
        {"SmoothStep clamps", core::SmoothStep(0.0f, 10.0f, -1.0f), 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.what;
    // In float, -1e-9 + 360 rounds to 360 itself, so adding the length to a negative remainder is
    // not enough. The result must stay strictly below the length.
    EXPECT_LT(core::Repeat(-1e-9f, 360.0f), 360.0f);
    EXPECT_TRUE(core::Approximately(1.0f, 1.0f + 1e-7f));
    // Around zero a purely relative tolerance shrinks to almost nothing, so this row needs an
    // absolute floor.
    EXPECT_TRUE(core::Approximately(0.0f, 1e-7f));
    // A gap of 0.5 at a million is a relative 5e-7 and passes, while 0.001 next to 1 fails below.
    EXPECT_TRUE(core::Approximately(1e6f, 1e6f + 0.5f)) << "relative at large values";
    EXPECT_FALSE(core::Approximately(1.0f, 1.001f));
}

TEST(Vector, NearZeroNormalisesToZero) {
    // Dividing by a zero length would give NaN; short vectors must give exact zero instead, and
    // 1e-7 already counts as short.
    EXPECT_EQ(core::Normalized(core::Vec3(0)), core::Vec3(0));
    EXPECT_EQ(core::Normalized(core::Vec3(1e-7f, 0, 0)), core::Vec3(0));
    EXPECT_EQ(core::Normalized(core::Vec2(0)), core::Vec2(0));
    EXPECT_NEAR(core::Magnitude(core::Normalized(core::Vec3(3, 4, 12))), 1.0f, 1e-6f);
    EXPECT_EQ(core::Angle(core::Vec3(0), core::Vec3(1, 0, 0)), 0.0f);
    EXPECT_EQ(core::MoveTowards(core::Vec3(0), core::Vec3(10, 0, 0), 4.0f), core::Vec3(4, 0, 0));
    // The length is 10, so both parts are halved to reach 5.
    EXPECT_EQ(core::ClampMagnitude(core::Vec2(6, 8), 5.0f), core::Vec2(3, 4));
    EXPECT_NEAR(core::Angle(core::Vec3(1, 0, 0), core::Vec3(0, 0, 1)), 90.0f, 1e-4f);
    // Turning from +x towards -y is clockwise, which counts as negative.
    EXPECT_NEAR(core::SignedAngle(core::Vec2(1, 0), core::Vec2(0, -1)), -90.0f, 1e-4f);
    EXPECT_NEAR(core::SignedAngle(core::kVecForward, core::kVecRight, core::kVecUp), 90.0f, 1e-4f);
}

} // namespace
