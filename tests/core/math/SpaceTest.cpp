/*
 * Checks the spatial types and colours against values that can be worked out by hand. Transforms
 * are judged by where they send points, and shapes are probed on their edges, where inclusive and
 * exclusive limits differ. Plane and colour cases run from tables, the others call the helpers
 * directly.
 */
#include "core/math/Bounds.h"
#include "core/math/Color.h"
#include "core/math/Matrix.h"
#include "core/math/Plane.h"
#include "core/math/Rect.h"
#include "core/math/Rotation.h"

#include <gtest/gtest.h>

namespace {

using core::Vec3;

// Takes the three axes one by one, so a failure names the axis index as well as the check.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a[i], b[i], 1e-4f) << what << " [" << i << "]";
}

TEST(Matrix, TrsRoundTripAndTransforms) {
    core::Quat rotation = core::Euler(20, 40, 60);
    // Position, rotation and scale all differ from the identity and the scale is uneven, so
    // applying them in the wrong order changes the results below.
    core::Mat4 m = core::TRS({1, 2, 3}, rotation, {2, 3, 4});
    ExpectNear(core::TransformPoint(m, Vec3(0)), {1, 2, 3}, "origin moves to the position");
    ExpectNear(core::TransformPoint(m, {1, 0, 0}), Vec3(1, 2, 3) + core::Rotate(rotation, {2, 0, 0}),
               "scale, then rotate, then move");
    ExpectNear(core::TransformVector(m, {0, 1, 0}), core::Rotate(rotation, {0, 3, 0}),
               "vectors ignore position");

    core::Placement back = core::Decompose(m);
    ExpectNear(back.position, {1, 2, 3}, "position");
    ExpectNear(back.scale, {2, 3, 4}, "scale");
    // A quaternion and its negation describe the same turn, so the test compares what both do to a
    // vector, not their four numbers.
    ExpectNear(core::Rotate(back.rotation, {1, 2, 3}), core::Rotate(rotation, {1, 2, 3}), "rotation");

    // A rotation cannot hold a reflection, so the negative sign has to survive in the scale. It
    // may land on another axis with a different rotation, which is why the rebuilt transform is
    // compared and not the parts.
    core::Placement mirrored = core::Decompose(core::TRS(Vec3(0), rotation, {-2, 1, 1}));
    ExpectNear(core::TransformPoint(core::TRS(mirrored), {1, 1, 1}),
               core::TransformPoint(core::TRS(Vec3(0), rotation, {-2, 1, 1}), {1, 1, 1}), "mirror survives");
    ExpectNear(core::TransformPoint(core::Inverse(m), core::TransformPoint(m, {5, 6, 7})), {5, 6, 7},
               "inverse");
}

