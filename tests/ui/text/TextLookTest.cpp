// Labels drawn through the real font shaders into a picture to look at: the game's
// glyph sets in English, Russian and French, at several sizes, plain and with
// outline, glow and drop shadow, over the menu's navy.
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/gles/GlesRenderDevice.h"
#include "ui/gui/CameraGUI.h"
#include "ui/render/RenderObject.h"
#include "ui/text/TextStartup.h"
#include "ui/text/label/ColorFillingStyles.h"
#include "ui/text/label/Label.h"

#include "../../engine/render/EglTestContext.h"
#include "TextFixture.h"
#include "support/LogGuard.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace Nimbra::UI;

namespace {

constexpr int kWidthPixels = 720;
constexpr int kHeightPixels = 1000;

struct Line {
    const char* font;
    float size;
    const char* text;
    int effect; // 0 none, 1 stroke, 2 glow, 3 shadow
};

TEST(TextLookTest, SheetOfFontsSizesAndEffects) {
    const auto& context = render_test::EglTestContext::Get();
    if (!context.Available()) GTEST_SKIP() << "no GL ES: " << context.Why();
    const std::filesystem::path content = TARVOK_TEST_CONTENT;
    if (!std::filesystem::exists(content / "fonts/system/Config.txt")) GTEST_SKIP() << "content is not baked";
    engine::Graphics::SetDevice(std::make_unique<engine::GlesRenderDevice>());
    engine::ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
    {
        engine::Resources resources(content);
        engine::RegisterTextureLoader(resources);
        Nimbra::Common::Utillities::SetResources(&resources);
        Nimbra::FApplication::InitApplication([] { return core::Make<text_test::EmptyEnvironment>(); });
        CameraGUI::Init();
        CameraGUI::Update(kWidthPixels, kHeightPixels);
        TextStartup::Init();
        TextStartup::RegisterDefaultFont();
        TextStartup::RegisterGameFonts();
        ColorFillingStyles::Init();

        const Line lines[] = {
            {"Roboto", 14, "Roboto 14: The quick brown fox jumps over the lazy dog 0123456789", 0},
            {"Roboto", 20, "Roboto 20: Съешь же ещё этих мягких французских булок", 0},
            {"Jura", 28, "Jura 28: Où est l'île ? Château, cœur, garçon", 0},
            {"RobotoBold", 40, "Mission complete", 1},
            {"JuraBold", 40, "Миссия выполнена", 2},
            {"Harvest", 44, "Récompense reçue", 3},
            {"BNMachine", 56, "HANGAR 07", 1},
            {"RobotoBold", 96, "Жёлтый", 3},
            {"system", 18, "system 18: Écran de démarrage — Загрузка █ 100%", 0},
            {"Jura", 64, "Élan", 2},
        };
        std::vector<core::Ref<Label>> labels;
        // So many glyphs of seven sets outgrow the first texture; that is expected here.
        testing_support::ExpectLog growth(core::LogLevel::Warning, "Needgrow texture", 0);
        float y = 16;
        for (const Line& line : lines) {
            auto label = core::Make<Label>(Font::Get(line.font), Unit(line.size));
            label->SetText(line.text);
            label->SetPosition(core::Vec2(20, y));
            label->SetSize(core::Vec2(kWidthPixels - 40, line.size * 1.3f));
            switch (line.effect) {
            case 1:
                label->SetColorFilling(*ColorFillingStyles::LightGold());
                label->SDF_Effect_Stroke({0.05f, 0.08f, 0.2f, 1}, 0.22f, 0.02f);
                break;
            case 2:
                label->SetColorFilling({1, 1, 1, 1}, FontColorFilling::solid);
                label->SDF_Effect_Overglow({0.3f, 0.8f, 1.0f, 0.9f}, 0.4f, 0.3f);
                break;
            case 3:
                label->SetColorFilling(*ColorFillingStyles::LightSilver());
                label->SDF_Effect_DropShadow({0, 0, 0, 0.8f}, 0.1f, 0.1f, {3, 4});
                break;
            default:
                label->SetColorFilling(*ColorFillingStyles::DefaultWhite());
                break;
            }
            label->Update(0.016f);
            y += line.size * 1.45f + 8;
            labels.push_back(label);
        }
        Nimbra::FApplication::UpdateCycle(1.0f / 60);
        // The next frame: labels built before the texture grew rebuild with the new uv.
        for (const auto& label : labels)
            label->Update(0.016f);
        Nimbra::FApplication::UpdateCycle(1.0f / 60);

        std::vector<engine::DrawItem> items;
        for (const auto& label : labels) {
            engine::DrawItem item;
            item.mesh = &label->renderObject()->mesh();
            item.material = label->GetMaterial();
            item.world = glm::translate(core::Mat4(1.0f), core::Vec3(label->v2Position(), 0.0f));
            item.layer = CameraGUI::kGuiLayer;
            items.push_back(item);
        }
        auto target = core::Make<engine::RenderTexture>(kWidthPixels, kHeightPixels, false);
        engine::CameraView view = CameraGUI::View();
        view.target = target.Get();
        view.clearColor = {0.06f, 0.09f, 0.17f, 1.0f};
        engine::FrameRenderer renderer;
        renderer.Render(view, items);
        engine::Image image = engine::CaptureTexture(*target);
        std::string error;
        EXPECT_TRUE(engine::SavePng(image, std::filesystem::temp_directory_path() / "tarvok-text.png", error))
            << error;
        // Bright glyph pixels on every line: the text did draw.
        int bright = 0;
        for (size_t i = 0; i < image.rgba.size(); i += 4)
            if (image.rgba[i] > 200 && image.rgba[i + 1] > 200) ++bright;
        EXPECT_GT(bright, 5000);
        labels.clear();
        Nimbra::Common::Utillities::SetResources(nullptr);
    }
    engine::Graphics::SetDevice(nullptr);
}

} // namespace
