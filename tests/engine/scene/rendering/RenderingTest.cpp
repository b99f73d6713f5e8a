/*
 * Renders small scenes through SceneRenderer on a null device and judges the result by numbers in
 * place of pixels. MakeQuad puts objects into the scene with one shared material, RenderFrame
 * draws them for the cameras, and the tests then read the renderer's statistics, the device's
 * recorded draws or a Watcher's counters. Cameras left at their default placement look along +z,
 * so a quad at z = 5 is ahead and one at z = -5 is behind.
 */
#include "engine/render/RenderFixture.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "engine/scene/rendering/SceneRenderer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using core::Vec3;
using engine::SceneObject;

// Compares by component with a tolerance, because points that go through a projection and back
// pick up rounding errors.
void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Counts visibility events.
class Watcher : public engine::ComponentOf<Watcher> {
public:
    int shown = 0, hidden = 0;

protected:
    void OnBecameVisible() override { ++shown; }
    void OnBecameInvisible() override { ++hidden; }
};

class Rendering : public testing::Test, public render_test::NullDeviceTest {
protected:
    // The result may be dropped, as some tests do: the object belongs to the scene and is still
    // drawn. The default layer 0 is the one that a culling mask of 1u << 0 lets through.
    core::Ref<SceneObject> MakeQuad(const char* name, Vec3 position, int layer = 0) {
        auto o = SceneObject::Create(name);
        o->SetLocalPosition(position);
        o->SetLayer(layer);
        o->AddComponent<engine::MeshFilter>().SetSharedMesh(render_test::Quad(false));
        o->AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        return o;
    }
    // Bases are constructed before members, so NullDeviceTest is in place when the shader is
    // looked up. The quads share this one instance, which the OwnMaterial test depends on.
    core::Ref<engine::Material> material =
        core::Make<engine::Material>(engine::ShaderLibrary::Find("Test/Opaque"), "shared");
};

TEST_F(Rendering, CameraConvertsBetweenWorldViewportAndScreen) {
    // 400 by 800 gives the aspect of 0.5 below, and makes viewport (1, 1) the screen point (400,
    // 800).
    engine::SceneRenderer::Get().SetScreenPixels({400, 800});
    auto o = SceneObject::Create("Camera");
    o->SetLocalPosition({0.0f, 10.0f, 0.0f});
    engine::Camera& camera = o->AddComponent<engine::Camera>();
    camera.fieldOfView = 50.0f;
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    // The point lies straight ahead at the camera's own height, so it falls in the middle of the
    // view. The third component is the distance along the view, not a 0 to 1 depth.
    ExpectNear(camera.WorldToViewport({0.0f, 10.0f, 5.0f}), {0.5f, 0.5f, 5.0f});
    const Vec3 corner = camera.ViewportToWorld({1.0f, 1.0f, 10.0f});
    ExpectNear(camera.WorldToViewport(corner), {1.0f, 1.0f, 10.0f});
    ExpectNear(camera.WorldToScreen(corner), {400.0f, 800.0f, 10.0f});
    const core::Ray ray = camera.ScreenPointToRay({400.0f, 800.0f});
    // The corner is at depth 10 but further than 10 from the eye, so the ray has to be followed
    // for the true distance, not for the depth.
    ExpectNear(ray.GetPoint(glm::length(corner - o->Position())), corner);
    camera.orthographic = true;
    // Without perspective the depth of 3 does not widen the view. The right edge is at half the
    // height times the aspect, 5 * 0.5 = 2.5, and y stays at the camera's 10.
    ExpectNear(camera.ViewportToWorld({1.0f, 0.5f, 3.0f}), {2.5f, 10.0f, 3.0f});
    ExpectNear(camera.ViewportPointToRay({0.5f, 0.5f}).direction, {0.0f, 0.0f, 1.0f});
}

TEST_F(Rendering, CamerasDrawTheirLayersAndReportVisibility) {
    auto cameraObject = SceneObject::Create("Camera");
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    // Lets layer 0 through and nothing else. OtherLayer stands in the same place as Seen but on
    // layer 10, and Behind has the right layer but the wrong side, which leaves one draw.
    camera.cullingMask = 1u << 0;
    auto seen = MakeQuad("Seen", {0.0f, 0.0f, 5.0f});
    Watcher& watcher = seen->AddComponent<Watcher>();
    MakeQuad("OtherLayer", {0.0f, 0.0f, 5.0f}, 10);
    MakeQuad("Behind", {0.0f, 0.0f, -5.0f});

    engine::SceneRenderer::Get().RenderFrame();
    EXPECT_EQ(engine::SceneRenderer::Get().LastStats().drawn, 1);
    EXPECT_EQ(watcher.shown, 1);
    seen->SetLocalPosition({0.0f, 0.0f, -5.0f});
    engine::SceneRenderer::Get().RenderFrame();
    EXPECT_EQ(watcher.hidden, 1);
    EXPECT_EQ(engine::SceneRenderer::Get().LastStats().drawn, 0);

    // A manual render into a texture draws at once.
    camera.target = core::Make<engine::RenderTexture>(200, 200);
    // Now layer 10 alone passes, so OtherLayer is the one quad that can be drawn.
    camera.cullingMask = 1u << 10;
    // The device's record may already hold draws from the frames above, so the difference is
    // compared and not the total.
    const size_t before = Device().Draws().size();
    camera.Render();
    EXPECT_EQ(Device().Draws().size(), before + 1);
}

