/*
 * Tests particle systems by stepping them by hand with Simulate or filling them with Emit, then
 * looking at the particles, the play state or the collected draw items. Passing false to Simulate
 * continues from the current state; leaving it out starts again from the beginning. Tests that
 * need repeatable emission share MakeSystem, whose fixed seed makes the random choices the same on
 * every run.
 */
#include "engine/render/RenderFixture.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/SceneRenderer.h"

#include <gtest/gtest.h>

namespace {

using engine::ParticleSystem;
using engine::SceneObject;

// Must sit on the same object as the particle system, as in the test below, to be told when it
// stops.
class StopListener : public engine::ComponentOf<StopListener> {
public:
    int stops = 0;

protected:
    void OnParticleSystemStopped() override { ++stops; }
};

// Emits for two seconds without looping. No particle lives longer than 1 s, which the tests below
// use to know when all of them are gone.
ParticleSystem& MakeSystem(SceneObject& o, uint32_t seed) {
    ParticleSystem& ps = o.AddComponent<ParticleSystem>();
    ps.seed = seed;
    ps.ratePerSecond = 40.0f;
    ps.startLifetime = {0.2f, 1.0f};
    ps.bursts = {{0.5f, 25}};
    ps.durationSeconds = 2.0f;
    ps.looping = false;
    return ps;
}

TEST(ParticleSystem, CountsAndPathsRepeatForASeed) {
    auto a = SceneObject::Create("A");
    auto b = SceneObject::Create("B");
    ParticleSystem& pa = MakeSystem(*a, 7);
    ParticleSystem& pb = MakeSystem(*b, 7);
    std::vector<int> counts;
    // Thirty steps of 0.05 s reach 1.5 s, still within the two seconds of emission, so particles
    // are left to compare.
    for (int frame = 0; frame < 30; ++frame) {
        pa.Simulate(0.05f, false);
        pb.Simulate(0.05f, false);
        ASSERT_EQ(pa.ParticleCount(), pb.ParticleCount());
        counts.push_back(pa.ParticleCount());
    }
    ASSERT_FALSE(pa.Particles().empty());
    EXPECT_EQ(pa.Particles().back().position, pb.Particles().back().position);
    // The burst at 0.5 s lands in one step, around the tenth.
    int biggestJump = 0;
    for (size_t i = 1; i < counts.size(); ++i)
        biggestJump = std::max(biggestJump, counts[i] - counts[i - 1]);
    // The step with the burst adds 25 particles and about 2 from the steady rate (40 x 0.05); a
    // threshold of 20 leaves room for those that die in the same step.
    EXPECT_GE(biggestJump, 20);
    // Simulating from the start gives the same state again.
    pa.Simulate(1.5f);
    const int once = pa.ParticleCount();
    pa.Simulate(1.5f);
    EXPECT_EQ(pa.ParticleCount(), once);
}

TEST(ParticleSystem, PlaysOnShowStopsOnceAndPlayIsANoOpWhilePlaying) {
    auto o = SceneObject::Create("Effect");
    // Hidden while it is put together, so the system does not start before its settings and the
    // listener are in place.
    o->SetActive(false);
    ParticleSystem& ps = MakeSystem(*o, 3);
    StopListener& listener = o->AddComponent<StopListener>();
    EXPECT_TRUE(ps.IsStopped());
    o->SetActive(true);
    EXPECT_TRUE(ps.IsPlaying());
    ps.Simulate(0.3f, false);
    const int count = ps.ParticleCount();
    ps.Play();
    EXPECT_EQ(ps.ParticleCount(), count);
    ps.Stop();
    // Stop ends emission only; the system counts as playing until its last particle has died. The
    // 1.1 s that follow outlast the longest lifetime of 1 s.
    EXPECT_TRUE(ps.IsPlaying());
    ps.Simulate(1.1f, false);
    EXPECT_TRUE(ps.IsStopped());
    EXPECT_EQ(ps.ParticleCount(), 0);
    ps.Simulate(1.0f, false);
    // The further second simulated after the end must not report the stop again.
    EXPECT_EQ(listener.stops, 1);
    ps.Emit(5);
    EXPECT_EQ(ps.ParticleCount(), 5);
}

TEST(ParticleSystem, ShapesStayInsideTheirScaledVolume) {
    auto o = SceneObject::Create("Effect");
    ParticleSystem& ps = o->AddComponent<ParticleSystem>();
    ps.playOnShow = false;
    ps.startSpeed = {0.0f, 0.0f};
    ps.startLifetime = {10.0f, 10.0f};
    using Kind = engine::ParticleShape::Kind;
    struct Case {
        Kind kind;
        core::Vec3 limit;
    };
    // Limits are the largest distance from the centre on each axis after scaling by 2, 1, 1. The
    // box reaches half its size, so x goes to 1 and y and z to 0.5; the cone emits from a flat
    // disc, so z stays 0.
    const Case cases[] = {{Kind::Point, {0, 0, 0}},
                          {Kind::Sphere, {2, 1, 1}},
                          {Kind::Box, {1, 0.5f, 0.5f}},
                          {Kind::Cone, {2, 1, 0}}};
    for (const Case& k : cases) {
        // Particles left from the previous shape would be measured against the wrong limit.
        ps.Clear();
        ps.shape.kind = k.kind;
        ps.shape.scale = {2.0f, 1.0f, 1.0f};
        ps.Emit(200);
        for (const auto& p : ps.Particles())
            for (int i = 0; i < 3; ++i)
                ASSERT_LE(std::fabs(p.position[i]), k.limit[i] + 1e-4f) << static_cast<int>(k.kind);
    }
}

TEST(ParticleSystem, MeshShapeEmitsFromTheObjectsMesh) {
    auto o = SceneObject::Create("Hull");
    engine::MeshData quad;
    // A flat square at height 0, reaching from -1 to 1 and split into two triangles, so position
    // and direction are easy to check.
    quad.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    o->AddComponent<engine::MeshFilter>().SetSharedMesh(core::Make<engine::Mesh>(quad));
    ParticleSystem& ps = o->AddComponent<ParticleSystem>();
    ps.shape.kind = engine::ParticleShape::Kind::MeshSurface;
    ps.startLifetime = {5.0f, 5.0f};
    ps.Emit(50);
    for (const auto& p : ps.Particles()) {
        EXPECT_NEAR(p.position.y, 0.0f, 1e-5f);
        EXPECT_LE(std::fabs(p.position.x), 1.0f);
        // Clockwise seen from above: the front faces up.
        EXPECT_GT(p.velocity.y, 0.0f);
    }
}

class ParticleDrawing : public testing::Test, public render_test::NullDeviceTest {};

TEST_F(ParticleDrawing, QuadsOrMeshCopiesInOneMesh) {
    auto o = SceneObject::Create("Effect");
    ParticleSystem& ps = o->AddComponent<ParticleSystem>();
    ps.SetSharedMaterial(core::Make<engine::Material>(engine::ShaderLibrary::Find("Test/Blended")));
    ps.startLifetime = {5.0f, 5.0f};
    ps.Emit(10);
    auto vertices = [] {
        std::vector<engine::DrawItem> items;
        engine::SceneRenderer::Get().CollectDrawItems(items);
        EXPECT_EQ(items.size(), 1u);
        // A failed EXPECT does not end the function, so an empty list has to be caught before its
        // first item is read.
        return items.empty() ? 0 : static_cast<int>(items[0].mesh->VertexCount());
    };
    // Ten particles of four corners each make 40 vertices; with the three-cornered mesh set below
    // they make 30. Both times everything goes into a single draw item.
    EXPECT_EQ(vertices(), 40);
    engine::MeshData triangle;
    triangle.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    triangle.indices = {0, 1, 2};
    ps.renderMesh = core::Make<engine::Mesh>(triangle);
    EXPECT_EQ(vertices(), 30);
}

} // namespace
