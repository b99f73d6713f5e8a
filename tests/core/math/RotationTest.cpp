/*
 * Fixes the rotation conventions that other code can rely on: the order and sign of Euler angles,
 * the order of products, and the results for degenerate input. Most checks turn a known vector and
 * compare where it lands, which does not depend on how a quaternion is stored. Where whole
 * rotations are compared, the sign of the quaternion is ignored. Inputs without a direction, such
 * as zero vectors and zero quaternions, must act as no rotation.
 */
#include "core/math/Rotation.h"
#include "core/math/Vector.h"

#include <gtest/gtest.h>

namespace {

using core::Quat;
using core::Vec3;

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// Quaternions q and -q are the same rotation.
void ExpectSameRotation(const Quat& a, const Quat& b, const std::string& what) {
    // For unit quaternions this is the cosine of half the angle between the rotations, so both
    // must have length 1. The cosine is flat near 1, which makes the check coarse: a tolerance of
    // 1e-4 accepts rotations up to about 1.6 degrees apart.
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, kTolerance) << what;
}

TEST(Rotation, EulerConventions) {
    const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2.0f;
    // Forward is +z, right is +x and up is +y. In the last row the pitch takes up onto +z and the
    // yaw takes +z onto +x; with the yaw first, up would stay put and end at +z instead.
    struct Case {
        Vec3 euler;
        Vec3 input;
        Vec3 expected;
        const char* what;
    } cases[] = {
        {{30, 0, 0}, core::kVecForward, {0, -s30, c30}, "+x pitches forward down"},
        {{90, 0, 0}, core::kVecForward, {0, -1, 0}, "pitch 90 looks straight down"},
        {{0, 90, 0}, core::kVecForward, {1, 0, 0}, "yaw 90 turns forward to +x"},
        {{0, -90, 0}, core::kVecForward, {-1, 0, 0}, "yaw -90 turns forward to -x"},
        {{0, 0, 90}, core::kVecRight, {0, 1, 0}, "roll 90 turns +x to +y"},
        {{0, 0, 90}, core::kVecForward, {0, 0, 1}, "roll keeps forward"},
        // z first, then x, then y: roll +x up to +y, pitch +y onto +z, yaw +z onto +x.
        {{90, 90, 90}, core::kVecRight, {1, 0, 0}, "order z, x, y"},
        {{90, 90, 0}, core::kVecUp, {1, 0, 0}, "x applies before y"},
    };
    for (const Case& c : cases)
        ExpectNear(core::Rotate(core::Euler(c.euler), c.input), c.expected, c.what);
}

TEST(Rotation, EulerReadsBackInZeroTo360) {
    // Rows keep their pitch within 90 degrees of level. Past that, a second set of angles
    // describes the same rotation, and the readback need not match the input.
    struct Case {
        Vec3 given;
        Vec3 expected;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},     {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},       {{0, 0, -45}, {0, 0, 315}},       {{45, 400, 0}, {45, 40, 0}},
        {{80, 170, 300}, {80, 170, 300}}, {{0, 359.5f, 0}, {0, 359.5f, 0}},
    };
    for (const Case& c : cases) {
        Vec3 back = core::ToEuler(core::Euler(c.given));
        ExpectNear(back, c.expected, "readback");
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // The upper end is excluded, and rounding can break that: a tiny negative angle plus
            // 360 becomes exactly 360 in a float.
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // Straight up or down the angles are not unique, but the rotation is.
    Quat vertical = core::Euler(90, 30, 20);
    // At pitch 90, yaw and roll turn about the same line, so different pairs give one rotation and
    // only the result can be compared.
    ExpectSameRotation(core::Euler(core::ToEuler(vertical)), vertical, "gimbal");
}

TEST(Rotation, ProductsApplyTheRightOperandFirst) {
    Quat yaw = core::Euler(0, 90, 0);
    Quat pitch = core::Euler(90, 0, 0);
    // Pitch first sends forward down; the yaw then leaves it down.
    ExpectNear(core::Rotate(yaw * pitch, core::kVecForward), {0, -1, 0}, "yaw * pitch");
    // Yaw first sends forward to +x, which the pitch about x keeps.
    ExpectNear(core::Rotate(pitch * yaw, core::kVecForward), {1, 0, 0}, "pitch * yaw");
    ExpectNear(core::Rotate(core::Inverse(yaw) * yaw, {1, 2, 3}), {1, 2, 3}, "inverse");
}