TEST_F(Rendering, EachChangeOfVisibilityIsToldOnce) {
    SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    auto quad = MakeQuad("Seen", {0.0f, 0.0f, 5.0f});
    Watcher& watcher = quad->AddComponent<Watcher>();
    // Stays where it is while the watched quad comes and goes, so the counted events have to be
    // the quad's own.
    MakeQuad("Neighbour", {1.0f, 0.0f, 5.0f});
    // The two numbers are running totals after the step's frame, not what that step adds.
    struct Step {
        const char* name;
        std::function<void()> change;
        int shown, hidden;
    };
    // The steps build on one another and must keep their order. Those with an empty change check
    // that a frame in which nothing happened raises no event; switching the object off and moving
    // it out of view have to count alike.
    const Step steps[] = {
        {"first frame", [] {}, 1, 0},
        {"still seen", [] {}, 1, 0},
        {"hidden", [&] { quad->SetActive(false); }, 1, 1},
        {"still hidden", [] {}, 1, 1},
        {"shown again", [&] { quad->SetActive(true); }, 2, 1},
        {"moved out of view",
         [&] {
             quad->SetLocalPosition({0.0f, 0.0f, -5.0f});
         },
         2, 2},
        {"back in view",
         [&] {
             quad->SetLocalPosition({0.0f, 0.0f, 5.0f});
         },
         3, 2},
        {"seen once more", [] {}, 3, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        engine::SceneRenderer::Get().RenderFrame();
        EXPECT_EQ(watcher.shown, step.shown);
        EXPECT_EQ(watcher.hidden, step.hidden);
    }
}

TEST_F(Rendering, OwnMaterialIsCopiedOnceAndSharedOneStaysUntouched) {
    auto a = MakeQuad("A", {});
    auto b = MakeQuad("B", {});
    auto* renderer = a->GetComponent<engine::MeshRenderer>();
    // The first call makes the copy and later calls return that same one. Were a new copy made
    // each time, the colour set below could be lost.
    engine::Material* own = renderer->OwnMaterial();
    EXPECT_NE(own, material.Get());
    EXPECT_EQ(renderer->OwnMaterial(), own);
    own->SetMainColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(material->MainColor(), core::Vec4(1.0f));
    EXPECT_EQ(b->GetComponent<engine::MeshRenderer>()->SharedMaterial(), material.Get());
}

TEST_F(Rendering, TurnedAndStretchedRendererBoundsHoldEveryCorner) {
    auto o = MakeQuad("quad", {3.0f, -2.0f, 7.0f});
    o->SetLocalRotation(core::Quat(glm::radians(Vec3(30.0f, 45.0f, 10.0f))));
    o->SetLocalScale({2.0f, 0.5f, 3.0f});
    auto& renderer = *o->GetComponent<engine::MeshRenderer>();
    // With a turn and an uneven scale, moving just the min and max corners would give a wrong box,
    // so the expected one comes from transforming the whole bounds.
    const engine::Bounds expected = render_test::Quad(false)->LocalBounds().Transformed(o->LocalToWorld());
    const engine::Bounds bounds = renderer.WorldBounds();
    ExpectNear(bounds.min, expected.min);
    ExpectNear(bounds.max, expected.max);
    // The box handed on with the draw item is held to the same values as the renderer's own
    // answer.
    std::vector<engine::DrawItem> items;
    engine::SceneRenderer::Get().CollectDrawItems(items);
    ASSERT_EQ(items.size(), 1u);
    ExpectNear(items[0].worldBounds.min, expected.min);
    ExpectNear(items[0].worldBounds.max, expected.max);
}

TEST_F(Rendering, APieceOfAMeshOutOfViewIsNotDrawnThoughTheRestIs) {
    auto cameraObject = SceneObject::Create("Camera");
    cameraObject->AddComponent<engine::Camera>();
    // Two triangles, one ahead of the camera and one behind it, each its own piece.
    engine::MeshData data;
    data.positions = {{-1, -1, 5}, {0, 1, 5}, {1, -1, 5}, {-1, -1, -5}, {0, 1, -5}, {1, -1, -5}};
    data.indices = {0, 1, 2, 3, 4, 5};
    // Each pair is a first index and an index count: {3, 3} covers indices 3 to 5.
    data.subMeshes = {{0, 3}, {3, 3}};
    auto o = SceneObject::Create("Pieces");
    o->AddComponent<engine::MeshFilter>().SetSharedMesh(core::Make<engine::Mesh>(data, "pieces"));
    o->AddComponent<engine::MeshRenderer>().SetSharedMaterials({material, material});
    Watcher& watcher = o->AddComponent<Watcher>();

    engine::SceneRenderer::Get().RenderFrame();
    // The statistics count pieces, not objects: one object gives one drawn and one culled.
    EXPECT_EQ(engine::SceneRenderer::Get().LastStats().drawn, 1);
    EXPECT_EQ(engine::SceneRenderer::Get().LastStats().culled, 1);
    EXPECT_EQ(watcher.shown, 1);
    // Turned round, the other piece is the one in view, and the object stays seen.
    o->SetLocalRotation(core::Quat(glm::radians(Vec3(0.0f, 180.0f, 0.0f))));
    engine::SceneRenderer::Get().RenderFrame();
    EXPECT_EQ(engine::SceneRenderer::Get().LastStats().drawn, 1);
    EXPECT_EQ(watcher.hidden, 0);
}

} // namespace
