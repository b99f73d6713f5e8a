/*
 * Checks lines and trails by the number of points they keep and the vertices they hand to the
 * scene renderer, with a null device in place of real drawing. Both build a strip with two
 * vertices per point, so three points give 6 vertices and fifty give 100.
 */
#include "engine/render/RenderFixture.h"
#include "engine/scene/Probe.h"

#include "engine/particles/LineRenderer.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/rendering/SceneRenderer.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;

class Lines : public testing::Test, public render_test::NullDeviceTest {
protected:
    core::Ref<engine::Material> material =
        core::Make<engine::Material>(engine::ShaderLibrary::Find("Test/Blended"), "line");

    // Collects the draw items afresh on each call, so it reflects the components as they are now,
    // and a disabled one adds nothing.
    int VerticesDrawn() {
        std::vector<engine::DrawItem> items;
        engine::SceneRenderer::Get().CollectDrawItems(items);
        int vertices = 0;
        for (const auto& item : items)
            vertices += static_cast<int>(item.mesh->VertexCount());
        return vertices;
    }
};

TEST_F(Lines, LineCountIsSetApartFromItsPoints) {
    auto o = SceneObject::Create("Beam");
    engine::LineRenderer& line = o->AddComponent<engine::LineRenderer>();
    line.SetSharedMaterial(material);
    line.SetPositions({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}});
    EXPECT_EQ(VerticesDrawn(), 6);
    // Lowering the count hides the third point but keeps its value, which is back when the count
    // is raised again.
    line.SetPositionCount(2);
    EXPECT_EQ(VerticesDrawn(), 4);
    line.SetPositionCount(3);
    EXPECT_EQ(line.GetPosition(2), core::Vec3(0, 0, 2));
    // A count above the limit is cut to kMaxPoints, whereas an index out of range throws.
    line.SetPositionCount(500);
    EXPECT_EQ(line.PositionCount(), engine::LineRenderer::kMaxPoints);
    EXPECT_THROW(line.SetPosition(100, {}), core::IndexOutOfRange);
    line.SetEnabled(false);
    EXPECT_EQ(VerticesDrawn(), 0);
}

TEST_F(Lines, TrailFollowsTheObjectAndFadesOverItsTime) {
    scene_testing::FrameStepper frames;
    auto o = SceneObject::Create("Shot");
    engine::TrailRenderer& trail = o->AddComponent<engine::TrailRenderer>();
    trail.SetSharedMaterial(material);
    trail.timeSeconds = 0.35f;
    for (int i = 0; i < 4; ++i) {
        o->SetLocalPosition({0.0f, 0.0f, static_cast<float>(i)});
        frames.Step(0.1f);
    }
    // The points are now about 0.3, 0.2, 0.1 and 0 s old, all under 0.35. One more step ages the
    // oldest to 0.4 and drops it; a further 0.3 s leaves the youngest at 0.4, so none remain.
    EXPECT_EQ(trail.PointCount(), 4);
    trail.emitting = false;
    frames.Step(0.1f);
    EXPECT_EQ(trail.PointCount(), 3);
    frames.Step(0.3f);
    EXPECT_EQ(trail.PointCount(), 0);

    trail.emitting = true;
    trail.timeSeconds = engine::TrailRenderer::kForever;
    for (int i = 0; i < 50; ++i) {
        o->SetLocalPosition({0.0f, 0.0f, static_cast<float>(i)});
        frames.Step(1.0f);
    }
    EXPECT_EQ(trail.PointCount(), 50);
    EXPECT_EQ(VerticesDrawn(), 100);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0);
}

} // namespace
