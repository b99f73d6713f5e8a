// The picture filters through GL ES: a blur softens an edge, a halving blur keeps
// the picture's middle. Skips where the machine has no GL ES.
#include "engine/render/EglTestContext.h"

#include "core/Statics.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/gles/GlesRenderDevice.h"
#include "support/LogGuard.h"
#include "ui/filters/ImageFilters.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

namespace Filter = Nimbra::Images::Filter;

// Runs the image filters on a real GL ES device and reads pixels back to judge the result. SetUp
// installs the device and the shader root, then paints a test square; each test draws from it into
// its own render texture. Bounds on brightness are used instead of exact values. TearDown undoes
// the global state, with the device last.
class FilterPicture : public ::testing::Test {
protected:
    static constexpr int kPixels = 64;
    void SetUp() override {
        const auto& context = render_test::EglTestContext::Get();
        // A skip leaves SetUp here and the test body does not run, but GoogleTest still calls
        // TearDown, which then finds square unset.
        if (!context.Available()) GTEST_SKIP() << "no GL ES: " << context.Why();
        engine::Graphics::SetDevice(std::make_unique<engine::GlesRenderDevice>());
        engine::ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
        // A white square in the middle of black.
        square = core::Make<engine::Texture>(kPixels, kPixels);
        for (int y = 0; y < kPixels; ++y)
            for (int x = 0; x < kPixels; ++x) {
                // The ranges are half open: columns and rows 16 to 47 are white, 32 pixels each
                // way, so 16 is the first white column and 48 is black again.
                const bool in = x >= 16 && x < 48 && y >= 16 && y < 48;
                square->SetPixel(x, y,
                                 in ? engine::Color32{255, 255, 255, 255} : engine::Color32{0, 0, 0, 255});
            }
    }
    void TearDown() override {
        // The texture, the statics and the shaders are released while the device is still set.
        // Render textures local to a test are already gone, as its body ends before this runs.
        square.Reset();
        core::ResetStatics();
        engine::ShaderLibrary::Clear();
        engine::Graphics::SetDevice(nullptr);
    }
    core::Ref<engine::Texture> square;
};

TEST_F(FilterPicture, BlurSoftensAndHalvingKeepsTheMiddle) {
    auto blurred = core::Make<engine::RenderTexture>(kPixels, kPixels, false, 1);
    Filter::FastBlur::Applay(square, blurred.Get(), 2.0f, 2.0f, 2);
    const engine::Image image = engine::CaptureTexture(*blurred);
    EXPECT_GT(image.At(32, 32).r, 240);
    EXPECT_LT(image.At(2, 2).r, 10);
    // Column 16 lies right on the border, so after the blur it must be grey, neither the 255 nor
    // the 0 it could have been before.
    const int edge = image.At(16, 32).r;
    EXPECT_GT(edge, 40);
    EXPECT_LT(edge, 220);

    auto small = core::Make<engine::RenderTexture>(16, 16, false, 1);
    Filter::DownsampleBlur::Applay(square, small.Get(), 2);
    const engine::Image halved = engine::CaptureTexture(*small);
    // From 64 to 16 pixels is a factor of four: pixel 8 covers source pixels 32 to 35, inside the
    // white square, and pixel 0 covers 0 to 3, well outside it.
    EXPECT_GT(halved.At(8, 8).r, 200);
    EXPECT_LT(halved.At(0, 0).r, 30);
}

TEST_F(FilterPicture, MissingShaderNamesItself) {
    // A provider that answers nullopt makes every shader lookup through it come back empty.
    engine::ShaderLibrary::SetProvider([](std::string_view) { return std::nullopt; });
    auto dest = core::Make<engine::RenderTexture>(8, 8, false, 1);
    // The guard has to exist before the filter runs, because the error is logged on the way to the
    // exception.
    testing_support::ExpectLog missing(core::LogLevel::Error, "OrvSDK/ImageFilters/MaskBlend");
    try {
        Filter::MaskBlend::Applay(square, square, square, dest.Get());
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "MaskBlend effect cant init shader");
    }
}

} // namespace
} // namespace ui_test
