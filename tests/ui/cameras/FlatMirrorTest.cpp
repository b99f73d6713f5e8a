#include "ui/support/UiFixture.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLod.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "framework/FApplication.h"
#include "ui/cameras/Camera3D.h"
#include "ui/cameras/FlatMirror.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace Nimbra::UI;
using FlatMirrors = UiFixture;

// Depth in 0..1 of a world point through the camera's matrices; below 0 is cut.
float Depth(const engine::Camera& camera, const core::Vec3& world) {
    const core::Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * core::Vec4(world, 1.0f);
    return clip.z / clip.w;
}

TEST_F(FlatMirrors, TheReflectionCameraSeesFromBelowThePlaneAndCutsAtIt) {
    engine::SceneRenderer::Get().SetScreenPixels({400, 800});
    const int updatables = Nimbra::FApplication::UpdatableCount();
    auto view = core::Make<Camera3D>();
    view->position({0.0f, 5.0f, -10.0f});
    view->rotation(core::Quat(glm::radians(core::Vec3(25.0f, 0.0f, 0.0f))));
    core::Ref<FlatMirror> mirror = FlatMirror::Create(1, 2, 0, 150);
    mirror->SetViewCamera(view.Get()).SetLayerMask(0x3);

    engine::Camera* camera = mirror->reflectionCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Owner().Name(), "Flat mirror Camera");
    EXPECT_EQ(camera->cullingMask, 0x3u);
    EXPECT_EQ(camera->depth, -10.0f);
    EXPECT_TRUE(camera->invertCulling);
    ASSERT_NE(mirror->reflectionTexture(), nullptr);
    EXPECT_EQ(mirror->reflectionTexture()->Width(), 200);
    EXPECT_EQ(mirror->reflectionTexture()->Height(), 400);
    ASSERT_EQ(mirror->mipLevels().size(), 2u);
    EXPECT_EQ(mirror->mipLevels()[0]->Width(), 100);
    EXPECT_EQ(mirror->mipLevels()[1]->Height(), 100);
    EXPECT_EQ(Nimbra::FApplication::UpdatableCount(), updatables + 1);
    // The plane y = 0 reflects through the origin; the offset comes after.
    EXPECT_EQ(mirror->reflectMatrix() * core::Vec4(1, 2, 3, 1), core::Vec4(1, -2, 3, 1));
    EXPECT_FLOAT_EQ(mirror->offset(), FlatMirror::kClipOffset);

    // Its level of detail holds only while it draws.
    int lodWhileDrawing = 0;
    camera->onPostRender = [inner = camera->onPostRender, &lodWhileDrawing](engine::Camera& c) {
        lodWhileDrawing = engine::ShaderLod::GlobalMaximum();
        inner(c);
    };
    engine::SceneRenderer::Get().RenderFrame();
    EXPECT_EQ(lodWhileDrawing, 150);
    EXPECT_EQ(engine::ShaderLod::GlobalMaximum(), engine::ShaderLod::kUnlimited);

    const core::Vec3 eye = camera->Owner().Position();
    EXPECT_NEAR(eye.y, -5.0f, 1e-4f);
    EXPECT_NEAR(eye.z, -10.0f, 1e-4f);
    // A point above the plane shows where its reflection would, seen from the view camera.
    const core::Vec3 above(1.0f, 2.0f, 12.0f), reflected(1.0f, -2.0f, 12.0f);
    const core::Vec4 mirrored = camera->ViewMatrix() * core::Vec4(above, 1.0f);
    const core::Vec4 direct = view->engineCamera()->ViewMatrix() * core::Vec4(reflected, 1.0f);
    EXPECT_NEAR(glm::distance(core::Vec3(mirrored), core::Vec3(direct)), 0.0f, 1e-4f);
    // The near plane lies on the mirror, lifted by the offset: what is below is cut.
    EXPECT_NEAR(Depth(*camera, {0.0f, FlatMirror::kClipOffset, 8.0f}), 0.0f, 1e-3f);
    EXPECT_NEAR(Depth(*camera, {-3.0f, FlatMirror::kClipOffset, 20.0f}), 0.0f, 1e-3f);
    const float up = Depth(*camera, above);
    EXPECT_GT(up, 0.0f);
    EXPECT_LT(up, 1.0f);
    EXPECT_LT(Depth(*camera, {1.0f, -1.0f, 12.0f}), 0.0f);

    mirror->Remove();
    EXPECT_EQ(Nimbra::FApplication::UpdatableCount(), updatables);
    EXPECT_EQ(mirror->reflectionCamera(), nullptr);
    EXPECT_EQ(mirror->reflectionTexture(), nullptr);
    EXPECT_TRUE(mirror->mipLevels().empty());
    view->Remove();
}

TEST_F(FlatMirrors, ObliqueProjectionPutsTheNearPlaneOnTheGivenPlane) {
    const core::Mat4 projection = engine::CameraView::Perspective(60.0f, 0.5f, 0.1f, 100.0f);
    // A camera-space plane tilted across the view: z - 0.5 y - 4 >= 0 is kept.
    const core::Vec4 plane(0.0f, -0.5f, 1.0f, -4.0f);
    const core::Mat4 oblique = FlatMirror::ObliqueProjection(projection, plane);
    const auto depth = [&](const core::Vec3& p) {
        const core::Vec4 clip = oblique * core::Vec4(p, 1.0f);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(depth({0.0f, 2.0f, 5.0f}), 0.0f, 1e-4f);
    EXPECT_NEAR(depth({1.0f, -2.0f, 3.0f}), 0.0f, 1e-4f);
    EXPECT_LT(depth({0.0f, 0.0f, 3.0f}), 0.0f);
    EXPECT_GT(depth({0.0f, 0.0f, 20.0f}), 0.0f);
    // x and y are untouched, so the picture keeps its framing.
    const core::Vec4 p(0.7f, -1.3f, 9.0f, 1.0f);
    EXPECT_EQ((oblique * p).x, (projection * p).x);
    EXPECT_EQ((oblique * p).w, (projection * p).w);
}

} // namespace
} // namespace ui_test