// The distance is measured along a unit direction: the ray {0, -2, 2} falls 10 units at 45
// degrees, giving 10 * sqrt(2), where the raw direction would give 5. A plane behind the ray is a
// miss that still reports -10, and a parallel ray reports 0.
TEST(Plane, Raycast) {
    core::Plane ground({0, 1, 0}, Vec3(0, 0, 0));
    struct Case {
        core::Ray ray;
        bool hits;
        float enter;
    } cases[] = {
        {core::Ray({0, 10, 0}, {0, -1, 0}), true, 10.0f},
        {core::Ray({0, 10, 0}, {0, -2, 2}), true, 10.0f * std::sqrt(2.0f)},
        {core::Ray({0, 10, 0}, {0, 1, 0}), false, -10.0f},
        {core::Ray({0, 10, 0}, {1, 0, 0}), false, 0.0f},
        {core::Ray({0, -5, 0}, {0, 1, 0}), true, 5.0f},
    };
    for (const Case& c : cases) {
        // The start value matches no row, so a miss that left the output unwritten would fail.
        float enter = -99;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hits);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
    auto hit = core::Plane({0, 0, -1}, Vec3(0, 0, 5)).Intersect(core::Ray({1, 2, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    ExpectNear(*hit, {1, 2, 5}, "hit point");
    // The distance is signed, negative on the side the normal points away from.
    EXPECT_NEAR(ground.GetDistanceToPoint({3, -2, 1}), -2.0f, 1e-6f);
}

TEST(Bounds, GrowAndTest) {
    // The second argument is the full size, so the box starts as -1 to 1. Taking in x = 3
    // stretches one side only and moves the center to 1.
    core::Bounds box({0, 0, 0}, {2, 2, 2});
    box.Encapsulate(Vec3(3, 0, 0));
    ExpectNear(box.Min(), {-1, -1, -1}, "min");
    ExpectNear(box.Max(), {3, 1, 1}, "max");
    ExpectNear(box.center, {1, 0, 0}, "center");
    EXPECT_TRUE(box.Contains({3, 1, 1})) << "faces are inside";
    EXPECT_FALSE(box.Contains({3.01f, 0, 0}));
    EXPECT_TRUE(box.Intersects(core::Bounds::FromMinMax({3, 0, 0}, {4, 1, 1}))) << "touching";
    EXPECT_FALSE(box.Intersects(core::Bounds::FromMinMax({3.5f, 0, 0}, {4, 1, 1})));
    // From x = -5 the near face at x = -1 is 4 away.
    EXPECT_NEAR(box.IntersectRay(core::Ray({-5, 0, 0}, {1, 0, 0})).value(), 4.0f, 1e-5f);
    EXPECT_FALSE(box.IntersectRay(core::Ray({-5, 5, 0}, {1, 0, 0})));
    // A quarter turn about y sends x to -z and z to x. The x range 0 to 2 becomes z -2 to 0, and
    // the z range 0 to 1 becomes x 10 to 11 after the move.
    core::Bounds turned = core::TransformBounds(core::TRS({10, 0, 0}, core::Euler(0, 90, 0), Vec3(1)),
                                                core::Bounds::FromMinMax({0, 0, 0}, {2, 1, 1}));
    ExpectNear(turned.Min(), {10, 0, -2}, "turned min");
    ExpectNear(turned.Max(), {11, 1, 0}, "turned max");
}

TEST(Rect, ContainsAndOverlaps) {
    // Position and size, so it spans 10 to 40 and 20 to 60. Lower edges belong to the rectangle,
    // upper ones do not.
    core::Rect r{10, 20, 30, 40};
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({40, 30})) << "upper edge is outside";
    // Starts at the far corner and covers the same area as r.
    EXPECT_TRUE(core::Rect({40, 60, -30, -40}).Contains({10, 20})) << "negative size";
    EXPECT_TRUE(r.Overlaps(core::Rect::MinMax(39, 59, 50, 70)));
    EXPECT_FALSE(r.Overlaps(core::Rect::MinMax(40, 20, 50, 70))) << "shared edge only";
    EXPECT_EQ(r.Center(), core::Vec2(25, 40));
}

// Short forms double each digit, so 6 becomes 0x66 = 102 and 5 becomes 0x55 = 85. The # is
// optional, missing alpha means 255, and five digits match no form.
TEST(Color, HexAndBytes) {
    struct Case {
        const char* text;
        std::optional<core::Color32> expected;
    } cases[] = {
        {"#FF8000", core::Color32{255, 128, 0, 255}},
        {"#ff800040", core::Color32{255, 128, 0, 64}},
        {"0a0B0c", core::Color32{10, 11, 12, 255}},
        {"#6665", core::Color32{102, 102, 102, 85}},
        {"#F0A", core::Color32{255, 0, 170, 255}},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        auto color = core::ParseHexColor(c.text);
        // Must stop the test on a mismatch, because the expected value is dereferenced below.
        ASSERT_EQ(color.has_value(), c.expected.has_value()) << c.text;
        if (color) {
            EXPECT_EQ(color->ToColor32(), *c.expected) << c.text;
        }
    }
    // Half of 255 is 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(core::ToHex(core::Color{1, 0.5f, 0, 1}), "FF8000FF");
    EXPECT_EQ((core::Color{2, -1, 0.5f, 1}.ToColor32()), (core::Color32{255, 0, 128, 255})) << "clamped";
    EXPECT_EQ(core::Lerp(core::Color::Black(), core::Color::White(), 2.0f), core::Color::White());
}

} // namespace
