/*
 * Turns small JSON entities into a simulation tree and a scene template, and checks that the two
 * carry the same part and component ids. The tests go through Generate, which parses the text
 * under a fixed file name, so that results and fault messages can be compared as exact text. One
 * test feeds in faulty entities and matches the BakeError each one throws; the last damages a
 * scene template on purpose to see which mismatches CheckTwins reports. Two tests share kTurret,
 * so an edit to it can change what both expect.
 */
#include "baker/entities/EntityGenerator.h"
#include "baker/entities/TwinCheck.h"
#include "baker/framework/BakeError.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

#include <gtest/gtest.h>

namespace {

using bake::entities::GenerateEntity;

// The file name passed to the parser is the one that faults and reference places start from, and
// "test" is the id that comes out as "_id" in the scene's EntityData.
bake::entities::GeneratedEntity Generate(const std::string& text) {
    return GenerateEntity(bake::Json::Parse(text, "entities/test.json"), "test");
}

// Parts count from the root as 0, so head is 1 and muzzle is 2. Components have their own count
// from 1: three on the root, then 4 on head and 5 on muzzle. "$gunOff" and "$cannon" are used
// ahead of the components they name, so a name may point forward in the tree.
constexpr const char* kTurret = R"({
    "flags": 5,
    "root": {
        "name": "turret",
        "colliders": [{"type": 1, "radius": 5}],
        "comp": [
            {"_type": 10, "maxHP": {"v": 40}, "onDestroy": ["$gunOff"]},
            {"$": "trigger", "_type": 180, "interval": 1.5, "emitters": ["$cannon"]},
            {"$": "gunOff", "_type": 200, "bind": [{"cmp": "$trigger", "act": 2}]}
        ],
        "childs": [{
            "name": "head", "pos": "0;2;0", "model": "enemy.ground.turret", "modelScale": 2,
            "comp": [{"_type": 130, "_aSpd": 90, "view": {}}],
            "childs": [{
                "name": "muzzle", "pos": "0;1.5;4",
                "comp": [{"$": "cannon", "_type": 160, "spdMul": 1, "bltController": {"type": 1},
                          "view": {"_shotModel": "shots/bullet.enemy", "_flash": 0.5}}]
            }]
        }]
    }})";

TEST(EntityGenerator, HandsOutPartIdsAndWritesMatchingTwins) {
    auto entity = Generate(kTurret);
    const core::Json& sim = entity.simulation;
    EXPECT_EQ(sim.Get("head").Get("flags").AsInt(), 5);
    const core::Json root = sim.Get("root");
    EXPECT_EQ(root.Get("name").AsString(), "0#turret");
    // Components are numbered in the order met, depth first; names become those numbers.
    EXPECT_EQ(core::WriteJson(root.Get("comp")),
              R"([{"_type":10,"_puid":1,"maxHP":{"v":40},"onDestroy":[3]},)"
              R"({"_type":180,"_puid":2,"interval":1.5,"emitters":[5]},)"
              R"({"_type":200,"_puid":3,"bind":[{"cmp":2,"act":2}]}])");
    const core::Json muzzle = root.Get("childs").At(0).Get("childs").At(0);
    EXPECT_EQ(muzzle.Get("puid").AsInt(), 2);
    EXPECT_EQ(muzzle.Get("name").AsString(), "2#muzzle");
    EXPECT_EQ(muzzle.Get("pos").AsString(), "0;1.5;4");
    // The view goes to the scene template alone; the simulation's copy of the component must come
    // out without it.
    EXPECT_FALSE(muzzle.Get("comp").At(0).Has("view"));

    // The scene template: the root carries the entity's flags, each view its component's id,
    // meshes hang on a decoration child numbered 0 that alone is scaled.
    const core::Json& scene = entity.scene;
    // Of the root's three components only type 10 yields a view, and it does so with no "view" in
    // the source; types 180 and 200 add nothing here.
    EXPECT_EQ(
        core::WriteJson(scene.Get("components")),
        R"([{"type":"EntityData","_id":"test","_flags":5},{"type":"DestroyableEnemySimpleView","_puid":1}])");
    const core::Json head = scene.Get("children").At(0);
    EXPECT_EQ(head.Get("name").AsString(), "1#head");
    EXPECT_EQ(core::WriteJson(head.Get("components")), R"([{"type":"PlayerTrackingView","_puid":4}])");
    EXPECT_EQ(
        core::WriteJson(head.Get("children").At(0)),
        R"({"name":"0#model","scale":2.0,"components":[{"type":"MeshFilter","mesh":"models/enemy.ground.turret"},)"
        R"({"type":"MeshRenderer"}]})");
    // The muzzle is head's only authored child, yet it sits at index 1 because the generated
    // "0#model" child comes first.
    const core::Json sceneMuzzle = head.Get("children").At(1);
    EXPECT_EQ(core::WriteJson(sceneMuzzle.Get("pos")), "[0,1.5,4]");
    EXPECT_EQ(
        core::WriteJson(sceneMuzzle.Get("components")),
        R"([{"type":"SingleDirectionShotEmitter","_puid":5,"_shotModel":"shots/bullet.enemy","_flash":0.5}])");
    EXPECT_TRUE(bake::entities::CheckTwins(entity.simulation, entity.scene).empty());

    // An ASSERT, because the lines below index the list. The order is that of the walk: head's
    // model comes before the shot one part deeper.
    ASSERT_EQ(entity.references.size(), 2u);
    EXPECT_EQ(entity.references[0].name, "enemy.ground.turret");
    EXPECT_EQ(entity.references[0].kind, bake::entities::Reference::Kind::Model);
    EXPECT_EQ(entity.references[1].name, "shots/bullet.enemy");
    EXPECT_EQ(entity.references[1].where,
              "entities/test.json:root.childs[0].childs[0].comp[0].view._shotModel (17:50)");
}

