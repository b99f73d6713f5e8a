/*
 * Checks materials and shaders from the text of a shader to the uniforms, textures and programs
 * that reach the null device. A material holds its own values over a shared shader, and together
 * with the shader globals it yields a keyword mask that selects one of the shader's variants.
 * Drawing goes through FrameRenderer, after which the tests read the device's recorded draws and
 * its count of linked programs. Shaders come either from ShaderLibrary by name or from inline text
 * through Compile.
 */
#include "engine/render/FrameRenderer.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/Texture.h"

#include "engine/render/RenderFixture.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class MaterialTest : public ::testing::Test, public render_test::NullDeviceTest {
protected:
    // A failed compile is reported with its error text but does not stop the test, so the caller
    // then goes on with a null shader.
    core::Ref<Shader> Compile(const char* text) {
        std::string error;
        auto shader = Shader::FromText("Test/Inline", text, nullptr, error);
        EXPECT_TRUE(shader) << error;
        return shader;
    }
};

TEST_F(MaterialTest, ValuesFallBackToShaderDefaultsAndClonesAreIndependent) {
    auto material = core::Make<Material>(ShaderLibrary::Find("Test/Blended"));
    EXPECT_TRUE(material->HasProperty("_Color"));
    EXPECT_FALSE(material->HasProperty("_Nope"));
    EXPECT_EQ(material->MainColor(), core::Vec4(1.0f));
    // A name the shader does not declare reads as zero rather than failing.
    EXPECT_EQ(material->GetFloat("_Missing"), 0.0f);
    EXPECT_FALSE(material->MainTexture());

    material->SetMainColor({1, 0, 0, 1});
    material->SetTextureOffset("_MainTex", {0.25f, 0.5f});
    material->EnableKeyword("LOCAL_ON");
    auto copy = material->Clone();
    // Changes to the copy come after cloning and must not show in the original. The texture offset
    // is left alone, so it shows that the clone took over the values set before it was made, while
    // the scale, never set, still reads as one.
    copy->SetMainColor({0, 1, 0, 1});
    copy->DisableKeyword("LOCAL_ON");

    EXPECT_EQ(material->MainColor(), core::Vec4(1, 0, 0, 1));
    EXPECT_EQ(copy->MainColor(), core::Vec4(0, 1, 0, 1));
    EXPECT_EQ(copy->GetTextureOffset("_MainTex"), core::Vec2(0.25f, 0.5f));
    EXPECT_EQ(copy->GetTextureScale("_MainTex"), core::Vec2(1.0f));
    EXPECT_TRUE(material->IsKeywordEnabled("LOCAL_ON"));
    EXPECT_FALSE(copy->IsKeywordEnabled("LOCAL_ON"));
    EXPECT_EQ(copy->GetShader(), material->GetShader());
}

TEST_F(MaterialTest, BlendFactorsComeFromPropertiesWhereTheShaderAsks) {
    // The @blend line names properties instead of fixed factors, so the factors are worked out
    // from the material's floats whenever State is asked for. The numbers covered here are 0 for
    // Zero, 1 for One, 5 for SrcAlpha and 10 for OneMinusSrcAlpha.
    auto shader = Compile("@blend _Src _Dst\n@property _Src float 5\n@property _Dst float 10\n"
                          "@vertex\nvoid main() {}\n@fragment\nvoid main() {}\n");
    auto material = core::Make<Material>(shader);
    const struct {
        float src, dst;
        BlendFactor expectSrc, expectDst;
    } cases[] = {
        {5, 10, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha},
        {1, 1, BlendFactor::One, BlendFactor::One},
        {1, 0, BlendFactor::One, BlendFactor::Zero},
        {42, -3, BlendFactor::One, BlendFactor::One}, // nonsense reads as one
    };
    // Nothing has been set on the material yet, so this factor comes from the default of 5 in the
    // shader text.
    EXPECT_EQ(material->State().srcBlend, BlendFactor::SrcAlpha);
    for (const auto& c : cases) {
        material->SetFloat("_Src", c.src);
        material->SetFloat("_Dst", c.dst);
        EXPECT_EQ(material->State().srcBlend, c.expectSrc) << c.src;
        EXPECT_EQ(material->State().dstBlend, c.expectDst) << c.dst;
    }
    material->SetCull(CullMode::Off);
    material->SetDepthWrite(false);
    EXPECT_EQ(material->State().cull, CullMode::Off);
    EXPECT_FALSE(material->State().depthWrite);
}

