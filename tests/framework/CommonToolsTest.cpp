/*
 * Checks the text forms of vectors and curves, the stack of random states and the Bezier
 * functions, with inputs that are missing or malformed as well as good ones.
 */
#include "core/math/Random.h"
#include "framework/common/Common.h"
#include "framework/math/Bezier.h"

#include <gtest/gtest.h>

using Nimbra::Common::Common;

namespace {

TEST(CommonTools, VectorAndCurveTexts) {
    EXPECT_EQ(Common::Vector3Deserialize("(1, 2, 3)"), core::Vec3(1, 2, 3));
    // A missing third number becomes 0, but a third number too many for a 2D vector throws.
    EXPECT_EQ(Common::Vector3Deserialize("(1, 2)"), core::Vec3(1, 2, 0));
    EXPECT_EQ(Common::Vector3Deserialize(std::nullopt), core::Vec3(0));
    EXPECT_EQ(Common::Vector2Deserialize("(0.5, -4)"), core::Vec2(0.5f, -4));
    EXPECT_THROW(Common::Vector2Deserialize("(1, 2, 3)"), std::invalid_argument);
    EXPECT_THROW(Common::Vector2Deserialize("(1, x)"), std::invalid_argument);

    core::AnimationCurve curve = Common::CurveDeserealize("0:0:0:0;x:1:0:0;1:2:0:0");
    EXPECT_EQ(curve.Length(), 2) << "the bad key is skipped";
    EXPECT_EQ(Common::CurveSerilize(curve), "0:0:0:0;1:2:0:0");
    EXPECT_EQ(Common::CurveDeserealize("").Length(), 0);
    EXPECT_FLOAT_EQ(Common::CurveDeserealize(std::nullopt).Evaluate(0.5f), 0.0f);
}

TEST(CommonTools, RandomStatesAndBezier) {
    Common::PushRandomState(42);
    const float first = core::SharedRandom().Value01();
    // Pushing the same seed again has to restart the sequence. The two pushes need two pops, and a
    // third finds the stack empty and throws.
    Common::PushRandomState(42);
    EXPECT_EQ(core::SharedRandom().Value01(), first);
    Common::PopRandomSeed();
    Common::PopRandomSeed();
    EXPECT_THROW(Common::PopRandomSeed(), std::logic_error);
    using Nimbra::Common::Bezier;
    // At the middle, 2 * 0.5 * 0.5 * 1 = 0.5, as both ends are 0.
    EXPECT_FLOAT_EQ(Bezier::BezierQuadratic(0.0f, 1.0f, 0.0f, 0.5f), 0.5f);
    EXPECT_EQ(Bezier::BezierCubic({0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, 1.0f), core::Vec3(1));
}

} // namespace