TEST(EntityGenerator, FaultsNameTheirPlace) {
    struct Case {
        const char* source;
        const char* message;
    };
    // A place is a path plus the line and column of the value at fault: in the first case column
    // 38 is the 4 after "_puid", not the key. In the tier case "v" is the value at tier 1 and "s"
    // is added per tier, so 20 and -10 give 20, 10, 0, -10; the zero at tier 3 passes and tier 4
    // is the one named.
    const Case cases[] = {
        {R"({"root":{"comp":[{"_type":10,"_puid":4}]}})",
         "root.comp[0]._puid (1:38): part ids are given by the baker"},
        {R"({"root":{"comp":[{"_type":200,"bind":[{"cmp":"$gun"}]}]}})",
         "root.comp[0].bind[0].cmp (1:46): no component named 'gun'"},
        {R"({"root":{"comp":[{"_type":10,"parent":"#wing"}]}})", "no part named 'wing'"},
        {R"({"root":{"comp":[{"_type":160,"spdMul":1}]}})",
         "root.comp[0] (1:18): an emitter's view needs a \"_shotModel\""},
        {R"({"root":{"comp":[{"_type":165,"view":{"_shotModel":"s"}}]}})", "needs a \"_rayObject\""},
        {R"({"root":{"comp":[{"_type":168,"view":{"_shotModel":"s","_rayObject":"r"}}]}})",
         "needs a \"_glowRayObject\""},
        {R"({"root":{"comp":[{"_type":167,"view":{"_rayObject":"#beam"}}]}})",
         "root.comp[0].view._rayObject (1:52): no part named 'beam'"},
        {R"({"root":{"comp":[{"_type":99,"view":{}}]}})", "component type 99 has no view of its own"},
        {R"({"root":{"comp":[{"maxHP":1}]}})", "a component needs its \"_type\""},
        {R"({"root":{"comp":[],"childs":[{"name":"a","comp":[]},{"name":"a","comp":[]}]}})",
         "another part of this entity has the name 'a'"},
        {R"({"root":{"comp":[],"colour":1}})", "root.colour (1:29): unknown field 'colour'"},
        {R"({"root":{"name":"x"}})", "missing field 'comp'"},
        {R"({"root":{"comp":[],"pos":"1;2"}})", "'1;2' is not a vector x;y;z"},
        // Only the five booster types act; a pickup of another throws.
        {R"({"root":{"comp":[{"_type":705,"booster":0}]}})",
         "root.comp[0].booster (1:41): booster type 0 does not act"},
        {R"({"root":{"comp":[],"childs":[{"comp":[{"_type":705,"booster":6}]}]}})",
         "booster type 6 does not act"},
        {R"({"root":{"comp":[{"_type":10,"maxHP":{"v":-5,"s":1}}]}})",
         "root.comp[0].maxHP.v (1:43): maxHP -5 is negative"},
        {R"({"root":{"comp":[{"_type":10,"maxHP":{"v":20,"s":-10}}]}})", "maxHP falls to -10 at tier 4"},
        {R"({"root":{"comp":[{"_type":10,"maxHP":-1}]}})", "maxHP -1 is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        try {
            Generate(c.source);
            ADD_FAILURE() << "no fault";
        } catch (const bake::BakeError& e) {
            // A substring match lets a case leave out the path and position when only the wording
            // matters.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(e.File(), "entities/test.json");
        }
    }
}

// A beam's line is a part of the entity: the view names it, and no template, by "#name".
TEST(EntityGenerator, AViewNamesAPartOfItsOwnEntity) {
    auto entity = Generate(R"({"root":{"comp":[{"_type":167,"view":{"_rayObject":"#beam"}}],
        "childs":[{"name":"beam","comp":[],"view":[{"type":"LineRenderer","startWidth":1}]}]}})");
    const core::Json& scene = entity.scene;
    // Index 1, since EntityData comes first on the root. "#beam" keeps its "#" and takes the
    // part's numbered scene name, "1#beam", which gives "#1#beam".
    EXPECT_EQ(core::WriteJson(scene.Get("components").At(1)),
              R"({"type":"PulseLaserEmitter","_puid":1,"_rayObject":"#1#beam"})");
    EXPECT_EQ(scene.Get("children").At(0).Get("name").AsString(), "1#beam");
    EXPECT_TRUE(entity.references.empty());
}

