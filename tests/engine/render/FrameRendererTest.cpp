/*
 * Checks how FrameRenderer batches, sorts, culls and clears without a GPU: a test fills a list of
 * draw items, renders it through the fixture's camera and compares the draws, passes and uniforms
 * that the null device recorded. The camera sits at z -10 and looks along +z, so a larger z means
 * farther away. Tests that render more than once clear the record between frames, so that what
 * they read belongs to the latest one.
 */
#include "engine/render/FrameRenderer.h"
#include "engine/render/FrameEnd.h"
#include "engine/render/KeepingRenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderGlobals.h"

#include "engine/render/RenderFixture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using namespace engine;

class FrameRendererTest : public ::testing::Test, public render_test::NullDeviceTest {
protected:
    // With a 60 degree angle the camera sees 10 * tan(30°), about 5.8 units, to each side at z 0;
    // the positions in the tests are chosen against that.
    FrameRendererTest() {
        camera.view = CameraView::ViewFrom({0, 0, -10}, core::Quat(1, 0, 0, 0));
        camera.projection = CameraView::Perspective(60.0f, 1.0f, 0.05f, 1000.0f);
        camera.viewport = {0, 0, 64, 64};
    }

    core::Ref<Material> MakeMaterial(const char* shader) {
        return core::Make<Material>(ShaderLibrary::Find(shader));
    }

    // The item holds plain pointers, so the caller's Refs must outlive the Render call. The bounds
    // are the mesh's own box moved by the world matrix; a test that changes item.world later has
    // to compute them again.
    DrawItem Item(Mesh* mesh, Material* material, core::Vec3 at, int layer = 0) {
        DrawItem item;
        item.mesh = mesh;
        item.material = material;
        item.world = glm::translate(core::Mat4(1.0f), at);
        item.layer = layer;
        item.worldBounds = mesh->LocalBounds().Transformed(item.world);
        return item;
    }

    CameraView camera;
    FrameRenderer renderer;
};

// The integer division i / 40 makes rows of 40: x runs from -4 to 3.8 and y from -2.5 to 2.3,
// within the view at z 0, so nothing is culled. Two triangles a quad give 1000 * 6 = 6000 indices
// in the one draw.
TEST_F(FrameRendererTest, ThousandSpritesOfOneMaterialTakeOneDrawCall) {
    auto quad = render_test::Quad();
    auto material = MakeMaterial("Test/Blended");
    std::vector<DrawItem> items;
    for (int i = 0; i < 1000; ++i)
        items.push_back(
            Item(quad.Get(), material.Get(), {(i % 40) * 0.2f - 4.0f, (i / 40) * 0.2f - 2.5f, i * 0.01f}));

    renderer.Render(camera, items);

    EXPECT_EQ(Device().Stats().drawCalls, 1);
    ASSERT_EQ(Device().Draws().size(), 1u);
    EXPECT_EQ(Device().Draws()[0].indexCount, 6000u);
    EXPECT_EQ(renderer.LastStats().batched, 1000);
    EXPECT_EQ(renderer.LastStats().drawn, 1000);
}

// Materials a and b use the same shader but are separate objects, and that alone splits a batch.
TEST_F(FrameRendererTest, BatchesFlushOnlyWhenTheMaterialChanges) {
    auto quad = render_test::Quad();
    auto a = MakeMaterial("Test/Blended");
    auto b = MakeMaterial("Test/Blended");
    auto solid = render_test::Quad(false);
    // Back to front: a a b b a, then a static mesh which never merges.
    std::vector<DrawItem> items = {
        Item(quad.Get(), a.Get(), {0, 0, 5}),   Item(quad.Get(), a.Get(), {0, 0, 4}),
        Item(quad.Get(), b.Get(), {0, 0, 3}),   Item(quad.Get(), b.Get(), {0, 0, 2}),
        Item(quad.Get(), a.Get(), {0, 0, 1}),   Item(solid.Get(), a.Get(), {0, 0, 0}),
        Item(solid.Get(), a.Get(), {0, 0, -1}),
    };
    renderer.Render(camera, items);
    std::vector<uint32_t> counts;
    for (const auto& d : Device().Draws())
        counts.push_back(d.indexCount);
    // Two quads of a, two of b, then the nearest a by itself: joining it to the first two would
    // draw it before b and spoil the blending order. The two static meshes follow with 6 indices
    // each.
    EXPECT_EQ(counts, (std::vector<uint32_t>{12, 12, 6, 6, 6}));
}

