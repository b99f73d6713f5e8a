/*
 * Runs model descriptions kept in memory through assembly and finishing, then checks the geometry,
 * attachments, materials and colours that come out, and the wording of faults in bad descriptions.
 * Text is stored under a content-relative path, a library reads it back through a callback, and
 * AssembleModel follows includes through that library. The good model goes on to FinishModel,
 * which consumes it, so checks on the assembled form have to come first. The fault tests stop at
 * assembly and search the exception text.
 */
#include "baker/framework/BakeError.h"
#include "baker/models/ModelBaker.h"
#include "baker/models/ModelLibrary.h"
#include "tools/models/MeshCheck.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace bake::models;

// Model sources held in memory, by content-relative path.
class Sources {
public:
    Sources() {
        files_["models/palette.json"] = R"({ "steel": "#808890", "red": "#C03028", "glow": "#FFC060" })";
    }
    void Add(const std::string& path, std::string text) { files_["models/" + path] = std::move(text); }
    // The returned library calls back into this object through the captured pointer, so the
    // Sources must outlive it and stay where it is. The tests declare the Sources first, which
    // destroys it last.
    ModelLibrary Library() const {
        return ModelLibrary([this](const std::string& name) {
            auto it = files_.find(name);
            // An unknown path throws like an unreadable file. The dangling sub-part case relies on
            // this and expects the fault to name the include that asked for the path, not just the
            // path itself.
            if (it == files_.end()) throw bake::BakeError(name, "", "cannot be read");
            return it->second;
        });
    }

private:
    std::map<std::string, std::string> files_;
};

const char* kPod = R"({
    "parts": [
        { "box": { "size": [1, 1, 2], "bevel": 0.1 }, "color": "steel" },
        { "cylinder": { "radius": 0.3, "length": 0.2, "axis": "z" }, "pos": [0, 0, -1.1], "color": "glow", "material": "glow" }
    ],
    "attachments": [ { "name": "nozzle", "pos": [0, 0, -1.2], "mirror": "nozzle_right" } ]
})";

TEST(ModelDescription, AssemblesIncludesMirrorsAndAttachments) {
    Sources sources;
    sources.Add("parts/pod.json", kPod);
    // The pod is placed 2 along x and mirrored, so its nozzle at x = 0 must come out at 2 and the
    // mirrored one at -2. Only the pod is recoloured; the loft stays steel.
    sources.Add("craft.json", R"({
        "parts": [
            { "loft": { "sections": [ { "at": -2, "size": [1, 1] }, { "at": 2, "size": [0, 0] } ] }, "color": "steel" },
            { "include": "parts/pod.json", "pos": [2, 0, 0], "mirror": true, "recolor": { "steel": "red" } }
        ],
        "attachments": [ { "name": "gun_left", "pos": [-1, 0, 1], "rot": [0, 90, 0], "mirror": "gun_right" } ]
    })");
    auto library = sources.Library();
    AssembledModel model = AssembleModel(library, "craft.json");
    EXPECT_EQ(tests::BackwardTriangles(model.surface), 0);

    // Keyed by name, so a repeated name would overwrite its twin and the count below would fall
    // short of four.
    std::map<std::string, core::Vec3> points;
    for (const auto& a : model.attachments)
        points[a.name] = a.position;
    ASSERT_EQ(points.size(), 4u) << "the pod's nozzle, its mirrored copy and both guns";
    EXPECT_NEAR(points["nozzle"].x, 2.0f, 1e-5f);
    EXPECT_NEAR(points["nozzle_right"].x, -2.0f, 1e-5f);
    EXPECT_NEAR(points["gun_right"].x, 1.0f, 1e-5f);
    // A mirrored attachment turns the other way: a left gun aiming +x, the right one -x.
    for (const auto& a : model.attachments) {
        if (a.name != "gun_left" && a.name != "gun_right") continue;
        // A quarter turn about y carries +z to +x, so aiming along +z makes the left gun's
        // expected x exactly 1.
        core::Vec3 aim = a.rotation * core::Vec3(0, 0, 1);
        EXPECT_NEAR(aim.x, a.name == "gun_left" ? 1.0f : -1.0f, 1e-4f) << a.name;
    }

    // The recoloured pods are red, the glow parts get their own sub-mesh and stay unoccluded.
    engine::MeshFileData baked = FinishModel(std::move(model));
    EXPECT_EQ(baked.materials, (std::vector<std::string>{"lit", "glow"}));
    bool red = false;
    // Red starts as (192, 48, 40), and the threshold of 150 leaves room for occlusion to darken
    // it. Steel fails on its red channel of 128, and the glow colour fails on its green of 192, so
    // neither can pass for a recoloured pod.
    for (auto c : baked.mesh.colors32)
        red |= c.r > 150 && c.g < 60;
    EXPECT_TRUE(red);
    const auto glow = baked.mesh.GetSubMesh(1);
    for (uint32_t i = glow.indexStart; i < glow.indexStart + glow.indexCount; ++i)
        EXPECT_EQ(baked.mesh.colors32[baked.mesh.indices[i]], (engine::Color32{255, 192, 96, 255}));
}

