// A scene's fog settings become global shader state; light maps are made once
// per pair of pictures.
#include "presentation/battleview/support/ViewRenderFixture.h"

#include "engine/render/ShaderGlobals.h"
#include "presentation/battleview/render/BrdfMapLightGeterator.h"
#include "presentation/battleview/render/SceneVisualConfig.h"

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;

// The global must have been set before, as the result of Get is dereferenced unchecked; std::get
// throws std::bad_variant_access if it holds another type than float.
float GlobalFloat(const char* name) { return std::get<float>(*engine::ShaderGlobals::Get(name)); }

// The three parts share global shader state and depend on their order: the first leaves the
// keyword on, which lets the second show that a scene without fog turns it off.
TEST(FogConfig, AppliesKeywordColourAndFade) {
    FogConfig fog;
    fog._fogEnabled = true;
    fog._fogStartHeight = 10.0f;
    fog._fogEndHeight = 30.0f;
    fog._fogColor = {0.4f, 0.5f, 0.6f, 1.0f};
    fog.Apply();
    EXPECT_TRUE(engine::ShaderGlobals::IsKeywordEnabled("BRDF_FOG_ENABLED"));
    // The fade is 1 / (start - end), here 1 / (10 - 30) = -0.05.
    EXPECT_FLOAT_EQ(GlobalFloat("_BrdfFogFade"), -0.05f);
    EXPECT_FLOAT_EQ(GlobalFloat("_BrdfFogStartHeight"), 10.0f);
    EXPECT_EQ(std::get<core::Vec4>(*engine::ShaderGlobals::Get("_BrdfFogColor")), fog._fogColor);

    // A scene without fog switches it off; equal heights stay finite.
    auto scene = engine::SceneObject::Create("Scene config");
    scene->SetActive(false);
    auto& config = scene->AddComponent<SceneVisualConfig>();
    // Equal heights make the difference zero, where a plain division would give infinity. They are
    // set while the object is inactive because waking it applies the fog.
    config._fogConfig._fogStartHeight = config._fogConfig._fogEndHeight = 50.0f;
    scene->SetActive(true);
    EXPECT_FALSE(engine::ShaderGlobals::IsKeywordEnabled("BRDF_FOG_ENABLED"));
    EXPECT_TRUE(std::isfinite(GlobalFloat("_BrdfFogFade")));
    EXPECT_FALSE(FogConfig::Default().FogEnabled());

    // The fog of a battle's scene leaves with that scene.
    auto battle = engine::SceneObject::Create("Battle scene config");
    battle->SetActive(false);
    battle->AddComponent<SceneVisualConfig>()._fogConfig = fog;
    battle->SetActive(true);
    // Proves that the battle scene turned the fog on; otherwise the last check would pass even if
    // the scene had never applied it.
    ASSERT_TRUE(engine::ShaderGlobals::IsKeywordEnabled("BRDF_FOG_ENABLED"));
    battle->Remove();
    core::ReleaseRemoved();
    EXPECT_FALSE(engine::ShaderGlobals::IsKeywordEnabled("BRDF_FOG_ENABLED"));
}

// The merged map is read back as pixels, so these tests need a real GL ES device and are skipped,
// not failed, without one.
class LightMaps : public ViewRenderTest {
protected:
    void SetUp() override {
        if (!UseGles()) GTEST_SKIP() << "no GL ES";
    }
    // Every texel has the same colour, so neither filtering nor the sampled position can affect
    // the result.
    static core::Ref<engine::Texture> Flat(const char* name, engine::Color32 color) {
        auto t = core::Make<engine::Texture>(4, 4, engine::TextureFormat::Rgba8, name);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                t->SetPixel(x, y, color);
        return t;
    }
};

TEST_F(LightMaps, OnePairOneMapAndSwappedPairsDiffer) {
    auto surface = Flat("surface", {255, 128, 64, 255});
    auto light = Flat("light", {128, 255, 255, 255});
    auto map = BrdfMapLightGeterator::GetBRDFmap(surface, light);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Width(), 128);
    EXPECT_EQ(BrdfMapLightGeterator::GetBRDFmap(surface, light), map);
    auto swapped = BrdfMapLightGeterator::GetBRDFmap(light, surface);
    EXPECT_NE(swapped, map);
    // Three requests leave two maps: the repeated pair reused the first, and the swapped pair
    // counts as a pair of its own.
    EXPECT_EQ(BrdfMapLightGeterator::CachedMaps(), 2);
    const engine::Color32 merged = engine::CaptureTexture(*map).At(64, 64);
    // Each channel is the product of the two inputs over 255: red 255 * 128 / 255 = 128, green 128
    // and blue 64. The tolerance of 3 leaves room for rounding.
    EXPECT_NEAR(merged.r, 128, 3);
    EXPECT_NEAR(merged.g, 128, 3);
    EXPECT_NEAR(merged.b, 64, 3);
}

} // namespace
} // namespace view_test
