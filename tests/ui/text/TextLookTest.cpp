// Labels drawn through the real font shaders into pictures to look at: the game's
// glyph sets in English, Russian and French, at several sizes, plain and with
// outline, glow and drop shadow, over the menu's navy; and the small sizes of a phone
// menu, where no stroke of a letter may drop out.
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

#include "engine/render/EglTestContext.h"
#include "support/LogGuard.h"
#include "ui/text/TextFixture.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace Nimbra::UI;

namespace {

struct Line {
    const char* font;
    float size;
    const char* text;
    int effect; // 0 none, 1 stroke, 2 glow, 3 shadow
};

// Lays the lines out from the top and draws them into a picture of the given size.
class TextPicture {
public:
    TextPicture() {
        const auto& context = render_test::EglTestContext::Get();
        if (!context.Available()) {
            skip_ = "no GL ES: " + context.Why();
            return;
        }
        const std::filesystem::path content = TARVOK_TEST_CONTENT;
        if (!std::filesystem::exists(content / "fonts/system/Config.txt")) {
            skip_ = "content is not baked";
            return;
        }
        engine::Graphics::SetDevice(std::make_unique<engine::GlesRenderDevice>());
        engine::ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
        resources_ = std::make_unique<engine::Resources>(content);
        engine::RegisterTextureLoader(*resources_);
        Nimbra::Common::Utillities::SetResources(resources_.get());
        Nimbra::FApplication::InitApplication([] { return core::Make<text_test::EmptyEnvironment>(); });
        TextStartup::Init();
        TextStartup::RegisterDefaultFont();
        TextStartup::RegisterGameFonts();
        ColorFillingStyles::Init();
    }
    ~TextPicture() {
        if (!skip_.empty()) return;
        Nimbra::Common::Utillities::SetResources(nullptr);
        resources_.reset();
        engine::Graphics::SetDevice(nullptr);
    }
    const std::string& Skip() const { return skip_; }

    engine::Image Draw(const std::vector<Line>& lines, int width, int height, const char* file) {
        CameraGUI::Init();
        CameraGUI::Update(width, height);
        std::vector<core::Ref<Label>> labels;
        float y = 16;
        for (const Line& line : lines) {
            auto label = core::Make<Label>(Font::Get(line.font), Unit(line.size));
            label->SetText(line.text);
            label->SetPosition(core::Vec2(20, y));
            label->SetSize(core::Vec2(float(width) - 40, line.size * 1.3f));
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
                label->SetColorFilling({1, 1, 1, 1}, FontColorFilling::solid);
                break;
            }
            label->Update(0.016f);
            tops.push_back(y);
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
        auto target = core::Make<engine::RenderTexture>(width, height, false);
        engine::CameraView view = CameraGUI::View();
        view.target = target.Get();
        view.clearColor = {0.06f, 0.09f, 0.17f, 1.0f};
        engine::FrameRenderer renderer;
        renderer.Render(view, items);
        engine::Image image = engine::CaptureTexture(*target);
        std::string error;
        EXPECT_TRUE(engine::SavePng(image, std::filesystem::temp_directory_path() / file, error)) << error;
        return image;
    }

