/*
 * Runs ParseShaderSource on texts held in memory, first on one that uses many directives and then
 * on a table of faulty ones. Included texts come from the Includes callback, so no files are
 * needed. A good text gives a filled result; a bad one gives an empty result and a message in
 * error.
 */
#include "engine/render/ShaderSource.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Inc/Loop includes itself, so expanding it would never end without a limit on depth. An unknown
// name gives nullopt, which the parser reports as not found.
std::optional<std::string> Includes(std::string_view name) {
    if (name == "Inc/Props") return std::string("@property _Shared float 2\n");
    if (name == "Inc/Code") return std::string("float Helper() { return 1.0; }\n");
    if (name == "Inc/Loop") return std::string("@include Inc/Loop\n");
    return std::nullopt;
}

TEST(ShaderSourceTest, ReadsDirectivesPropertiesAndStages) {
    const char* text = "// a comment before anything\n"
                       "@queue transparent\n"
                       "@blend _Src oneminussrcalpha\n"
                       "@cull off\n@zwrite off\n@ztest always\n"
                       "@keywords FOO_ON BAR_ON\n"
                       "@switches FLIP_ON\n"
                       "@property _Color color 0.5 0.25 1 1\n"
                       "@property _MainTex texture black\n"
                       "@property _Count int 3\n"
                       "@include Inc/Props\n"
                       "@vertex\nvoid main() {}\n"
                       "@fragment\n@include Inc/Code\nvoid main() {}\n";
    std::string error;
    auto s = ParseShaderSource(text, "Test/All", Includes, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->queue, 3000);
    // The source factor was given as a property name, so its id is stored; the destination was a
    // fixed factor and goes into the state.
    EXPECT_EQ(s->srcBlendProperty, PropertyId("_Src"));
    EXPECT_EQ(s->state.dstBlend, BlendFactor::OneMinusSrcAlpha);
    EXPECT_EQ(s->state.cull, CullMode::Off);
    EXPECT_FALSE(s->state.depthWrite);
    EXPECT_EQ(s->state.depthTest, DepthTest::Always);
    // A switch is listed among the keywords as well as in switches.
    EXPECT_EQ(s->keywords, (std::vector<std::string>{"FOO_ON", "BAR_ON", "FLIP_ON"}));
    EXPECT_EQ(s->switches, (std::vector<std::string>{"FLIP_ON"}));
    // Three properties come from the text itself and the last from Inc/Props.
    ASSERT_EQ(s->properties.size(), 4u);
    EXPECT_EQ(s->properties[0].value, core::Vec4(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(s->properties[1].texture, "black");
    EXPECT_EQ(s->properties[2].type, PropertyType::Int);
    EXPECT_EQ(s->properties[3].name, "_Shared");
    EXPECT_EQ(s->vertex, "void main() {}\n");
    EXPECT_EQ(s->fragment, "float Helper() { return 1.0; }\nvoid main() {}\n");
}

TEST(ShaderSourceTest, FaultsNameTheFileAndLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"@vertex\n@fragment\n@bogus\n", "Test/Bad:3: unknown directive '@bogus'"},
        {"@property _X wobble\n@vertex\n@fragment\n", "Test/Bad:1: unknown property type 'wobble'"},
        {"@property _X float one\n", "Test/Bad:1: bad number 'one'"},
        {"@blend one sideways\n", "Test/Bad:1: unknown blend factor 'sideways'"},
        {"\n@queue soon\n", "Test/Bad:2: bad queue 'soon'"},
        {"void main() {}\n", "Test/Bad:1: code before @vertex or @fragment"},
        {"@include Inc/Missing\n", "Test/Bad:1: included shader 'Inc/Missing' not found"},
        {"@include Inc/Loop\n", "Inc/Loop:0: includes nest too deeply"},
        {"@vertex\nvoid main() {}\n", "Test/Bad: needs both @vertex and @fragment"},
    };
    // Lines count from 1 and blank ones are included, so '@queue soon' after an empty line is
    // reported at 2. The nesting fault carries the included name, Inc/Loop, and a missing stage
    // has no line number. The whole message is compared, so a change of wording in the parser must
    // be made in the table too.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseShaderSource(c.text, "Test/Bad", Includes, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