TEST_F(MaterialTest, KeywordsPickVariantsCompiledOnce) {
    // Both keywords are tested in the fragment stage on purpose: a keyword that no stage reads
    // would make no program of its own.
    auto shader = Compile("@keywords A_ON B_ON\n@vertex\nvoid main() {}\n@fragment\n"
                          "#if defined(A_ON) || defined(B_ON)\n#endif\nvoid main() {}\n");
    auto material = core::Make<Material>(shader);
    EXPECT_EQ(material->KeywordMask(), 0u);
    // Bits follow the order of the @keywords line: A_ON is 1 and B_ON is 2. A keyword the shader
    // does not declare has no bit, so the mask stays 2. Keywords enabled globally are joined in,
    // which makes it 2 + 1 = 3.
    material->EnableKeyword("B_ON");
    material->EnableKeyword("UNDECLARED");
    EXPECT_EQ(material->KeywordMask(), 2u);
    ShaderGlobals::EnableKeyword("A_ON");
    EXPECT_EQ(material->KeywordMask(), 3u);

    EXPECT_NE(shader->StageText(false, 3).find("#define A_ON 1\n#define B_ON 1\n"), std::string::npos);
    EXPECT_EQ(shader->StageText(false, 2).find("#define A_ON"), std::string::npos);
    const auto* first = shader->GetVariant(3);
    ASSERT_TRUE(first);
    EXPECT_EQ(shader->GetVariant(3), first);
    // Mask 0 is the second program. Asking for mask 3 twice linked just one, so the total is 2.
    shader->GetVariant(0);
    EXPECT_EQ(Device().Stats().programsLinked, 2);
}

// Switches are uniforms and keywords that no stage reads change nothing, so
// neither makes a program of its own; a keyword that is read still does.
TEST_F(MaterialTest, SwitchesAndUnreadKeywordsMakeNoPrograms) {
    auto shader = Compile("@keywords READ_ON UNREAD_ON\n@switches FLIP_ON\n@vertex\nvoid main() {}\n"
                          "@fragment\n#ifdef READ_ON\n#endif\nvoid main() { if (FLIP_ON) {} }\n");
    auto material = core::Make<Material>(shader);
    auto mesh = render_test::Quad(false);
    DrawItem item;
    item.mesh = mesh.Get();
    item.material = material.Get();
    FrameRenderer renderer;
    struct Case {
        std::vector<const char*> keywords;
        int flip;
        int programs;
    };
    // The cases run in order on one shader, and programs is the running total, not the number each
    // case adds. The first draw links one program, FLIP_ON and UNREAD_ON reuse it, and READ_ON
    // brings the total to 2. ClearRecord empties the draws but leaves this total standing.
    const Case cases[] = {
        {{}, 0, 1},
        {{"UNREAD_ON", "FLIP_ON"}, 1, 1},
        {{"UNREAD_ON"}, 0, 1},
        {{"READ_ON", "FLIP_ON"}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keywords.size() << " keywords, flip " << c.flip);
        // The material is shared by all the cases, so what the last one enabled is switched off
        // first.
        for (const char* k : {"READ_ON", "UNREAD_ON", "FLIP_ON"})
            material->DisableKeyword(k);
        for (const char* k : c.keywords)
            material->EnableKeyword(k);
        Device().ClearRecord();
        renderer.Render(CameraView{}, std::span<const DrawItem>(&item, 1));
        ASSERT_EQ(Device().Draws().size(), 1u);
        // The switch must be bound even when it is off, as 0.
        ASSERT_TRUE(Device().Uniform(Device().Draws()[0], "FLIP_ON"));
        EXPECT_EQ(Device().Uniform(Device().Draws()[0], "FLIP_ON")->i, c.flip);
        EXPECT_EQ(Device().Stats().programsLinked, c.programs);
    }
    // With every bit of the mask set, the text still defines only the keyword that is read. The
    // switch appears as a uniform and the unread keyword not at all.
    const std::string text = shader->StageText(true, ~uint64_t(0));
    EXPECT_NE(text.find("uniform bool FLIP_ON;\n"), std::string::npos);
    EXPECT_NE(text.find("#define READ_ON 1\n"), std::string::npos);
    EXPECT_EQ(text.find("#define FLIP_ON"), std::string::npos);
    EXPECT_EQ(text.find("#define UNREAD_ON"), std::string::npos);
}

TEST_F(MaterialTest, BoundTexturesSwitchTheirOwnKeywords) {
    // _Mask is not read as a keyword, so binding it makes no variant of its own.
    auto shader = Compile("@keywords A_ON\n@property _MainTex texture white\n@property _Mask texture white\n"
                          "@property _Glow texture black\n@vertex\nvoid main() {}\n@fragment\n"
                          "#ifdef TK_SET_MainTex\n#endif\n#ifdef TK_SET_Glow\n#endif\nvoid main() {}\n");
    // The texture keywords take the bits after the declared one: A_ON is 1, TK_SET_MainTex is 2
    // and TK_SET_Glow is 4. _Mask takes no bit, so binding it leaves the mask at 0.
    auto material = core::Make<Material>(shader);
    material->SetTexture("_Mask", core::Make<Texture>(2, 2, TextureFormat::Rgba8, "mask"));
    EXPECT_EQ(material->KeywordMask(), 0u);
    material->SetTexture("_Glow", core::Make<Texture>(2, 2, TextureFormat::Rgba8, "glow"));
    EXPECT_EQ(material->KeywordMask(), 4u);
    SetGlobal("_MainTex", core::Ref<Texture>(core::Make<Texture>(2, 2, TextureFormat::Rgba8, "main")));
    material->EnableKeyword("A_ON");
    // A texture bound as a global counts like one set on the material: 4 for _Glow, 2 for the
    // global _MainTex and 1 for A_ON make 7. Setting _Glow to null below takes its 4 away again
    // and leaves 3.
    EXPECT_EQ(material->KeywordMask(), 7u);
    const std::string text = shader->StageText(false, 4);
    EXPECT_NE(text.find("#define TK_SET_Glow 1\n"), std::string::npos);
    EXPECT_EQ(text.find("#define TK_SET_MainTex"), std::string::npos);
    EXPECT_EQ(text.find("#define A_ON"), std::string::npos);
    material->SetTexture("_Glow", nullptr);
    EXPECT_EQ(material->KeywordMask(), 3u);
}

