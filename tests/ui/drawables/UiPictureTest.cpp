// Draws a sheet of every drawable through GL ES into a picture, checks a few
// pixels and leaves the picture in the temporary folder to look at. Skips where
// the machine has no GL ES or the content is not baked.
#include "engine/render/EglTestContext.h"

#include "core/Object.h"
#include "engine/assets/Resources.h"
#include "engine/render/DrawItem.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/gles/GlesRenderDevice.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/Light.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "framework/common/Utillities.h"
#include "ui/cameras/Camera3D.h"
#include "ui/controls/SimpleSlider.h"
#include "ui/drawables/Arc.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/drawables/TileTextureRect.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"
#include "ui/gui/GuiSnapshot.h"
#include "ui/input/GuiFrame.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>

namespace ui_test {
namespace {

using namespace Nimbra::UI;
using namespace Nimbra::UI::literals;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class UiPicture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& context = render_test::EglTestContext::Get();
        if (!context.Available()) GTEST_SKIP() << "no GL ES: " << context.Why();
        const std::filesystem::path content(TARVOK_TEST_CONTENT);
        if (!std::filesystem::exists(content / "ui/atlas/main/map.txt")) GTEST_SKIP() << "content not baked";
        engine::Graphics::SetDevice(std::make_unique<engine::GlesRenderDevice>());
        engine::ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
        resources = std::make_unique<engine::Resources>(content);
        Nimbra::Common::Utillities::SetResources(resources.get());
        CameraGUI::Init();
        CameraGUI::Update(kWidth, kHeight);
        GUI::Init(UnitType::points);
        gui = core::Make<GUI>("Picture");
        target = core::Make<engine::RenderTexture>(kWidth, kHeight, true, 1);
    }
    void TearDown() override {
        if (gui) gui->Remove();
        gui.Reset();
        core::ReleaseRemoved();
        core::ReleaseRemoved();
        Atlas::UnloadAllAtlas();
        target.Reset();
        Nimbra::Common::Utillities::SetResources(nullptr);
        resources.reset();
        engine::ShaderLibrary::Clear();
        engine::Graphics::SetDevice(nullptr);
    }

    // The GUI of an environment with a 3-D camera, replacing the plain one.
    void UseWorldGui() {
        gui->Remove();
        core::ReleaseRemoved();
        gui = core::Make<GUI>("World", true);
    }
    engine::Image Draw() {
        GuiFrame::Current().touches.clear();
        gui->Update();
        std::vector<engine::DrawItem> items;
        gui->CollectDrawItems(items);
        engine::CameraView view = CameraGUI::View();
        view.clearColor = {0.08f, 0.11f, 0.2f, 1.0f};
        view.clear = engine::ClearFlags::Color;
        view.target = target.Get();
        renderer.Render(view, items);
        return engine::CaptureTexture(*target);
    }
    // Pixels of the picture count rows from the bottom.
    static engine::Color32 At(const engine::Image& image, int x, int y) {
        return image.At(x, kHeight - 1 - y);
    }

    std::unique_ptr<engine::Resources> resources;
    core::Ref<GUI> gui;
    core::Ref<engine::RenderTexture> target;
    engine::FrameRenderer renderer;
};

