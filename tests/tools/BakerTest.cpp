/*
 * Runs the baker over small source trees and checks its report and the files it writes. A pass
 * plans jobs from the tree; each job reads sources and writes outputs through its context, and
 * Bake returns counts, keys and errors. The first tests use a toy pass to follow what is baked
 * again, kept or removed. The later ones run the real passes, for the exact wording of errors and
 * for the pixels of atlases and pictures.
 */
#include "baker/framework/Baker.h"
#include "baker/framework/BakeError.h"
#include "baker/framework/JsonFields.h"
#include "baker/framework/Registry.h"
#include "baker/shaders/ShaderCompiler.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureHalving.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using testing_support::TempFolder;

// Copies each notes/*.txt to upper case; counts its bakes.
bake::Pass ShoutPass(std::atomic<int>& bakes) {
    // The counter is held by reference and must outlive the pass and its jobs.
    return bake::Pass{
        "shout", 1,
        [&bakes](const bake::SourceTree& tree) {
            std::vector<bake::Job> jobs;
            for (const auto& file : tree.Under("notes", ".txt")) {
                // A job has a key, the source files it depends on and the work itself. The file
                // name is captured by copy, because the job runs after this loop has ended.
                jobs.push_back({"shout:" + file, {tree.Absolute(file)}, [&bakes, file](bake::JobContext& c) {
                                    // Jobs may run on several threads, hence the atomic counter.
                                    ++bakes;
                                    std::string text = c.ReadSource(file);
                                    for (char& ch : text)
                                        ch = char(std::toupper(ch));
                                    // The output keeps the source's path below loud/, so
                                    // notes/a.txt becomes loud/notes/a.txt.
                                    c.WriteText("loud/" + file, text);
                                }});
            }
            return jobs;
        },
        nullptr};
}

TEST(Baker, BakesOnlyWhatChangedAndRemovesWhatWentAway) {
    TempFolder source, out;
    source.Write("notes/a.txt", "alpha");
    source.Write("notes/b.txt", "beta");
    std::atomic<int> bakes{0};
    std::vector<bake::Pass> passes{ShoutPass(bakes)};
    bake::BakeOptions options{source.Path(), out.Path(), false, 4};

    auto first = bake::Bake(options, passes);
    ASSERT_TRUE(first.Ok());
    EXPECT_EQ(first.baked, 2);
    EXPECT_EQ(out.Read("loud/notes/a.txt"), "ALPHA");

    // Nothing changed, so no job may run. The toy counter confirms it apart from the report: it
    // still stands at 2 from the first bake.
    auto second = bake::Bake(options, passes);
    EXPECT_EQ(second.baked, 0);
    EXPECT_EQ(second.unchanged, 2);
    EXPECT_EQ(bakes, 2);

    // Only the job that lists b.txt among its sources is due again.
    source.Write("notes/b.txt", "beta two");
    auto third = bake::Bake(options, passes);
    EXPECT_EQ(third.bakedKeys, std::vector<std::string>{"shout:notes/b.txt"});
    EXPECT_EQ(out.Read("loud/notes/b.txt"), "BETA TWO");

    // An output deleted by hand is made again.
    std::filesystem::remove(out.Path() / "loud/notes/a.txt");
    // The source is unchanged here, so the baker must also look whether the outputs are still
    // there.
    EXPECT_EQ(bake::Bake(options, passes).bakedKeys, std::vector<std::string>{"shout:notes/a.txt"});

    // With its source gone the job is no longer planned, and its output goes with it. The file of
    // the other job must stay.
    std::filesystem::remove(source.Path() / "notes/a.txt");
    auto fourth = bake::Bake(options, passes);
    EXPECT_EQ(fourth.removed, 1);
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "loud/notes/a.txt"));
    EXPECT_TRUE(std::filesystem::exists(out.Path() / "loud/notes/b.txt"));
}