TEST(Rotation, ZeroInputsMeanNoRotation) {
    // There is no length to divide by here, so normalising without a special case would produce
    // NaN. It has to be spelled out, because a default-made Quat is the identity.
    Quat zero(0, 0, 0, 0);
    ExpectNear(core::Rotate(zero, {1, 2, 3}), {1, 2, 3}, "zero quaternion rotates nothing");
    ExpectSameRotation(core::Normalized(zero), core::kQuatIdentity, "normalised zero");
    ExpectNear(core::ToEuler(zero), {0, 0, 0}, "zero reads as no angles");
    ExpectSameRotation(core::LookRotation(Vec3(0)), core::kQuatIdentity, "look at nothing");
    ExpectSameRotation(core::AngleAxis(45, Vec3(0)), core::kQuatIdentity, "no axis");
    ExpectSameRotation(core::Slerp(zero, core::kQuatIdentity, 0.5f), core::kQuatIdentity, "slerp of zero");
    EXPECT_EQ(core::Quat{}, core::kQuatIdentity) << "default-made quaternions are the identity";
}

TEST(Rotation, LookAngleAxisAndFromTo) {
    ExpectSameRotation(core::LookRotation({1, 0, 0}), core::Euler(0, 90, 0), "look +x is yaw 90");
    ExpectSameRotation(core::LookRotation({0, -1, 0}, {0, 0, 1}), core::Euler(90, 0, 0), "look down");
    // With up along forward nothing settles the roll, so only the forward direction is checked.
    ExpectNear(core::Rotate(core::LookRotation({0, 1, 0}), core::kVecForward), {0, 1, 0},
               "up parallel to forward");
    Quat look = core::LookRotation({1, 1, 1});
    ExpectNear(core::Rotate(look, core::kVecForward), core::Normalized(Vec3(1, 1, 1)), "look diagonal");
    // A right vector without height means that the look adds no roll.
    EXPECT_NEAR(core::Rotate(look, core::kVecRight).y, 0.0f, kTolerance) << "stays level";

    // The axis has length 2, so this also shows that it is normalised.
    ExpectSameRotation(core::AngleAxis(90, {0, 2, 0}), core::Euler(0, 90, 0), "angle-axis matches yaw");
    float degrees = 0;
    Vec3 axis;
    // The answer must be 70 about -z as given, although -70 about +z would be the same turn.
    core::ToAngleAxis(core::AngleAxis(70, {0, 0, -1}), degrees, axis);
    EXPECT_NEAR(degrees, 70.0f, kTolerance);
    ExpectNear(axis, {0, 0, -1}, "axis back");

    // For opposite directions the cross product is zero and gives no axis; any half turn that
    // reaches the target will do. The last pair has lengths 3 and 0.5, which must not affect the
    // result.
    const Vec3 pairs[][2] = {
        {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-1, 0, 0}}, {{3, 0, 0}, {0, 0, 0.5f}}};
    for (const auto& pair : pairs)
        ExpectNear(core::Rotate(core::FromToRotation(pair[0], pair[1]), core::Normalized(pair[0])),
                   core::Normalized(pair[1]), "from-to");
}

TEST(Rotation, InterpolationClampsAndTakesTheShortArc) {
    // Yaw 10 and yaw 350 are 20 degrees apart through 0 and 340 the other way. The short arc has
    // its middle at 0, the long one at 180.
    Quat a = core::Euler(0, 10, 0);
    Quat b = core::Euler(0, 350, 0);
    ExpectSameRotation(core::Slerp(a, b, 0.5f), core::kQuatIdentity, "slerp across 0");
    ExpectSameRotation(core::Lerp(a, b, 0.5f), core::kQuatIdentity, "lerp across 0");
    ExpectSameRotation(core::Slerp(a, b, 2.0f), b, "slerp clamps");
    ExpectSameRotation(core::Lerp(a, b, -1.0f), a, "lerp clamps");
    // Without the clamp, a factor of 2 goes on past the end: 2 * 30 = 60 degrees.
    ExpectSameRotation(core::SlerpUnclamped(core::kQuatIdentity, core::Euler(0, 30, 0), 2.0f),
                       core::Euler(0, 60, 0), "slerp extrapolates");
    EXPECT_NEAR(core::Angle(a, b), 20.0f, 1e-3f);
    EXPECT_NEAR(core::Angle(core::RotateTowards(a, b, 5.0f), a), 5.0f, 1e-3f);
    // The step of 90 is larger than the 20 degrees left, so it must stop at b.
    ExpectSameRotation(core::RotateTowards(a, b, 90.0f), b, "no overshoot");
}

} // namespace
