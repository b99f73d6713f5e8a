/*
 * Checks how a material's JSON text becomes a Material, and what is reported when it can't.
 * Successful loads and the missing texture go through Resources with real files in a temporary
 * folder, while faults in the text are put straight to MaterialFile::Parse with FindShader as its
 * shader lookup. Either way an error must name the file and the key at fault.
 */
#include "engine/render/RenderFixture.h"

#include "engine/assets/Resources.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/MaterialLoader.h"
#include "engine/render/Texture.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using testing_support::ExpectLog;

class MaterialFileTest : public testing::Test, public render_test::NullDeviceTest {
protected:
    void SetUp() override { std::filesystem::create_directories(root_ / "materials"); }

    // Creates the parent folders first, so a test can write to pictures/ as well as materials/.
    // The stream is a temporary that closes at the end of its statement, which leaves the file
    // complete on disk before anything loads it.
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file, std::ios::binary) << text;
    }
    // Parse takes a plain pointer to the source, which lives inside the shader. The static map
    // keeps a reference to each shader found, so the pointer stays good after the local reference
    // is gone. A null return is what Parse reports as "no shader".
    static const engine::ShaderSource* FindShader(std::string_view name) {
        static std::map<std::string, core::Ref<engine::Shader>, std::less<>> held;
        core::Ref<engine::Shader> shader = engine::ShaderLibrary::Find(name);
        if (!shader) return nullptr;
        held[std::string(name)] = shader;
        return &shader->Source();
    }

    testing_support::TempFolder temp_{"materials"};
    // Initialised from temp_, so it has to stay declared after it.
    std::filesystem::path root_ = temp_.Path();
};

TEST_F(MaterialFileTest, LoadsTheShaderWithTheFilesValuesByTheirDeclaredKinds) {
    Write("materials/shot.material",
          R"({"shader": "Test/Blended", "queue": 3025, "cull": "front", "zwrite": true,
              "properties": {"_Color": "#FF800040", "tag": 10, "_MainTex": "pictures/spark"}})");
    engine::Resources resources(root_);
    auto spark = core::Make<engine::Texture>(2, 2);
    // The loader returns the same texture for any png, so the picture file below can be empty: it
    // only has to exist to be found. The lambda holds spark by reference and must run while spark
    // is in scope.
    resources.RegisterLoader<engine::Texture>({"png"}, [&spark](engine::AssetFile&) { return spark; });
    Write("pictures/spark.png", "");
    // The picture was written after resources was built over the folder, so the folder is scanned
    // again before the material asks for it.
    resources.Rescan();
    engine::RegisterMaterialLoader(resources);

    core::Ref<engine::Material> material = resources.Load<engine::Material>("materials/shot");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetShader()->Name(), "Test/Blended");
    EXPECT_EQ(material->RenderQueue(), 3025);
    EXPECT_FLOAT_EQ(material->GetFloat("tag"), 10.0f);
    // Text colours are read as RRGGBBAA: #FF800040 gives red 255, green 128, blue 0 and alpha 64,
    // each divided by 255.
    const core::Vec4 color = material->GetColor("_Color");
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_NEAR(color.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(color.a, 64.0f / 255.0f, 1e-6f);
    EXPECT_EQ(material->GetTexture("_MainTex"), spark);
    EXPECT_EQ(material->State().cull, engine::CullMode::Front);
    EXPECT_TRUE(material->State().depthWrite);
    // One path gives one shared material, as every other asset.
    EXPECT_EQ(resources.Load<engine::Material>("materials/shot"), material);
}

TEST_F(MaterialFileTest, FaultsNameTheFileAndTheKey) {
    // Each error is the start of the expected message: file, then the path to the key, with array
    // elements counted from zero, so the "x" in [1, 1, "x", 1] is _Color[2]. Text that is not
    // valid JSON has no key to name and gives the line number instead.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"shader": "Test/Blended", "tint": 1})", "m.json: tint: unknown field"},
        {R"({"queue": 3000})", "m.json: shader: missing"},
        {R"({"shader": "Test/Nowhere"})", "m.json: shader: no shader 'Test/Nowhere'"},
        {R"({"shader": "Test/Blended", "properties": {"_Colour": [1, 1, 1, 1]}})",
         "m.json: properties._Colour: shader 'Test/Blended' has no property '_Colour'"},
        {R"({"shader": "Test/Blended", "properties": {"_Color": [1, 1, 1]}})",
         "m.json: properties._Color: expected four numbers"},
        {R"({"shader": "Test/Blended", "properties": {"_Color": [1, 1, "x", 1]}})",
         "m.json: properties._Color[2]: expected a number, not text"},
        {R"({"shader": "Test/Blended", "properties": {"tag": "5"}})",
         "m.json: properties.tag: expected a number, not text"},
        {R"({"shader": "Test/Blended", "properties": {"_MainTex": 3}})",
         "m.json: properties._MainTex: expected a texture's content path"},
        {R"({"shader": "Test/Blended", "keywords": ["GLOW"]})",
         "m.json: keywords[0]: shader 'Test/Blended' has no keyword 'GLOW'"},
        {R"({"shader": "Test/Blended", "cull": "both"})",
         "m.json: cull: expected \"off\", \"back\" or \"front\""},
        {R"({"shader": "Test/Blended", "queue": 2.5})", "m.json: queue: expected a whole number 0 to 5000"},
        {R"({"shader": "Test/Blended",})", "m.json:1:"},
    };
    for (const Case& c : cases) {
        std::string error;
        ExpectLog missing(core::LogLevel::Error, "Test/Nowhere", 0);
        EXPECT_FALSE(engine::MaterialFile::Parse(c.text, "m.json", &FindShader, error)) << c.text;
        // Matches at position 0 only, so the message must begin with the expected text but may go
        // on after it, as the JSON error does.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << "\n gave: " << error;
    }
}

TEST_F(MaterialFileTest, MissingTextureFailsTheLoadNamingFileAndKey) {
    Write("materials/bad.material",
          R"({"shader": "Test/Blended", "properties": {"_MainTex": "pictures/none"}})");
    engine::Resources resources(root_);
    // With a png loader in place, the only thing wrong is that pictures/none does not exist. The
    // text itself is well formed, so the fault appears when the texture is looked up.
    resources.RegisterLoader<engine::Texture>(
        {"png"}, [](engine::AssetFile&) { return core::Make<engine::Texture>(1, 1); });
    engine::RegisterMaterialLoader(resources);
    ExpectLog error(core::LogLevel::Error, "bad.material: properties._MainTex: no texture 'pictures/none'");
    EXPECT_FALSE(resources.Load<engine::Material>("materials/bad"));
}

} // namespace