TEST(Baker, AFailedJobKeepsNoRecordAndOthersStillBake) {
    TempFolder source, out;
    source.Write("notes/good.txt", "fine");
    source.Write("notes/bad.txt", "boom");
    std::atomic<int> bakes{0};
    bake::Pass pass = ShoutPass(bakes);
    // The plan is copied before it is replaced; the new one calls the copy and wraps the jobs it
    // returns.
    auto inner = pass.plan;
    pass.plan = [inner](const bake::SourceTree& tree) {
        auto jobs = inner(tree);
        for (auto& job : jobs) {
            // Copied for the same reason: the wrapper must call the old work and not itself.
            auto bakeIt = job.bake;
            job.bake = [bakeIt](bake::JobContext& c) {
                // Each job reads bad.txt, so the job of good.txt throws as well. That is why
                // nothing is baked below, and why two equal errors appear as one line.
                if (c.ReadSource("notes/bad.txt") == "boom")
                    throw bake::BakeError("notes/bad.txt", "1:1", "boom");
                bakeIt(c);
            };
        }
        return jobs;
    };
    std::vector<bake::Pass> passes{pass};
    bake::BakeOptions options{source.Path(), out.Path(), false, 2};
    auto result = bake::Bake(options, passes);
    EXPECT_EQ(result.errors, std::vector<std::string>{"notes/bad.txt:1:1: boom"});
    EXPECT_EQ(result.baked, 0);
    source.Write("notes/bad.txt", "mended");
    auto again = bake::Bake(options, passes);
    EXPECT_TRUE(again.Ok());
    // Both jobs bake, though only bad.txt was changed: neither left a record in the failed run, so
    // good.txt is still due.
    EXPECT_EQ(again.baked, 2);
}

// A content file with a fault names the file and the place of the fault.
TEST(Baker, ABrokenContentFileNamesItsPlace) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    } cases[] = {
        {"ui/atlas/main/atlas.json", "{\n  \"scale\": 1,\n  \"pading\": 2\n}",
         "ui/atlas/main/atlas.json:pading (3:13): unknown field 'pading'"},
        {"ui/atlas/main/atlas.json", "{ \"scale\": \"big\" }",
         "ui/atlas/main/atlas.json:scale (1:12): expected a number, found a string"},
        {"ui/atlas/main/atlas.json", "{ \"scale\": 1,, }",
         "ui/atlas/main/atlas.json:1:14: expected a field name in quotes"},
        {"ui/atlas/main/dot.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><circle r=\"3\"/></svg>",
         "ui/atlas/main/dot.svg: needs a width and a height in points on its <svg> element"},
        {"local/fr/strings/main.json", "{ \"hello\": \"Bonjour\" }",
         "local/fr/strings/main.json:1:1: string 'bye' is missing (present in en)"},
        {"local/fr/strings/main.json",
         "{ \"hello\": \"Salut\",\n  \"bye\": \"Au revoir\",\n  \"hello\": \"Bonjour\" }",
         "local/fr/strings/main.json:3:3: field 'hello' twice"},
        {"local/ru/strings/main.json", "{ \"hello\": 5, \"bye\": \"Пока\" }",
         "local/ru/strings/main.json:hello (1:12): expected a string, found a number"},
        {"local/en/strings/main.json", "{ \"hello\": \"Hi \u2603\", \"bye\": \"Bye\" }",
         "local/en/strings/main.json:hello (1:12): character U+2603 '\u2603' is not in glyph set Test"},
        {"config/ItemsPrefabsConfig.json", "{ \"other\": [ { \"cardModel\": \"card.none\" } ] }",
         "config/ItemsPrefabsConfig.json:other[0].cardModel (1:29): no scene template "
         "'templates/card.none.json'"},
        {"fonts/Test.json", "{ \"face\": \"Nope.ttf\" }",
         "fonts/Test.json:face (1:11): no font file 'Nope.ttf' under /usr/share/fonts"},
        {"music/m.score", "tempo 90\nsong\n", "music/m.score:2:1: song lists the sections in order"},
        {"sound/s.json", "{ \"layers\": [ { \"wave\": \"sine\", \"gain\": -1 } ] }",
         "sound/s.json:layers[0].gain (1:41): -1 lies outside 0 to 4"},
        {"shaders/Test/Other.glsl", "// a second name\n@alias Test/None\n",
         "shaders/Test/Other.glsl: '@alias Test/None' names no shader"},
        {"materials/m.json", "{ \"shader\": \"Test/Flat\", \"properties\": { \"_Colr\": 1 } }",
         "materials/m.json:properties._Colr: shader 'Test/Flat' has no property '_Colr'"},
        {"templates/t.json",
         "{ \"components\": [ { \"type\": \"MeshRenderer\", \"materials\": [\"materials/none\"] } ] }",
         "templates/t.json:components[0].materials[0] (1:59): no material 'none'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case starts from a small tree that bakes without errors, so the one error expected
        // at the end can come only from the case's own file.
        TempFolder source;
        source.Write("ui/atlas/main/atlas.json", "{ \"scale\": 1 }");
        source.Write(
            "ui/atlas/main/dot.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><circle cx=\"4\" cy=\"4\" "
            "r=\"3\" fill=\"#fff\"/></svg>");
        // English is the table the others are measured against, as the message for the missing
        // 'bye' shows.
        source.Write("local/en/strings/main.json", "{ \"hello\": \"Hello\", \"bye\": \"Bye\" }");
        source.Write("local/fr/strings/main.json", "{ \"hello\": \"Bonjour\", \"bye\": \"Au revoir\" }");
        source.Write("local/ru/strings/main.json", "{ \"hello\": \"Привет\", \"bye\": \"Пока\" }");
        // Fonts are looked up on the machine, under the folder named in the font case's message,
        // so this file must be installed there.
        source.Write("fonts/Test.json", "{ \"face\": \"Roboto-Regular.ttf\" }");
        source.Write("shaders/Test/Flat.glsl",
                     "@property _Color color 1 1 1 1\n@vertex\nvoid main() { gl_Position = "
                     "vec4(tk_Position, 1.0); }\n@fragment\nvoid main() { tk_FragColor = "
                     "_Color; }\n");
        // Written last, because it may replace one of the sound files above.
        source.Write(c.file, c.text);
        // No output folder is given; only the errors are of interest.
        bake::BakeOptions options{source.Path(), {}, true, 2};
        auto passes = bake::AllPasses();
        auto result = bake::Bake(options, passes);
        EXPECT_EQ(result.errors, std::vector<std::string>{c.message});
    }
}