TEST_F(UiPicture, SheetOfDrawables) {
    Atlas& main = Atlas::LockTemporary("ui/atlas/main/", "main");
    Rect& root = gui->RootNode();

    // A window: a nine-slice panel with a title bar and a close button on it.
    auto window = New<Panel>(Points(60))
                      ->SetSprite(main["panel"], 24)
                      .Size(Unit(500), Unit(380))
                      .Center(Unit(0))
                      .Top(Unit(20))
                      .AppendTo(root)
                      .Ref();
    New<StretchHorizontal>(Points(30))
        ->SetSprite(main["bar"], 12)
        .Width(Unit(400))
        .Center(Unit(0))
        .Top(Unit(30))
        .SetColor({0.95f, 0.82f, 0.45f, 1})
        .AppendTo(*window);
    New<TexturedRect>()->SetSprite(main["close"]).Right(Unit(20)).Top(Unit(20)).AppendTo(*window);
    New<TexturedRect>()->SetSprite(main["button_green"]).Center(Unit(0)).Bottom(Unit(30)).AppendTo(*window);
    New<TexturedRect>()->SetSprite(main["coin"]).Left(Unit(40)).Middle(Unit(0)).AppendTo(*window);
    New<TexturedRect>()
        ->SetSprite(main["gear"])
        .Left(Unit(120))
        .Middle(Unit(0))
        .SetRotation(20.0f)
        .AppendTo(*window);
    New<TexturedRect>()
        ->SetSprite(main["star"])
        .Left(Unit(200))
        .Middle(Unit(0))
        .SetColor({1, 0.85f, 0.3f, 1})
        .AppendTo(*window);
    New<TexturedRect>()
        ->SetSprite(main["glow"])
        .Left(Unit(280))
        .Middle(Unit(0))
        .SetBlending(RMode_Blending::additive)
        .SetColor({0.4f, 0.8f, 1.0f, 1.0f})
        .AppendTo(*window);

    // A vertical gradient, a dark panel behind a higher-depth red square, a border.
    New<TexturedRect>()
        ->Size(Unit(500), Unit(50))
        .Center(Unit(0))
        .Top(Unit(410))
        .VerticalGradient({0.9f, 0.75f, 0.35f, 1}, {0.2f, 0.3f, 0.5f, 1})
        .AppendTo(root);
    auto dark = New<Panel>(Points(60))
                    ->SetSprite(main["panel_dark"], 24)
                    .Size(Unit(240), Unit(140))
                    .Left(Unit(20))
                    .Top(Unit(470))
                    .AppendTo(root)
                    .Ref();
    New<TexturedRect>()
        ->Size(Unit(80), Unit(80))
        .Left(Unit(100))
        .Top(Unit(500))
        .ZIndex(5)
        .SetColor({0.9f, 0.2f, 0.2f, 1})
        .AppendTo(root);
    New<Border>(Points(40))
        ->SetSprite(main["panel"], 24)
        .Size(Unit(240), Unit(140))
        .Right(Unit(20))
        .Top(Unit(470))
        .AppendTo(root);

    // A progress ring and a slider from one texture.
    New<Arc>(Points(240), Points(60), -std::numbers::pi_v<float> / 2, std::numbers::pi_v<float> * 1.4f)
        ->SetSprite(main["bar"])
        .SetColor({0.3f, 0.9f, 0.5f, 1})
        .Left(Unit(130))
        .Top(Unit(710))
        .AppendTo(root);
    New<Advanced::ShortSlider>(0, 100, 65, true)
        ->SetStretch(Points(30), Points(30), main["bar_back"], 12)
        .SetProgressBar(Points(30), Unit(0), main["bar"], 12)
        .SetRunner(Unit(-8), main["coin"] * 0.6f)
        .Width(Unit(240))
        .Right(Unit(20))
        .Top(Unit(680))
        .AppendTo(root);

    // A scrolling list clipped to its zone: the third row lies outside and is absent.
    auto zone = New<ScrollingZoneVertical>()
                    ->SetScrollingZoneSize(3.0f * 75.0f)
                    .Size(Unit(240), Unit(150))
                    .Left(Unit(280))
                    .Top(Unit(800))
                    .AppendTo(root)
                    .Ref();
    for (int i = 0; i < 3; ++i)
        New<TexturedRect>()
            ->SetSprite(main["bar_back"], SpriteSetMode::textureOnly)
            .Size(Unit(220), Unit(55))
            .Left(Unit(10))
            .Top(Unit(10.0f + 75.0f * static_cast<float>(i)))
            .AppendTo(*zone);

    // A small window at half scale: its children shrink with it, none is clipped.
    auto mini = New<Panel>(Points(60))
                    ->SetSprite(main["panel"], 24)
                    .Size(Unit(240), Unit(200))
                    .Left(Unit(20))
                    .Top(Unit(820))
                    .SetScale(core::Vec2(0.5f))
                    .AppendTo(root)
                    .Ref();
    New<TexturedRect>()->SetSprite(main["coin"]).Left(Unit(30)).Top(Unit(30)).AppendTo(*mini);
    auto miniButton = New<TexturedRect>()
                          ->SetSprite(main["button_green"])
                          .Center(Unit(0))
                          .Bottom(Unit(20))
                          .AppendTo(*mini)
                          .Ref();

    const engine::Image image = Draw();
    const auto path = std::filesystem::temp_directory_path() / "tarvok-ui-sheet.png";
    std::string error;
    ASSERT_TRUE(engine::SavePng(image, path, error)) << error;

    // The red square's higher depth covers the dark panel.
    const engine::Color32 red = At(image, 140, 540);
    EXPECT_GT(red.r, 180);
    EXPECT_LT(red.g, 90);
    // The gradient runs from gold at the top to blue at the bottom.
    EXPECT_GT(At(image, 270, 412).r, At(image, 270, 457).r);
    // The third row of the list is clipped away: background there.
    const engine::Color32 clipped = At(image, 400, 958);
    EXPECT_LT(clipped.r, 40);
    EXPECT_LT(clipped.g, 50);
    // The half-scale window's button is drawn, green, where the scale puts it, and
    // nothing is left where it would stand unscaled.
    const core::Vec2 middle = miniButton->v2Position() + miniButton->v2Size() * 0.5f;
    const core::Vec2 shown = miniButton->ToScreen(middle);
    const engine::Color32 button = At(image, static_cast<int>(shown.x), static_cast<int>(shown.y));
    EXPECT_GT(button.g, 150);
    EXPECT_GT(button.g, button.r + 50);
    const engine::Color32 unscaled = At(image, static_cast<int>(middle.x), static_cast<int>(middle.y));
    EXPECT_LT(unscaled.g, 60);
}

