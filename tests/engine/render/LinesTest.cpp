/*
 * Checks the geometry that ribbons, line strips and trails build for a given eye position, then
 * the reuse of pooled render targets. Strips and trails are both read through Build, whose mesh
 * carries two vertices per point, so vertex counts stand in for the points drawn. The pool test
 * alone takes the device fixture.
 */
#include "engine/render/LineStrip.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Trail.h"

#include "engine/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(RibbonTest, FacesTheViewerWithWidthAndColourAlongTheStrip) {
    const std::vector<core::Vec3> points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    RibbonStyle style{2.0f, 0.0f, {1, 0, 0, 1}, {0, 0, 1, 0}};
    MeshData data;
    // Three points give 3 * 2 = 6 vertices and two segments of 6 indices each, 12 in all. Width
    // and colour run from the style's start to its end, so the middle pair is (2 + 0) / 2 = 1
    // apart.
    BuildRibbon(points, style, {1, 0, -10}, data);
    ASSERT_EQ(data.positions.size(), 6u);
    EXPECT_EQ(data.indices.size(), 12u);
    // Seen from -z, the strip spreads along y: full width first, none at the end.
    EXPECT_NEAR(std::abs(data.positions[0].y - data.positions[1].y), 2.0f, 1e-5f);
    EXPECT_NEAR(data.positions[0].z, 0.0f, 1e-5f);
    EXPECT_NEAR(std::abs(data.positions[2].y - data.positions[3].y), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(data.positions[4], data.positions[5]), 0.0f, 1e-5f);
    EXPECT_EQ(data.colors32[0], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(data.colors32[5], (Color32{0, 0, 255, 0}));
    EXPECT_EQ(data.uv0[5], core::Vec2(1, 1));

    // A single point has no direction to spread across. The data still holds the six vertices from
    // above, so this also shows that a build empties what it was given.
    BuildRibbon(std::span<const core::Vec3>(points.data(), 1), style, {0, 0, -10}, data);
    EXPECT_TRUE(data.positions.empty());
}

TEST(LineStripTest, CountIsKeptApartFromTheBuffer) {
    LineStrip line;
    line.SetPositionCount(100);
    for (int i = 0; i < 100; ++i)
        line.SetPosition(i, {static_cast<float>(i), 0, 0});
    line.SetPositionCount(3);
    EXPECT_EQ(line.Build({0, 0, -5})->VertexCount(), 6u);
    line.SetPositionCount(100);
    EXPECT_EQ(line.GetPosition(99).x, 99.0f); // shrinking kept the points
    // The count is the bound: with 100 positions, index 99 is the last valid one.
    EXPECT_THROW(line.SetPosition(100, {}), core::IndexOutOfRange);
    line.enabled = false;
    EXPECT_EQ(line.Build({0, 0, -5})->VertexCount(), 0u);
}

TEST(TrailTest, PointsAgeOutAndInfiniteLifetimeKeepsThem) {
    // Steps of 0.1 s leave points aged 0, 0.1, 0.2, 0.3 and so on; a lifetime of 0.35 keeps those
    // four.
    const struct {
        float lifetime;
        int pointsAfterTenSteps;
    } cases[] = {{0.35f, 4}, {Trail::kForever, 10}};
    for (const auto& c : cases) {
        Trail trail;
        trail.lifetimeSeconds = c.lifetime;
        for (int i = 0; i < 10; ++i)
            trail.Advance(0.1f, {0, 0, static_cast<float>(i)});
        EXPECT_EQ(trail.PointCount(), c.pointsAfterTenSteps) << c.lifetime;
        EXPECT_EQ(trail.Build({5, 0, 0})->VertexCount(), static_cast<size_t>(c.pointsAfterTenSteps * 2));
    }
    Trail trail;
    trail.Advance(0.1f, {0, 0, 0});
    trail.Advance(0.1f, {0, 0, 0.01f}); // too close to lay a point
    EXPECT_EQ(trail.PointCount(), 1);
    trail.emitting = false;
    trail.Advance(0.1f, {0, 0, 5});
    EXPECT_EQ(trail.PointCount(), 1);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0);
}

class RenderTexturePoolTest : public ::testing::Test, public render_test::NullDeviceTest {};

TEST_F(RenderTexturePoolTest, ReusesBySizeAndDropsIdleTargets) {
    RenderTexturePool pool;
    auto a = pool.Get(128, 128);
    auto b = pool.Get(128, 128);
    EXPECT_NE(a, b);
    pool.Release(a);
    EXPECT_EQ(pool.Get(128, 128), a);
    // Never released, so the pool counts this target as taken to the end, although the test drops
    // the handle.
    EXPECT_NE(pool.Get(64, 128), a);
    pool.Release(a);
    pool.Release(b);
    for (int i = 0; i <= RenderTexturePool::kIdleFramesBeforeDrop; ++i)
        pool.EndFrame();
    EXPECT_EQ(pool.Size(), 1u); // the 64-wide one is still taken
}

} // namespace