TEST(ModelDescription, FaultsNameTheFileAndPlace) {
    struct Case {
        const char* name;
        const char* parts;
        const char* expected;
    };
    // The expected texts are fragments. Where one ends in "(2:" it pins the line and leaves the
    // column open.
    const Case cases[] = {
        {"unknown part field", R"({ "box": { "size": 1 }, "color": "steel", "colour": "red" })",
         "parts[0].colour (2:"},
        {"unknown shape field", R"({ "box": { "size": 1, "bevle": 0.1 }, "color": "steel" })",
         "parts[0].box.bevle"},
        {"dangling sub-part", R"({ "include": "parts/missing.json" })", "parts[0].include (2:"},
        {"missing colour", R"({ "box": { "size": 1 }, "color": "teal" })", "no colour 'teal'"},
        {"two shapes", R"({ "box": { "size": 1 }, "cylinder": {}, "color": "steel" })", "is one shape"},
        {"no shape", R"({ "color": "steel" })", "needs one of"},
        {"sections out of order",
         R"({ "loft": { "sections": [ { "at": 1 }, { "at": 0 } ] }, "color": "steel" })",
         "parts[0].loft.sections[1]"},
        {"points against segments",
         R"({ "loft": { "segments": 5, "sections": [ { "at": 0, "points": [[0,0],[1,0],[0,1]] }, { "at": 1 } ] }, "color": "steel" })",
         "3 points where the loft has 5"},
        {"bad axis", R"({ "lathe": { "axis": "w", "profile": [[1, 0], [1, 1]] }, "color": "steel" })",
         "axis 'w'"},
        {"flat extrusion", R"({ "extrude": { "outline": [[0,0],[1,0],[2,0]] }, "color": "steel" })",
         "no area"},
    };
    for (const auto& c : cases) {
        Sources sources;
        sources.Add("bad.json", std::string("{ \"parts\": [\n") + c.parts + "\n] }");
        auto library = sources.Library();
        try {
            AssembleModel(library, "bad.json");
            // ADD_FAILURE does not stop the test, so the remaining cases still run after one is
            // wrongly accepted.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const bake::BakeError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("models/bad.json"), std::string::npos) << c.name << ": " << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << c.name << ": " << what;
        }
    }
}

TEST(ModelDescription, RejectsASubPartThatIncludesItself) {
    Sources sources;
    // The chain runs loop, a, b and back to a. The fault belongs to b, whose include closes the
    // circle, and not to loop.json, where assembly started.
    sources.Add("parts/a.json", R"({ "parts": [ { "include": "parts/b.json" } ] })");
    sources.Add("parts/b.json", R"({ "parts": [ { "include": "parts/a.json" } ] })");
    sources.Add("loop.json", R"({ "parts": [ { "include": "parts/a.json" } ] })");
    auto library = sources.Library();
    try {
        AssembleModel(library, "loop.json");
        ADD_FAILURE() << "an include cycle was accepted";
    } catch (const bake::BakeError& e) {
        EXPECT_NE(std::string(e.what()).find("models/parts/b.json:parts[0].include"), std::string::npos)
            << e.what();
    }
}

} // namespace