    // Where each line's label was placed, from the top, in pixels.
    std::vector<float> tops;

private:
    std::string skip_;
    std::unique_ptr<engine::Resources> resources_;
};

TEST(TextLookTest, SheetOfFontsSizesAndEffects) {
    TextPicture picture;
    if (!picture.Skip().empty()) GTEST_SKIP() << picture.Skip();
    // So many glyphs of seven sets outgrow the first texture; that is expected here.
    testing_support::ExpectLog growth(core::LogLevel::Warning, "Needgrow texture", 0);
    const std::vector<Line> lines = {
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
    engine::Image image = picture.Draw(lines, 720, 1000, "tarvok-text.png");
    // Bright glyph pixels on every line: the text did draw.
    int bright = 0;
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        if (image.rgba[i] > 200 && image.rgba[i + 1] > 200) ++bright;
    EXPECT_GT(bright, 5000);
}

// Brightness of a pixel counted from the top row.
int Grey(const engine::Image& image, int x, int yFromTop) {
    engine::Color32 c = image.At(x, image.height - 1 - yFromTop);
    return (int(c.r) + int(c.g) + int(c.b)) / 3;
}

// Runs of lit pixels along a column (vertical) or a row of the box of one glyph.
int LitRuns(const engine::Image& image, int left, int top, int right, int bottom, bool vertical, float at) {
    int peak = 0, dark = 255;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            peak = std::max(peak, Grey(image, x, y));
            dark = std::min(dark, Grey(image, x, y));
        }
    const int lit = dark + (peak - dark) * 2 / 5;
    int runs = 0;
    bool inside = false;
    const int from = vertical ? top : left, to = vertical ? bottom : right;
    int across = vertical ? left + int(std::lround(float(right - left) * at))
                          : top + int(std::lround(float(bottom - top) * at));
    // A place below 0 asks for the brightest column: the stem of a one-stroke letter,
    // which a pixel grid may split into a strong and a weak column.
    if (vertical && at < 0.0f) {
        int best = -1;
        for (int x = left; x <= right; ++x) {
            int total = 0;
            for (int y = top; y <= bottom; ++y)
                total += Grey(image, x, y);
            if (total > best) best = total, across = x;
        }
    }
    for (int i = from; i <= to; ++i) {
        const bool on = (vertical ? Grey(image, across, i) : Grey(image, i, across)) >= lit;
        if (on && !inside) ++runs;
        inside = on;
    }
    return runs;
}

// The tabs and captions of a phone-sized menu are 9 to 13 pixels high: every stroke of
// a letter stays visible there, across as well as along.
TEST(TextLookTest, SmallTextKeepsEveryStroke) {
    TextPicture picture;
    if (!picture.Skip().empty()) GTEST_SKIP() << picture.Skip();
    struct Glyph {
        const char* font;
        const char* text;
        bool vertical; // scan down a column, or along a row
        float at;      // where across the glyph's box; below 0 the brightest column
        int runs;
    };
    const Glyph glyphs[] = {
        {"RobotoBold", "E", true, 0.6f, 3}, {"Roboto", "E", true, 0.6f, 3},  {"Roboto", "e", true, 0.5f, 3},
        {"Roboto", "Е", true, 0.6f, 3},     {"Roboto", "е", true, 0.5f, 3},  {"Roboto", "Ш", false, 0.5f, 3},
        {"JuraBold", "E", true, 0.6f, 3},   {"Roboto", "m", false, 0.5f, 3}, {"Roboto", "l", true, -1.0f, 1},
    };
    const float sizes[] = {9, 10, 11, 12, 13};
    std::vector<Line> lines;
    for (float size : sizes)
        for (const Glyph& g : glyphs)
            lines.push_back({g.font, size, g.text, 0});
    // The sample of the three languages, for the eye.
    for (float size : sizes) {
        lines.push_back({"Roboto", size, "STORAGE REACTOR Leave the battle? Military crate", 0});
        lines.push_back({"Roboto", size, "ХРАНИЛИЩЕ РЕАКТОР Покинуть бой? Военный ящик", 0});
        lines.push_back({"Roboto", size, "TRANSFORMATEUR Quitter la bataille ? Caisse militaire", 0});
    }
    testing_support::ExpectLog growth(core::LogLevel::Warning, "Needgrow texture", 0);
    engine::Image image = picture.Draw(lines, 540, 1300, "tarvok-small-text.png");
    size_t line = 0;
    for (float size : sizes) {
        for (const Glyph& g : glyphs) {
            const int top = int(picture.tops[line++]);
            const int bottom = top + int(size * 1.3f);
            // The glyph's box: the pixels brighter than the navy around it.
            int left = 1 << 20, right = -1, high = 1 << 20, low = -1;
            for (int y = top; y <= bottom; ++y)
                for (int x = 20; x < 60; ++x)
                    if (Grey(image, x, y) > 70) {
                        left = std::min(left, x), right = std::max(right, x);
                        high = std::min(high, y), low = std::max(low, y);
                    }
            ASSERT_GE(right, left) << g.font << " " << g.text << " at " << size << " drew nothing";
            EXPECT_EQ(LitRuns(image, left, high, right, low, g.vertical, g.at), g.runs)
                << g.font << " '" << g.text << "' at " << size << " px loses a stroke";
        }
    }
}

} // namespace
