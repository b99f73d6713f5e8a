// Every shader of the content compiled on the GL ES back end, as the game does at
// start-up: the shipped ones build, and a fault is named with its file and the variant
// that failed. Skips where the machine has no GL ES.
#include "engine/render/ShaderCheck.h"
#include "engine/render/Graphics.h"
#include "engine/render/gles/GlesRenderDevice.h"

#include "engine/render/EglTestContext.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class ShaderCheck : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& context = render_test::EglTestContext::Get();
        if (!context.Available()) GTEST_SKIP() << "no GL ES: " << context.Why();
        engine::Graphics::SetDevice(std::make_unique<engine::GlesRenderDevice>());
    }
    void TearDown() override { engine::Graphics::SetDevice(nullptr); }
    void Write(const std::string& name, const std::string& text) const {
        const fs::path file = root / "shaders" / (name + ".glsl");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    testing_support::TempFolder temp{"shader-check"};
    fs::path root = temp.Path();
};

// A stage pair around a fragment body; `extra` goes before the stages, `inputs` before
// the fragment's main.
std::string Shader(const std::string& fragment, const std::string& extra = "",
                   const std::string& inputs = "") {
    return extra +
           "\n@vertex\nout vec2 vUv;\nvoid main() {\n    vUv = tk_Uv0;\n"
           "    gl_Position = tk_MatrixVP * vec4(tk_Position, 1.0);\n}\n"
           "@fragment\nin vec2 vUv;\n" +
           inputs + "void main() {\n" + fragment + "}\n";
}

TEST_F(ShaderCheck, EveryShippedShaderCompilesWithAndWithoutItsKeywords) {
    const std::vector<std::string> faults =
        engine::CompileContentShaders(fs::path(TARVOK_SOURCE_DIR) / "content");
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(ShaderCheck, AShaderThatDoesNotBuildIsNamedWithTheVariantThatFailed) {
    const std::string fine = "    tk_FragColor = vec4(vUv, 0.0, 1.0);\n";
    Write("Fine", Shader(fine));
    Write("Alias", "// the same shader under a second name\n@alias Fine\n");
    // A piece is checked through the shaders that include it, not alone.
    Write("Include/Piece", "vec3 Broken() { return undeclaredHere; }\n");
    Write("Typo", Shader("    tk_FragColor = vec4(vUv, 0.0, 1.0) * strenght;\n"));
    Write("Keyed", Shader("#ifdef GLOW\n    tk_FragColor = vec4(vUv);\n#else\n" + fine + "#endif\n",
                          "@keywords GLOW"));
    // The fragment reads what the vertex stage never writes.
    Write("Unlinked", Shader("    tk_FragColor = vec4(vNormal, 1.0);\n", "", "in vec3 vNormal;\n"));
    Write("Lost", Shader(fine, "@include Nowhere"));
    const std::vector<std::string> faults = engine::CompileContentShaders(root);
    struct Case {
        const char* file;
        const char* says;
    };
    const Case cases[] = {
        {"shaders/Keyed.glsl: every keywords on: fragment stage: ", "vec4"},
        {"shaders/Lost.glsl: ", "Nowhere"},
        {"shaders/Typo.glsl: no keywords on: fragment stage: ", "strenght"},
        {"shaders/Unlinked.glsl: no keywords on: link: ", "vNormal"},
    };
    ASSERT_EQ(faults.size(), std::size(cases)) << testing::PrintToString(faults);
    for (size_t i = 0; i < faults.size(); ++i) {
        EXPECT_TRUE(faults[i].starts_with(cases[i].file)) << faults[i];
        EXPECT_NE(faults[i].find(cases[i].says), std::string::npos) << faults[i];
    }
}

} // namespace