TEST_F(UiPicture, WorldElementsDrawWithTheSceneCamera) {
    UseWorldGui();
    Atlas& main = Atlas::LockTemporary("ui/atlas/main/", "main");

    // The scene camera at z = -10 looks along +z at the origin.
    core::Ref<engine::SceneObject> eye = engine::SceneObject::Create("eye");
    eye->SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto& camera = eye->AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.clearColor = {0.08f, 0.11f, 0.2f, 1.0f};
    camera.target = target;

    // A panel standing in the world, a hundredth of a world unit a pixel, with a coin
    // laid out in it as on a screen; its upper left corner at (-4, 3).
    auto sign = New<Panel>(Points(60))
                    ->SetSprite(main["panel"], 24)
                    .Size(Unit(300), Unit(200))
                    .AppendToRoot3d()
                    .SetWorldPosition({-4.0f, 3.0f, 0.0f})
                    .SetScale({0.01f, 0.01f})
                    .Ref();
    New<TexturedRect>()->SetSprite(main["coin"] * 2.0f).Center(Unit(0)).Middle(Unit(0)).AppendTo(*sign);
    // The same panel turned 60 degrees about the vertical, to the right.
    New<Panel>(Points(60))
        ->SetSprite(main["panel_dark"], 24)
        .Size(Unit(300), Unit(200))
        .AppendToRoot3d()
        .SetWorldPosition({1.0f, 3.0f, 0.0f})
        .SetWorldRotation(glm::angleAxis(glm::radians(60.0f), core::Vec3(0.0f, 1.0f, 0.0f)))
        .SetScale({0.01f, 0.01f});
    // A glowing star that follows a scene object and always faces the camera.
    core::Ref<engine::SceneObject> beacon = engine::SceneObject::Create("beacon");
    beacon->SetLocalPosition({0.0f, -1.5f, 0.0f});
    beacon->SetLocalRotation(glm::angleAxis(glm::radians(80.0f), core::Vec3(0.0f, 1.0f, 0.0f)));
    auto star = New<TexturedRect>()
                    ->SetSprite(main["star"] * 2.0f)
                    .SetPivot({0.0f, 0.0f})
                    .SetAsBillboard()
                    .SetColor({1.0f, 0.85f, 0.3f, 1.0f})
                    .AppendToRoot3d(*beacon)
                    .SetScale({0.01f, 0.01f})
                    .Ref();
    EXPECT_EQ(star->layer(), 0);
    EXPECT_EQ(sign->layer(), 1);

    GuiFrame::Current().touches.clear();
    gui->Update();
    // Layout runs after the world position was given: the position stays.
    EXPECT_EQ(sign->localPosition3d(), core::Vec3(-4.0f, 3.0f, 0.0f));
    engine::SceneRenderer::Get().RenderCamera(camera);
    // The 2-D GUI draws over the scene camera's picture.
    New<TexturedRect>()->SetSprite(main["close"]).Right(Unit(20)).Top(Unit(20)).AppendToRoot();
    gui->Update();
    engine::CameraView view = CameraGUI::View();
    view.clear = engine::ClearFlags::None;
    view.target = target.Get();
    std::vector<engine::DrawItem> items;
    gui->CollectDrawItems(items);
    renderer.Render(view, items);
    const engine::Image image = engine::CaptureTexture(*target);
    std::string error;
    ASSERT_TRUE(engine::SavePng(image, std::filesystem::temp_directory_path() / "tarvok-ui-world.png", error))
        << error;

    // Where the world points land on the picture (y from the top).
    const auto pixel = [&](core::Vec3 world) {
        const core::Vec3 v = camera.WorldToViewport(world);
        return core::IVec2(static_cast<int>(v.x * kWidth), static_cast<int>((1.0f - v.y) * kHeight));
    };
    // The coin sits in the middle of the upright sign, below and right of its corner.
    const core::IVec2 coin = pixel({-4.0f + 1.5f, 3.0f - 1.0f, 0.0f});
    const engine::Color32 gold = At(image, coin.x, coin.y);
    EXPECT_GT(gold.r, 150);
    EXPECT_GT(gold.g, 120);
    // Outside the sign, above its corner, the background shows.
    const core::IVec2 above = pixel({-3.5f, 3.3f, 0.0f});
    EXPECT_LT(At(image, above.x, above.y).r, 40);
    // The billboard faces the camera whatever the beacon's turn: its middle is gold.
    const core::Vec2 half = star->v2Size() * 0.005f;
    const core::IVec2 starMiddle = pixel({half.x, -1.5f - half.y, 0.0f});
    const engine::Color32 s = At(image, starMiddle.x, starMiddle.y);
    EXPECT_GT(s.r, 150);
    EXPECT_GT(s.g, 100);

    // A removed GUI leaves no world object drawing.
    star->Remove();
    sign->Remove();
    core::ReleaseRemoved();
    std::vector<engine::DrawItem> left;
    engine::SceneRenderer::Get().CollectDrawItems(left);
    EXPECT_EQ(left.size(), 1u);
    gui->Remove();
    core::ReleaseRemoved();
    left.clear();
    engine::SceneRenderer::Get().CollectDrawItems(left);
    EXPECT_TRUE(left.empty());
    eye->Remove();
    beacon->Remove();
}