// Each batch of a frame has buffers of its own: the same frame again uploads nothing,
// and the keeping device in front finds every pass unchanged, so draws none of it.
TEST_F(FrameRendererTest, TheSameBatchesNextFrameUploadNothingAndDrawNothing) {
    auto inner = std::make_unique<NullRenderDevice>();
    // Both references are taken before the pointers are moved away; they stay valid because the
    // objects themselves do not move, and the device set below owns them.
    NullRenderDevice& null = *inner;
    auto keeping = std::make_unique<KeepingRenderDevice>(std::move(inner));
    KeepingRenderDevice& device = *keeping;
    // Set before the mesh and the materials are made, so that these belong to the new device.
    Graphics::SetDevice(std::move(keeping));
    auto quad = render_test::Quad();
    auto a = MakeMaterial("Test/Blended");
    auto b = MakeMaterial("Test/Blended");
    // Three batches, a b a, each with other geometry.
    const std::vector<DrawItem> items = {
        Item(quad.Get(), a.Get(), {0, 0, 5}),
        Item(quad.Get(), a.Get(), {0, 0, 4}),
        Item(quad.Get(), b.Get(), {1, 0, 3}),
        Item(quad.Get(), a.Get(), {0, 1, 1}),
    };
    std::vector<int> uploads, drawn;
    for (int frame = 0; frame < 3; ++frame) {
        // The upload count runs on over the frames, so each frame takes the difference, while the
        // inner device's draw record is cleared instead.
        const int uploadsBefore = device.Stats().bufferUploads;
        null.ClearRecord();
        renderer.Render(camera, items);
        EXPECT_EQ(EndDrawnFrame(), frame == 0) << frame;
        uploads.push_back(device.Stats().bufferUploads - uploadsBefore);
        drawn.push_back(static_cast<int>(null.Draws().size()));
    }
    // Three batches make six uploads in the first frame, two for each, and none later.
    EXPECT_EQ(uploads, (std::vector<int>{6, 0, 0}));
    EXPECT_EQ(drawn, (std::vector<int>{3, 0, 0}));
}

TEST_F(FrameRendererTest, SortsOpaqueFrontToBackAndTransparentBackToFrontStably) {
    auto solid = render_test::Quad(false);
    auto opaque = MakeMaterial("Test/Opaque");
    std::vector<core::Ref<Material>> blended;
    // Distinct transparent materials so nothing merges; their tags show the order.
    for (float tag : {1.0f, 3.0f, 5.0f}) {
        blended.push_back(MakeMaterial("Test/Blended"));
        blended.back()->SetFloat("tag", tag);
    }
    // A later queue comes before distance: this item is the farthest at z 9, yet it must be drawn
    // last.
    blended[2]->SetRenderQueue(3100);
    std::vector<DrawItem> items = {
        Item(solid.Get(), blended[0].Get(), {0, 0, 1}), Item(solid.Get(), opaque.Get(), {0, 0, 3}),
        Item(solid.Get(), blended[1].Get(), {0, 0, 5}), Item(solid.Get(), opaque.Get(), {0, 0, 0}),
        Item(solid.Get(), blended[2].Get(), {0, 0, 9}),
    };
    // The clone takes over the queue of its source, so only the order in the list can separate the
    // two at z 5.
    auto tie = blended[1]->Clone();
    tie->SetFloat("tag", 4.0f);
    items.push_back(Item(solid.Get(), tie.Get(), {0, 0, 5})); // ties with tag 3: keeps the given order

    renderer.Render(camera, items);

    // Element 14 of a column-major matrix is the z of its translation.
    std::vector<float> order; // opaque draws give their z, transparent ones their tag
    for (const auto& draw : Device().Draws())
        order.push_back(draw.state.Blends() ? Device().Uniform(draw, "tag")->f[0]
                                            : Device().Uniform(draw, "tk_ObjectToWorld")->f[14]);
    // Opaque z 0 and 3 come first, then tags 3 and 4 tied at z 5, tag 1 at z 1, and tag 5 from the
    // later queue.
    EXPECT_EQ(order, (std::vector<float>{0, 3, 3, 4, 1, 5}));
}

