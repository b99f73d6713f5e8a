// The icon feature's passes and textures, and the picture it makes: a thumbnail
// whose background is transparent and whose subject is opaque.
#include "presentation/battleview/support/ViewRenderFixture.h"

#include "engine/render/passes/CameraPipeline.h"
#include "engine/render/passes/CommandListPool.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "presentation/battleview/render/IconRenderingFeature.h"
#include "presentation/battleview/render/VerticslFog.h"

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;

constexpr int kIconLayer = 9;
constexpr int kIconPixels = 512;

class RenderFeatures : public ViewRenderTest {
protected:
    core::Ref<IconRenderingFeature> MakeIconFeature() {
        auto feature = core::Make<IconRenderingFeature>();
        feature->settings._maskMaterial =
            core::Make<engine::Material>(engine::ShaderLibrary::Find("Tarvok/IconMask"), "icon mask");
        feature->settings._filterSettings.LayerMask = 1u << kIconLayer;
        return feature;
    }

    // A camera 10 units behind the origin looking at a cube on the icon layer.
    engine::Camera& IconScene(const core::Ref<engine::PipelineFeature>& feature) {
        subject =
            Shape("Subject", engine::CubeData(3.0f), Unlit({0.9f, 0.55f, 0.1f, 1.0f}), {0, 0, 0}, kIconLayer);
        subject->SetLocalEulerAngles({25.0f, 35.0f, 0.0f});
        cameraObject = engine::SceneObject::Create("Icon camera");
        cameraObject->SetLocalPosition({0.0f, 0.0f, -10.0f});
        engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
        camera.clearColor = {0.08f, 0.12f, 0.2f, 1.0f};
        camera.target = core::Make<engine::RenderTexture>(kIconPixels, kIconPixels, true, 1, "icon");
        if (feature) camera.renderFeatures.push_back(feature);
        return camera;
    }

    core::Ref<engine::SceneObject> subject;
    core::Ref<engine::SceneObject> cameraObject;
};

TEST_F(RenderFeatures, IconFrameQueuesFivePassesAndGivesBackItsTextures) {
    UseNullDevice();
    auto feature = MakeIconFeature();
    engine::Camera& camera = IconScene(feature);
    camera.Render();

    EXPECT_EQ(engine::CameraPipeline::LastPassCount(), 5);
    engine::PassQueue queue;
    engine::RenderingData data;
    feature->AddRenderPasses(queue, data);
    const std::vector<engine::RenderPass*> expected = {feature->MaskPass(), feature->BlurPass(),
                                                       feature->MergePass(), feature->FinalPass(),
                                                       feature->ClearPass()};
    EXPECT_EQ(queue.Passes(), expected);

    // Sizes: the blur works at half size; its offsets are in texels of the camera target.
    EXPECT_EQ(feature->BlurPass()->BluredTextureDesc().width, 256);
    EXPECT_EQ(feature->BlurPass()->BluredTextureDesc().height, 256);
    EXPECT_EQ(feature->BlurPass()->BlurU()->GetVector("_offsetU"), core::Vec4(2.0f / 512, 0, 4.0f / 512, 0));
    EXPECT_EQ(feature->BlurPass()->BlurV()->GetVector("_offsetU"), core::Vec4(0, 2.0f / 512, 0, 4.0f / 512));
    EXPECT_EQ(feature->BlurPass()->FirstIntermediate(),
              engine::PropertyId("IconRenderingFeature.hardBlur.tm1"));

    // The clear pass gave back everything, and every command list went home.
    EXPECT_TRUE(feature->UsedTextures().empty());
    EXPECT_EQ(engine::CommandListPool::InUse(), 0);
    camera.Render();
    EXPECT_TRUE(feature->UsedTextures().empty());
}

class IconPicture : public RenderFeatures {
protected:
    void SetUp() override {
        if (!UseGles()) GTEST_SKIP() << "no GL ES";
    }
};

TEST_F(IconPicture, BackgroundTurnsTransparentAndTheSubjectStaysOpaque) {
    engine::Camera& camera = IconScene(MakeIconFeature());
    camera.Render();
    Save(*camera.target, "icon_feature.png");
    const engine::Image image = engine::CaptureTexture(*camera.target);
    for (auto [x, y] : {std::pair{0, 0}, {511, 0}, {0, 511}, {511, 511}})
        EXPECT_EQ(image.At(x, y).a, 0) << x << "," << y;
    const engine::Color32 centre = image.At(256, 256);
    EXPECT_EQ(centre.a, 255);
    EXPECT_GT(centre.r, 150); // the subject's own colour survives the merge
    // The edge is soft: somewhere between the centre and a corner alpha is partial.
    int partial = 0;
    for (int x = 256; x < 512; ++x)
        if (image.At(x, 256).a > 10 && image.At(x, 256).a < 245) ++partial;
    EXPECT_GT(partial, 0);
}

TEST_F(IconPicture, FogFeatureChangesNothing) {
    engine::Camera& camera = IconScene(nullptr);
    camera.Render();
    const engine::Image plain = engine::CaptureTexture(*camera.target);
    auto fog = core::Make<VerticslFog>();
    camera.renderFeatures.push_back(fog);
    camera.Render();
    EXPECT_EQ(engine::CameraPipeline::LastPassCount(), 1);
    EXPECT_EQ(fog->Pass()->renderPassEvent, 300);
    EXPECT_EQ(engine::CaptureTexture(*camera.target).rgba, plain.rgba);
}

} // namespace
} // namespace view_test