TEST(EntityGenerator, AnEntityOfMoreThanTheRecordsCarryFails) {
    std::string many = R"({"root":{"comp":[],"childs":[)";
    // The root already takes id 0, so this many children run from 1 to kMaxObjectPuid + 1, one
    // past the limit.
    for (int i = 0; i < bake::entities::kMaxObjectPuid + 1; ++i)
        many += std::string(i ? "," : "") + R"({"comp":[]})";
    many += "]}}";
    EXPECT_THROW(Generate(many), bake::BakeError);
}

TEST(TwinCheck, FindsTwinsThatDrifted) {
    auto entity = Generate(kTurret);
    // Json values share their nodes: the edits made through head below show up in scene. The clone
    // keeps them out of the generated entity.
    core::Json scene = entity.scene.Clone();
    core::Json head = scene.Get("children").At(0);
    head.Set("name", "7#head");
    head.Set("pos", core::ParseJson("[0,3,0]"));
    core::Json muzzleViews = head.Get("children").At(1).Get("components");
    // One changed id makes two faults: the view now names 9, which the muzzle lacks, and component
    // 5 is left without a view. With the new name and position, three edits give four faults.
    muzzleViews.At(0).Set("_puid", 9);
    const auto faults = bake::entities::CheckTwins(entity.simulation, scene);
    ASSERT_EQ(faults.size(), 4u);
    // Parts are paired by their place in the tree and not by name, so the renamed head still has
    // its position and children compared.
    EXPECT_EQ(faults[0], "root.childs[0]: part 1 is '7#head' in the scene template");
    EXPECT_EQ(faults[1], "root.childs[0]: part 1 has another \"pos\" in the scene template");
    EXPECT_EQ(faults[2],
              "root.childs[0].childs[0]: view 'SingleDirectionShotEmitter' of part 2 names component 9, "
              "which that part lacks");
    EXPECT_EQ(faults[3], "root.childs[0].childs[0]: component 5 (type 160) of part 2 has no view");
}

} // namespace