TEST_F(MaterialTest, DrawsBindMaterialThenGlobalThenDefaultValues) {
    auto mesh = render_test::Quad(false);
    auto material = core::Make<Material>(ShaderLibrary::Find("Test/Blended"));
    // The same name is set in both places, and the material's 7 must win over the global 9.
    material->SetFloat("tag", 7.0f);
    SetGlobal("tag", 9.0f);
    SetGlobal("_Color", core::Vec4(0, 0, 1, 1));
    DrawItem item;
    item.mesh = mesh.Get();
    item.material = material.Get();
    CameraView camera;
    FrameRenderer renderer;
    renderer.Render(camera, std::span<const DrawItem>(&item, 1));

    ASSERT_EQ(Device().Draws().size(), 1u);
    const auto& draw = Device().Draws()[0];
    EXPECT_EQ(Device().Uniform(draw, "tag")->f[0], 7.0f);
    EXPECT_EQ(Device().Uniform(draw, "_Color")->f[2], 1.0f); // global, the material has none
    // Scale is in the first two components and offset in the last two, so an untouched texture
    // gives 1, 1, 0, 0.
    const auto* st = Device().Uniform(draw, "_MainTex_ST");
    EXPECT_EQ((std::array<float, 4>{st->f[0], st->f[1], st->f[2], st->f[3]}),
              (std::array<float, 4>{1, 1, 0, 0}));
    // An unset _MainTex samples the shared white texture.
    ASSERT_EQ(draw.textures.size(), 1u);
    EXPECT_EQ(draw.textures[0].texture, Texture::White()->GpuTexture());
}

TEST_F(MaterialTest, MissingAndBrokenShadersLogOnceAndGiveNull) {
    {
        testing_support::ExpectLog missing(core::LogLevel::Error, "shader Test/Missing not found");
        EXPECT_FALSE(ShaderLibrary::Find("Test/Missing"));
        // The second lookup gives null again but adds no message, so a shader asked for repeatedly
        // does not flood the log.
        EXPECT_FALSE(ShaderLibrary::Find("Test/Missing"));
        EXPECT_EQ(missing.Seen(), 1);
    }
    testing_support::ExpectLog broken(core::LogLevel::Error, "Test/Broken:3: unknown directive '@bogus'");
    EXPECT_FALSE(ShaderLibrary::Find("Test/Broken"));
}

TEST_F(MaterialTest, AnAliasIsTheShaderItNamesAndALoopOfThemIsRefused) {
    auto blended = ShaderLibrary::Find("Test/Blended");
    ASSERT_TRUE(blended);
    // Compares addresses: the alias must give the very same Shader object, which is why the two
    // materials below share one program.
    EXPECT_EQ(ShaderLibrary::Find("Test/BlendedToo").Get(), blended.Get());
    // Drawing under either name compiles the one program.
    auto a = core::Make<Material>(ShaderLibrary::Find("Test/BlendedToo"));
    auto b = core::Make<Material>(blended);
    ASSERT_TRUE(a->GetShader()->GetVariant(0));
    ASSERT_TRUE(b->GetShader()->GetVariant(0));
    EXPECT_EQ(Device().LivePrograms(), 1u);

    testing_support::ExpectLog loop(core::LogLevel::Error, "leads nowhere");
    EXPECT_FALSE(ShaderLibrary::Find("Test/LoopA"));
    EXPECT_FALSE(ShaderLibrary::Find("Test/LoopB"));
    // Two failed lookups, one message: the loop is reported once, not once for each name in it.
    EXPECT_EQ(loop.Seen(), 1);

    // Only a file that holds nothing but the alias is one.
    EXPECT_EQ(ShaderAlias("// note\n@alias A/B\n"), std::optional<std::string>("A/B"));
    EXPECT_EQ(ShaderAlias("@alias A/B\n@vertex\n"), std::nullopt);
    EXPECT_EQ(ShaderAlias("@vertex\nvoid main() {}\n"), std::nullopt);
}

} // namespace