TEST_F(FrameRendererTest, CullsByLayerMaskAndFrustum) {
    auto solid = render_test::Quad(false);
    auto material = MakeMaterial("Test/Opaque");
    // Only bit 3 is set, so layer 3 alone passes the mask.
    camera.cullingMask = 1u << 3;
    std::vector<DrawItem> items = {
        Item(solid.Get(), material.Get(), {0, 0, 0}, 3),    // drawn
        Item(solid.Get(), material.Get(), {0, 0, 0}, 4),    // other layer
        Item(solid.Get(), material.Get(), {0, 0, -20}, 3),  // behind the camera
        Item(solid.Get(), material.Get(), {500, 0, 0}, 3),  // far to the side
        Item(solid.Get(), material.Get(), {0, 0, 2000}, 3), // past the far plane
    };
    renderer.Render(camera, items);
    EXPECT_EQ(Device().Stats().drawCalls, 1);
    // An item refused by its layer counts as culled just like one outside the frustum: one of the
    // former and three of the latter.
    EXPECT_EQ(renderer.LastStats().culled, 4);
}

// Back and Front change places under an inverted view and Off stays Off. The swap must happen in
// the draw's state, not in the material, which other cameras share.
TEST_F(FrameRendererTest, AnInvertedViewSwapsTheCulledFacesOnly) {
    auto solid = render_test::Quad(false);
    struct Case {
        CullMode material, drawn, inverted;
    } cases[] = {{CullMode::Back, CullMode::Back, CullMode::Front},
                 {CullMode::Front, CullMode::Front, CullMode::Back},
                 {CullMode::Off, CullMode::Off, CullMode::Off}};
    for (const Case& c : cases) {
        auto material = MakeMaterial("Test/Opaque");
        material->SetCull(c.material);
        for (bool inverted : {false, true}) {
            camera.invertCulling = inverted;
            Device().ClearRecord();
            renderer.Render(camera, std::vector<DrawItem>{Item(solid.Get(), material.Get(), {0, 0, 0})});
            ASSERT_EQ(Device().Draws().size(), 1u);
            EXPECT_EQ(Device().Draws()[0].state.cull, inverted ? c.inverted : c.drawn);
        }
        // The material keeps its own state for other cameras.
        EXPECT_EQ(material->State().cull, c.material);
    }
}

TEST_F(FrameRendererTest, OverrideDrawsOnlyOpaqueItemsWithItsOwnMaterial) {
    auto solid = render_test::Quad(false);
    auto opaque = MakeMaterial("Test/Opaque");
    auto blended = MakeMaterial("Test/Blended");
    auto mask = MakeMaterial("Test/Opaque");
    // The opaque items use the same shader as the mask, so only this tag shows whose material a
    // draw really took.
    mask->SetFloat("tag", 3.0f);
    std::vector<DrawItem> items = {Item(solid.Get(), opaque.Get(), {0, 0, 0}),
                                   Item(solid.Get(), blended.Get(), {0, 0, 1}),
                                   Item(solid.Get(), opaque.Get(), {0, 0, 2})};
    renderer.RenderWithOverride(camera, items, *mask);
    ASSERT_EQ(Device().Draws().size(), 2u);
    for (const auto& draw : Device().Draws())
        EXPECT_EQ(Device().Uniform(draw, "tag")->f[0], 3.0f);
}

TEST_F(FrameRendererTest, ClearsAsTheCameraAsksAndSetsCameraGlobals) {
    auto rt = core::Make<RenderTexture>(32, 16);
    const struct {
        ClearFlags flags;
        bool color, depth;
    } cases[] = {{ClearFlags::Color, true, true},
                 {ClearFlags::DepthOnly, false, true},
                 {ClearFlags::None, false, false}};
    // A pass is recorded even with no items and nothing to clear, and an empty viewport stands for
    // the whole target, here 32 by 16.
    for (const auto& c : cases) {
        Device().ClearRecord();
        camera.clear = c.flags;
        camera.target = rt.Get();
        camera.viewport = {};
        renderer.Render(camera, {});
        ASSERT_EQ(Device().Passes().size(), 1u);
        const PassDesc& pass = Device().Passes()[0];
        EXPECT_EQ(pass.clearColor, c.color);
        EXPECT_EQ(pass.clearDepth, c.depth);
        EXPECT_EQ(pass.target, rt->GpuTarget());
        EXPECT_EQ(pass.viewport, (RectInt{0, 0, 32, 16}));
    }
    // Render leaves the camera's values in the globals after it returns; std::get throws if one is
    // stored as another type.
    auto position = std::get<core::Vec4>(*ShaderGlobals::Get("camera_position"));
    EXPECT_EQ(core::Vec3(position), core::Vec3(0, 0, -10));
    auto forward = std::get<core::Vec4>(*ShaderGlobals::Get("camera_forward"));
    EXPECT_NEAR(forward.z, 1.0f, 1e-6f);
}

} // namespace
