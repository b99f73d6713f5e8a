// The score text as a player sees it: gold cubes over a dark ground, seen from the
// battle camera's tilt. Writes a picture to look at.
#include "presentation/battleview/support/ViewRenderFixture.h"

#include "core/math/Rotation.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/voxel/TextureConcatenator.h"
#include "presentation/battleview/voxel/VoxelGenerator.h"
#include "presentation/battleview/voxel/VoxelTextTemplate.h"

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;

class VoxelPicture : public ViewRenderTest {
protected:
    void SetUp() override {
        if (!UseGles()) GTEST_SKIP() << "no GL ES";
    }
};

TEST_F(VoxelPicture, ScoreReadsAsGoldCubes) {
    // The glyph store as packaged.
    engine::Resources resources(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
    Nimbra::Common::Utillities::SetResources(&resources);
    auto mesh = VoxelGenerator::GetMeshForString("150", 0.55f);
    Nimbra::Common::Utillities::SetResources(nullptr);
    ASSERT_TRUE(mesh);

    auto material =
        core::Make<engine::Material>(engine::ShaderLibrary::Find(VoxelTextTemplate::kShaderName), "text");
    material->SetFloat("_ElapsedTime", 0.3f); // the wave is halfway across
    auto text = engine::SceneObject::Create("Text");
    text->AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    text->AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    text->SetLocalPosition({-8.25f, 0.0f, -3.85f});
    Shape("Ground", engine::CubeData(1.0f), Unlit({0.16f, 0.2f, 0.24f, 1.0f}), {0, -1.0f, 0}, 0)
        ->SetLocalScale({60, 0.5f, 60});

    auto eye = engine::SceneObject::Create("Camera");
    eye->SetLocalPosition({0.0f, 26.0f, -8.0f});
    eye->SetLocalRotation(core::Euler(73.5f, 0.0f, 0.0f));
    engine::Camera& camera = eye->AddComponent<engine::Camera>();
    camera.fieldOfView = 50.0f;
    camera.target = core::Make<engine::RenderTexture>(480, 360, true, 1, "voxel");
    camera.Render();
    Save(*camera.target, "voxel_score.png");

    // Gold in the middle of the text, the ground at the corners.
    const engine::Image image = engine::CaptureTexture(*camera.target);
    int gold = 0;
    for (int y = 0; y < 360; y += 2)
        for (int x = 0; x < 480; x += 2) {
            const engine::Color32 c = image.At(x, y);
            if (c.r > 180 && c.g > 90 && c.b < 140) ++gold;
        }
    EXPECT_GT(gold, 300);
    EXPECT_LT(image.At(2, 2).r, 80);
}

} // namespace
} // namespace view_test
