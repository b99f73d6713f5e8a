/*
 * Checks the GUI camera's static screen figures and the 3-D camera's captures to textures. The
 * first test sends sizes through CameraGUI::Update and watches the version counter, the derived
 * figures and the shader globals that OnPreRender writes from them. The second takes one
 * MainGameCamera through a hook, a nested freeze and its removal, so each stage relies on the
 * previous one having handed the engine camera back.
 */
#include "ui/support/UiFixture.h"

#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "support/LogGuard.h"
#include "ui/cameras/Camera3D.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace ui_test {
namespace {

using namespace Nimbra::UI;
using Cameras = UiFixture;

// A global that was not set reads as -1, which no expectation here uses, so a missing write fails
// the comparison.
float Global(const char* name) {
    const engine::PropertyValue* v = engine::ShaderGlobals::Get(name);
    return v ? std::get<float>(*v) : -1.0f;
}

TEST_F(Cameras, TheGuiCameraCountsSizeChangesAndFeedsItsFiguresToTheShaders) {
    // The counter is static and earlier updates have already moved it, so the checks compare
    // against this starting value.
    const int start = CameraGUI::version();
    CameraGUI::Update(kWidth, kHeight);
    EXPECT_EQ(CameraGUI::version(), start);
    // A fraction of a pixel is still a change.
    CameraGUI::Update(core::Vec2(540.0f, 960.0f));
    CameraGUI::Update(core::Vec2(540.0f, 960.0f));
    // Floats near 960 lie about 0.00006 apart, so 960.001 is a distinct size. Of these three
    // updates the first and the last count and the repeat does not, which gives start + 2.
    CameraGUI::Update(core::Vec2(540.0f, 960.001f));
    EXPECT_EQ(CameraGUI::version(), start + 2);

    CameraGUI::Update(800, 1600);
    const CameraGUI::ScreenFigures& f = CameraGUI::figures();
    EXPECT_EQ(f.fScreenWidth, 800.0f);
    EXPECT_EQ(f.fScreenHeightHalf, 800.0f);
    EXPECT_FLOAT_EQ(f.fScreenWidthHalfInvert, 1.0f / 400.0f);
    GUI_CameraBehaviour::OnPreRender();
    EXPECT_FLOAT_EQ(Global("_camHHI"), 1.0f / 800.0f);
    EXPECT_FLOAT_EQ(Global("_camHWI"), 1.0f / 400.0f);
    EXPECT_EQ(Global("_camOffX"), 0.0f);

    // Without a camera the update is ignored until the next set-up, whose first
    // update always counts.
    CameraGUI::Reset();
    CameraGUI::Update(kWidth, kHeight);
    EXPECT_FALSE(CameraGUI::exists());
    EXPECT_EQ(CameraGUI::version(), 0);
    EXPECT_EQ(CameraGUI::width(), 0);
    CameraGUI::Init();
    CameraGUI::Update(kWidth, kHeight);
    EXPECT_EQ(CameraGUI::version(), 1);
    EXPECT_EQ(CameraGUI::height(), kHeight);
}

TEST_F(Cameras, CapturesNestAndTheHookKeepsItsTexture) {
    engine::SceneRenderer::Get().SetScreenPixels({kWidth, kHeight});
    auto camera = core::Make<MainGameCamera>();
    engine::Camera* engineCamera = camera->engineCamera();
    ASSERT_NE(engineCamera, nullptr);

    engine::RenderTexture* hooked = camera->HookRendering(1);
    ASSERT_NE(hooked, nullptr);
    EXPECT_EQ(hooked->Width(), kWidth / 2);
    EXPECT_EQ(hooked->Height(), kHeight / 2);
    // A second hook returns the texture already in place and ignores its own reduction. Hooks are
    // not counted: the single release below undoes both calls.
    EXPECT_EQ(camera->HookRendering(3), hooked);
    EXPECT_EQ(engineCamera->target.Get(), hooked);
    camera->ReleaseRendering();
    EXPECT_EQ(camera->screenTexture(), nullptr);
    EXPECT_EQ(engineCamera->target.Get(), nullptr);

    engine::RenderTexture* frozen = camera->CaptureScreenAndStopRendering(2);
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(frozen->Width(), kWidth / 4);
    EXPECT_FALSE(frozen->HasDepth()) << "a still picture keeps no depth buffer";
    EXPECT_EQ(static_cast<engine::NullRenderDevice&>(engine::Graphics::Device()).LiveDepthBuffers(), 0u);
    // This nests a second freeze on the first picture, so it takes two ContinueRendering calls to
    // wake the camera: the count goes 2, 1, 0.
    EXPECT_EQ(camera->CaptureScreenAndStopRendering(0), frozen);
    EXPECT_TRUE(camera->renderingFrized());
    EXPECT_FALSE(engineCamera->Enabled());
    // The frozen picture is kept; the camera draws to the screen again when it resumes.
    EXPECT_EQ(engineCamera->target.Get(), nullptr);
    camera->ContinueRendering();
    EXPECT_TRUE(camera->renderingFrized());
    EXPECT_EQ(camera->captureScreenDeep(), 1);
    camera->ContinueRendering();
    EXPECT_FALSE(camera->renderingFrized());
    EXPECT_TRUE(engineCamera->Enabled());
    EXPECT_EQ(camera->screenTexture(), nullptr);

    camera->Remove();
    EXPECT_TRUE(camera->removed());
    // The guard has to exist before the second Remove, which both logs and throws. The Ref still
    // holds the removed camera, so calling it is valid.
    testing_support::ExpectLog report(core::LogLevel::Warning, "CameraType: MainGameCamera");
    EXPECT_THROW(camera->Remove(), std::logic_error);
}

} // namespace
} // namespace ui_test
