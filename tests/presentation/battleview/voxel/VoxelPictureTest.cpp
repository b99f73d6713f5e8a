// The score text as a player sees it: gold cubes over a dark ground, seen from the
// battle camera's tilt, drawn with the packaged text material at moments of its
// first second. Writes pictures to look at.
#include "presentation/battleview/support/ViewRenderFixture.h"

#include "core/math/Rotation.h"
#include "engine/assets/Resources.h"
#include "engine/render/MaterialLoader.h"
#include "engine/scene/Template.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/voxel/TextureConcatenator.h"
#include "presentation/battleview/voxel/VoxelGenerator.h"
#include "presentation/battleview/voxel/VoxelText.h"
#include "presentation/battleview/voxel/VoxelTextTemplate.h"

#include <cstdlib>
#include <fmt/format.h>

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;

constexpr int kWidth = 480;
constexpr int kHeight = 360;

class VoxelPicture : public ViewRenderTest {
protected:
    void SetUp() override {
        if (!UseGles()) GTEST_SKIP() << "no GL ES";
        // The glyph store as packaged.
        engine::Resources glyphs(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
        Nimbra::Common::Utillities::SetResources(&glyphs);
        mesh_ = VoxelGenerator::GetMeshForString("150", 0.55f);
        Nimbra::Common::Utillities::SetResources(nullptr);
        ASSERT_TRUE(mesh_);
        engine::Resources baked{std::filesystem::path(TARVOK_TEST_CONTENT)};
        engine::RegisterMaterialLoader(baked);
        packaged_ = baked.Load<engine::Material>("materials/VoxelText");
        ASSERT_TRUE(packaged_) << "no baked materials/VoxelText under " << TARVOK_TEST_CONTENT;
    }

    // The text `elapsed` seconds after it showed, in a copy of `material`, saved as `file`.
    engine::Image Render(const engine::Material& material, float elapsed, const std::string& file) {
        core::Ref<engine::Material> shown = material.Clone();
        shown->SetFloat("_ElapsedTime", elapsed);
        auto text = engine::SceneObject::Create("Text");
        text->AddComponent<engine::MeshFilter>().SetSharedMesh(mesh_);
        text->AddComponent<engine::MeshRenderer>().SetSharedMaterial(shown);
        text->SetLocalPosition({-8.25f, 0.0f, -3.85f});
        auto ground =
            Shape("Ground", engine::CubeData(1.0f), Unlit({0.16f, 0.2f, 0.24f, 1.0f}), {0, -1.0f, 0}, 0);
        ground->SetLocalScale({60, 0.5f, 60});

        auto eye = engine::SceneObject::Create("Camera");
        eye->SetLocalPosition({0.0f, 26.0f, -8.0f});
        eye->SetLocalRotation(core::Euler(73.5f, 0.0f, 0.0f));
        engine::Camera& camera = eye->AddComponent<engine::Camera>();
        camera.fieldOfView = 50.0f;
        camera.target = core::Make<engine::RenderTexture>(kWidth, kHeight, true, 1, "voxel");
        camera.Render();
        Save(*camera.target, file.c_str());
        engine::Image image = engine::CaptureTexture(*camera.target);
        text->Remove();
        ground->Remove();
        eye->Remove();
        return image;
    }

    static bool Gold(engine::Color32 c) { return c.r > 180 && c.g > 90 && c.b < 140; }
    static int Count(const engine::Image& image, bool (*match)(engine::Color32)) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                n += match(image.At(x, y)) ? 1 : 0;
        return n;
    }

    core::Ref<engine::Mesh> mesh_;
    core::Ref<engine::Material> packaged_;
};

TEST_F(VoxelPicture, ScoreReadsAsGoldCubesThatFlashWhiteAsTheyAppear) {
    const engine::Image settled = Render(*packaged_, 2.0f, "voxel_score.png");
    EXPECT_GT(Count(settled, Gold), 1200);
    EXPECT_LT(settled.At(2, 2).r, 80); // the ground at the corners
    // Every cube starts white and is gold again a quarter of a second later.
    const engine::Image appearing = Render(*packaged_, 0.0f, "voxel_score_appearing.png");
    EXPECT_GT(Count(appearing, [](engine::Color32 c) { return c.r == 255 && c.g == 255 && c.b == 255; }),
              1200);
    EXPECT_EQ(Count(appearing, Gold), 0);
    // Half way through the flash the gold shows through a pale wash.
    const engine::Image flashing = Render(*packaged_, 0.125f, "voxel_score_flash.png");
    EXPECT_GT(Count(flashing, [](engine::Color32 c) { return c.r == 255 && c.b > 120 && c.b < 230; }), 1200);
}

TEST_F(VoxelPicture, WaveLiftsTheColumnsFromTheLeft) {
    const engine::Image settled = Render(*packaged_, 2.0f, "voxel_score.png");
    // A third of a second in, the wave has passed the first columns and not reached
    // those right of the middle: lifted towards the camera, the first cubes cover
    // ground they left bare at rest.
    const engine::Image waving = Render(*packaged_, 0.3f, "voxel_score_wave.png");
    const engine::Color32 ground = settled.At(2, 2);
    auto bare = [&ground](engine::Color32 c) {
        return c.r == ground.r && c.g == ground.g && c.b == ground.b;
    };
    int covered = 0, changed = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const engine::Color32 a = settled.At(x, y), b = waving.At(x, y);
            if (x < kWidth / 2) covered += bare(a) && !bare(b) ? 1 : 0;
            if (x > kWidth * 5 / 8) changed += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
        }
    EXPECT_GT(covered, 300);
    EXPECT_EQ(changed, 0);
}

TEST_F(VoxelPicture, TextIsDrawnByTheCraftsProgram) {
    // Each program costs the software rasteriser a compile and memory for the whole
    // run, so the text must not bring one of its own into a battle of lit craft.
    auto craft = core::Make<engine::Material>(engine::ShaderLibrary::Find("Tarvok/Lit"), "craft");
    Render(*craft, 2.0f, "voxel_as_craft.png");
    const int programs = engine::Graphics::Device().Stats().programsLinked;
    Render(*packaged_, 0.125f, "voxel_score_flash.png");
    EXPECT_EQ(engine::Graphics::Device().Stats().programsLinked, programs);
}

TEST_F(VoxelPicture, BuiltInTemplateLooksAsThePackagedText) {
    // The template the game falls back on when the content brings none.
    core::Ref<engine::Template> fallback = VoxelTextTemplate::Make();
    auto* text = fallback->Root().GetComponent<VoxelText>();
    ASSERT_TRUE(text && text->_meshMat);
    for (float elapsed : {0.125f, 0.3f}) {
        const engine::Image built =
            Render(*text->_meshMat, elapsed, fmt::format("voxel_builtin_{}.png", elapsed));
        const engine::Image packaged = Render(*packaged_, elapsed, "voxel_score_compared.png");
        int apart = 0;
        for (size_t i = 0; i < built.rgba.size(); ++i)
            apart += std::abs(built.rgba[i] - packaged.rgba[i]) > 2 ? 1 : 0;
        EXPECT_EQ(apart, 0) << "at " << elapsed << " s";
    }
}

} // namespace
} // namespace view_test