// A shader that reads well but does not compile, or does not link, fails the bake with
// the compiler's words and the variant that failed, where the machine has GL ES.
TEST(Baker, AShaderThatDoesNotBuildFailsTheBake) {
    // Skipping leaves the test here, so nothing below runs without a compiler.
    if (!bake::CanCompileShaders()) GTEST_SKIP() << "no GL ES to compile with";
    // Shared by the cases. It passes on vUv and nothing else, which the link case relies on.
    const std::string vertex = "@vertex\nout vec2 vUv;\nvoid main() { vUv = tk_Uv0; gl_Position = "
                               "vec4(tk_Position, 1.0); }\n";
    struct Case {
        const char* text;
        const char* starts;
        const char* says;
    };
    // The three faults show at different steps. The first uses a name that is not declared. The
    // second compiles with GLOW off and fails with it on, since a vec4 cannot be made from two
    // numbers, so both variants have to be tried. In the third each stage compiles alone, but no
    // vertex output feeds vNormal, so only linking finds it.
    const Case cases[] = {
        {"@fragment\nin vec2 vUv;\nvoid main() { tk_FragColor = vec4(vUv, 0.0, 1.0) * strenght; }\n",
         "shaders/Test/Bad.glsl: no keywords on: fragment stage: ", "strenght"},
        {"@keywords GLOW\n@fragment\nin vec2 vUv;\nvoid main() {\n#ifdef GLOW\n    tk_FragColor = "
         "vec4(vUv);\n"
         "#else\n    tk_FragColor = vec4(1.0);\n#endif\n}\n",
         "shaders/Test/Bad.glsl: every keywords on: fragment stage: ", "vec4"},
        {"@fragment\nin vec3 vNormal;\nvoid main() { tk_FragColor = vec4(vNormal, 1.0); }\n",
         "shaders/Test/Bad.glsl: no keywords on: link: ", "vNormal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempFolder source;
        // Made a string so that it can be cut. For the GLOW case the result is its keywords line,
        // then the vertex stage, then the rest; the others simply follow the vertex stage.
        const std::string text = c.text;
        // The keywords line goes before the stages.
        if (text.starts_with("@keywords"))
            source.Write("shaders/Test/Bad.glsl",
                         text.substr(0, text.find('\n') + 1) + vertex + text.substr(text.find('\n') + 1));
        else
            source.Write("shaders/Test/Bad.glsl", vertex + text);
        bake::BakeOptions options{source.Path(), {}, true, 2};
        auto passes = bake::AllPasses();
        const auto result = bake::Bake(options, passes);
        ASSERT_EQ(result.errors.size(), 1u) << testing::PrintToString(result.errors);
        // Only the start and one word are compared, because the rest is the compiler's own wording
        // and differs between machines.
        EXPECT_TRUE(result.errors[0].starts_with(c.starts)) << result.errors[0];
        EXPECT_NE(result.errors[0].find(c.says), std::string::npos) << result.errors[0];
    }
}

// A language's tables share one key space: a key in two of them hides one text.
TEST(Baker, AStringDefinedInTwoTablesOfALanguageIsRefused) {
    TempFolder source;
    // The errors are compared as a list, so they must also come in this order of languages.
    std::vector<std::string> expected;
    for (const char* language : {"en", "fr", "ru"}) {
        source.Write(fmt::format("local/{}/strings/main.json", language), "{ \"hello\": \"A\" }");
        source.Write(fmt::format("local/{}/strings/other.json", language),
                     "{ \"bye\": \"B\",\n  \"hello\": \"C\" }");
        // The error falls on other.json, the later of the two names, and at the value: in the
        // second line "hello" starts at column 3 and its text at column 12.
        expected.push_back(fmt::format(
            "local/{0}/strings/other.json:2:12: string 'hello' is defined in local/{0}/strings/main.json too",
            language));
    }
    bake::BakeOptions options{source.Path(), {}, true, 2};
    auto passes = bake::AllPasses();
    EXPECT_EQ(bake::Bake(options, passes).errors, expected);
}

TEST(Baker, AtlasOfTheRealPassMatchesItsMap) {
    TempFolder source, out;
    source.Write("ui/atlas/test/atlas.json", "{ \"scale\": 2, \"padding\": 1 }");
    source.Write("ui/atlas/test/dot.svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"6\">"
                 "<rect width=\"10\" height=\"6\" fill=\"#ff0000\"/></svg>");
    auto passes = bake::AllPasses();
    auto result = bake::Bake({source.Path(), out.Path(), false, 1}, passes);
    // The message is evaluated only when the check fails, so errors[0] is not touched while the
    // list is empty.
    ASSERT_TRUE(result.Ok()) << result.errors[0];
    // The edges are fractions of the texture, with v counted from the bottom. Left is 1/32 =
    // 0.03125 and right 21/32 = 0.65625; top is 1 - 1/16 = 0.9375 and bottom 1 - 13/16 = 0.1875.
    // The size stays in points, not in texels.
    std::string map = out.Read("ui/atlas/test/map.txt");
    // Drawn at twice its size: 20 x 12 texels at (1, 1) of a 32 x 16 texture, 10 x 6 points.
    EXPECT_EQ(map, "dot:0.03125 0.9375 0.65625 0.1875 10 6\n");
    EXPECT_TRUE(std::filesystem::exists(out.Path() / "ui/atlas/test/atlas.png"));
}

// A texture the baker wrote, read as the game reads it.
static core::Ref<engine::Texture> LoadBakedTexture(const TempFolder& out, const char* file) {
    // Kept in a local because the span passed to FromPng only points into it.
    const std::string bytes = out.Read(file);
    std::string error;
    auto texture = engine::Texture::FromPng(std::as_bytes(std::span(bytes)), file, error);
    // An EXPECT and not an ASSERT, since ASSERT cannot be used in a function that returns a value.
    // The caller must test for an empty texture itself.
    EXPECT_TRUE(texture) << error;
    return texture;
}

// Small screens load the half-size atlas the baker writes: the same texels as the full
// one halved on loading, so either way the game looks the same.
TEST(Baker, TheHalfSizeAtlasIsTheFullOneHalvedAsTheGameHalvesIt) {
    TempFolder source, out;
    source.Write("ui/atlas/test/atlas.json",
                 "{ \"scale\": 1, \"padding\": 1, \"sizes\": \"multiple-of-4\" }");
    // An odd size and soft, coloured edges: the rows pair and the last repeats as in the game.
    source.Write("ui/atlas/test/dot.svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"5\">"
                 "<circle cx=\"4\" cy=\"2\" r=\"2.5\" fill=\"#20c0ff\"/>"
                 "<rect x=\"6\" width=\"3\" height=\"2\" fill=\"#ff4000\" opacity=\"0.5\"/></svg>");
    auto passes = bake::AllPasses();
    auto result = bake::Bake({source.Path(), out.Path(), false, 1}, passes);
    ASSERT_TRUE(result.Ok()) << result.errors[0];
    auto load = [&](const char* file) { return LoadBakedTexture(out, file); };
    core::Ref<engine::Texture> full = load("ui/atlas/test/atlas.png");
    core::Ref<engine::Texture> half = load("ui/atlas/test/atlas.half.png");
    ASSERT_TRUE(full && half);
    // Halves the texture in place, so from here on full holds the game's own half-size version.
    // The baked half was loaded from its own file and is not affected.
    ASSERT_TRUE(engine::HalveTexture(*full));
    EXPECT_EQ(half->Width(), full->Width());
    EXPECT_EQ(half->Height(), full->Height());
    // Texel for texel, with no tolerance: a different rounding in the baker or in the game fails
    // here.
    EXPECT_TRUE(std::ranges::equal(half->Pixels(), full->Pixels()));
}

// A picture as big as the canvas also comes at half size for small screens, as the
// game would halve it; a smaller one, which may be drawn larger, does not.
TEST(Baker, OnlyACanvasSizedPictureGetsAHalfSizeCopy) {
    TempFolder source, out;
    // Bands of colour with soft edges, so a wrong pairing of rows would show.
    source.Write("ui/back.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1170\" height=\"2532\">"
                                "<rect width=\"1170\" height=\"2532\" fill=\"#0c2a43\"/>"
                                "<rect x=\"100.5\" y=\"301.5\" width=\"500\" height=\"7\" fill=\"#ffd070\"/>"
                                "<circle cx=\"585\" cy=\"1200\" r=\"333.3\" fill=\"#40ff80\" "
                                "opacity=\"0.4\"/></svg>");
    // Just over half the canvas each way, 720 against 585 and 1268 against 1266, and still not
    // canvas-sized.
    source.Write("ui/card.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"1268\">"
                                "<rect width=\"720\" height=\"1268\" fill=\"#102030\"/></svg>");
    auto passes = bake::AllPasses();
    auto result = bake::Bake({source.Path(), out.Path(), false, 1}, passes);
    ASSERT_TRUE(result.Ok()) << result.errors[0];
    auto load = [&](const char* file) { return LoadBakedTexture(out, file); };
    core::Ref<engine::Texture> full = load("ui/back.png");
    core::Ref<engine::Texture> half = load("ui/back.half.png");
    ASSERT_TRUE(full && half);
    ASSERT_TRUE(engine::HalveTexture(*full));
    // Written as plain numbers, 1170 / 2 and 2532 / 2, so the test does not rest only on the
    // halving it compares with.
    EXPECT_EQ(half->Width(), 585);
    EXPECT_EQ(half->Height(), 1266);
    EXPECT_TRUE(std::ranges::equal(half->Pixels(), full->Pixels()));
    // The full picture must be there, or the missing half below would prove nothing.
    EXPECT_TRUE(std::filesystem::exists(out.Path() / "ui/card.png"));
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "ui/card.half.png"));
}

} // namespace