TEST_F(UiPicture, SnapshotDrawsAnElementsSubtreeIntoItsOwnTexture) {
    // A red box at (30, 40) with a green one inside it; a blue one over its corner,
    // drawn later but outside the subtree, stays out of the picture.
    auto box = New<TexturedRect>()
                   ->SetTexture(engine::Texture::White())
                   .Size(Unit(100), Unit(50))
                   .Left(Unit(30))
                   .Top(Unit(40))
                   .SetColor({1, 0, 0, 1})
                   .AppendToRoot()
                   .Ref();
    New<TexturedRect>()
        ->SetTexture(engine::Texture::White())
        .Size(Unit(20), Unit(20))
        .Left(Unit(60))
        .Top(Unit(10))
        .SetColor({0, 1, 0, 1})
        .AppendTo(*box);
    New<TexturedRect>()
        ->SetTexture(engine::Texture::White())
        .Size(Unit(40), Unit(40))
        .Left(Unit(20))
        .Top(Unit(30))
        .SetColor({0, 0, 1, 1})
        .AppendToRoot();
    GuiFrame::Current().touches.clear();
    gui->Update();

    core::Ref<engine::RenderTexture> picture = GetSnapshot(*box);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 100);
    EXPECT_EQ(picture->Height(), 50);
    EXPECT_FALSE(picture->HasDepth());
    EXPECT_NE(GetSnapshot(*box), picture);
    const engine::Image image = engine::CaptureTexture(*picture);
    // Rows count from the bottom: the box's top row is row 49.
    const auto at = [&](int x, int y) { return image.At(x, 49 - y); };
    const engine::Color32 corner = at(2, 2), inner = at(70, 20), right = at(95, 45);
    EXPECT_EQ(corner, (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(inner, (engine::Color32{0, 255, 0, 255}));
    EXPECT_EQ(right, (engine::Color32{255, 0, 0, 255}));
}

// A hangar: the environment's camera draws a lit craft and, among the scene, a
// nameplate standing beside it and a marker above it; the 2-D console draws over.
TEST_F(UiPicture, HangarSceneUnderTheConsole) {
    const std::filesystem::path model =
        std::filesystem::path(TARVOK_TEST_CONTENT) / "models/player.plane.falcon.mesh";
    std::optional<engine::MeshFileData> data = engine::MeshFile::TryRead(model.string());
    if (!data) GTEST_SKIP() << "model not baked";
    core::Ref<engine::Shader> litShader = engine::ShaderLibrary::Find("Tarvok/Lit");
    ASSERT_TRUE(litShader);
    auto camera = core::Make<MainGameCamera>();
    gui->Remove();
    core::ReleaseRemoved();
    gui = core::Make<GUI>("Hangar", *camera);
    camera->position({0.0f, 4.0f, -12.0f});
    camera->rotation(glm::angleAxis(glm::radians(18.0f), core::Vec3(1.0f, 0.0f, 0.0f)));
    camera->engineCamera()->clearColor = {0.05f, 0.08f, 0.15f, 1.0f};
    camera->engineCamera()->target = target;

    core::Ref<engine::SceneObject> stage = engine::SceneObject::Create("stage");
    auto key = engine::SceneObject::Create("key", stage.Get());
    key->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    key->AddComponent<engine::Light>().kind = engine::Light::Kind::Key;
    auto rim = engine::SceneObject::Create("rim", stage.Get());
    rim->SetLocalEulerAngles({20.0f, 160.0f, 0.0f});
    engine::Light& rimLight = rim->AddComponent<engine::Light>();
    rimLight.kind = engine::Light::Kind::Rim;
    rimLight.color = {0.6f, 0.75f, 1.0f, 1.0f};
    auto ambient = engine::SceneObject::Create("ambient", stage.Get());
    engine::Light& ambientLight = ambient->AddComponent<engine::Light>();
    ambientLight.kind = engine::Light::Kind::Ambient;
    ambientLight.color = {0.42f, 0.46f, 0.52f, 1.0f};
    ambientLight.intensity = 0.7f;
    auto craft = engine::SceneObject::Create("craft", stage.Get());
    craft->SetLocalScale(core::Vec3(0.5f));
    craft->SetLocalEulerAngles({-20.0f, 200.0f, 0.0f});
    auto lit = core::Make<engine::Material>(litShader, "hangar.lit");
    craft->AddComponent<engine::MeshFilter>().SetSharedMesh(
        core::Make<engine::Mesh>(std::move(data->mesh), "falcon"));
    craft->AddComponent<engine::MeshRenderer>().SetSharedMaterial(lit);

    Atlas& main = Atlas::LockTemporary("ui/atlas/main/", "main");
    // The nameplate stands in the world beside the craft; the marker follows the craft.
    New<Panel>(Points(60))
        ->SetSprite(main["panel"], 24)
        .Size(Unit(260), Unit(120))
        .AppendToRoot3d()
        .SetWorldPosition({1.6f, 3.0f, 1.0f})
        .SetWorldRotation(glm::angleAxis(glm::radians(-20.0f), core::Vec3(0.0f, 1.0f, 0.0f)))
        .SetScale({0.01f, 0.01f})
        .Append(New<TexturedRect>()
                    ->SetSprite(main["star"])
                    .SetColor({1.0f, 0.85f, 0.3f, 1.0f})
                    .Left(Unit(20))
                    .Middle(Unit(0)))
        .Append(New<TexturedRect>()
                    ->SetSprite(main["bar"])
                    .Size(Unit(150), Unit(16))
                    .SetColor({0.3f, 0.9f, 0.5f, 1.0f})
                    .Right(Unit(20))
                    .Middle(Unit(0)));
    New<TexturedRect>()
        ->SetSprite(main["glow"] * 2.0f)
        .SetPivot(core::Vec2(main["glow"].Width.value, main["glow"].Height.value) * Metrics::pointScale)
        .SetBlending(RMode_Blending::additive)
        .SetColor({0.4f, 0.8f, 1.0f, 1.0f})
        .SetAsBillboard()
        .AppendToRoot3d(*craft)
        .SetWorldPosition({0.0f, 5.0f, 0.0f})
        .SetScale({0.02f, 0.02f});

    // The console: a title bar and a launch button in front of the scene.
    Rect& root = gui->RootNode();
    New<Panel>(Points(60))
        ->SetSprite(main["panel_dark"], 24)
        .Size(Unit(500), Unit(90))
        .Center(Unit(0))
        .Top(Unit(20))
        .AppendTo(root);
    New<TexturedRect>()->SetSprite(main["close"]).Right(Unit(40)).Top(Unit(45)).AppendTo(root);
    New<TexturedRect>()
        ->SetSprite(main["button_green"] * 2.5f)
        .Center(Unit(0))
        .Bottom(Unit(60))
        .AppendTo(root);

    GuiFrame::Current().touches.clear();
    gui->Update();
    engine::SceneRenderer::Get().RenderCamera(*camera->engineCamera());
    engine::CameraView view = CameraGUI::View();
    view.clear = engine::ClearFlags::None;
    view.target = target.Get();
    std::vector<engine::DrawItem> items;
    gui->CollectDrawItems(items);
    renderer.Render(view, items);
    const engine::Image image = engine::CaptureTexture(*target);
    std::string error;
    ASSERT_TRUE(
        engine::SavePng(image, std::filesystem::temp_directory_path() / "tarvok-ui-hangar.png", error))
        << error;

    // The craft is lit where its middle lands, far above the dark background; the
    // console's button is green.
    const core::Vec3 v = camera->engineCamera()->WorldToViewport({0.0f, 0.0f, 0.0f});
    const engine::Color32 middle =
        At(image, static_cast<int>(v.x * kWidth), static_cast<int>((1.0f - v.y) * kHeight));
    const engine::Color32 background = At(image, 40, kHeight / 2);
    EXPECT_GT(middle.r + middle.g + middle.b, background.r + background.g + background.b + 50);
    const engine::Color32 button = At(image, kWidth / 2, kHeight - 60 - 20);
    EXPECT_GT(button.g, button.r);
    gui->Remove();
    camera->Remove();
    stage->Remove();
}

} // namespace
} // namespace ui_test
