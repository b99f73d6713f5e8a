/*
 * Expands short level descriptions, with their waves, formations, mirrors and repeats, into the
 * flat list of placed entities, and checks the result and the fault messages. Sources stands in
 * for the content folder: it holds three parsed entities and hands them to GenerateLevel through a
 * lookup function and a list of scene names. The first test follows one level through to its exact
 * placements. The second wraps many faulty bodies in braces, generates each with a fresh Sources,
 * and looks for the expected text in the BakeError.
 */
#include "baker/levels/LevelGenerator.h"
#include "baker/framework/BakeError.h"
#include "core/json/JsonWriter.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>

namespace {

// Two entities: a jet with placement defaults, and a finish line.
class Sources {
public:
    // The three entities cover the placement cases: jet sets its own defaults but no height and so
    // lands at 100, turret sets height 0, and finish has no "place" at all.
    Sources() {
        Add("jet", R"({"place":{"rot":"0;180;0","aDeact":1,"lead":-10},"root":{"comp":[]}})");
        Add("turret", R"({"place":{"height":0},"root":{"comp":[]}})");
        Add("finish", R"({"root":{"comp":[{"_type":305,"cmd":{"lst":[{"bid":3}]}}]}})");
        // The function captures this, so a copied or moved Sources would still look in the first
        // object's map. The pointers it returns stay valid as entries are added, because a
        // std::map does not move its elements. Null means an unknown id, which the generator
        // reports as "no entity".
        inputs.entity = [this](const std::string& id) -> const bake::Json* {
            auto it = entities_.find(id);
            return it == entities_.end() ? nullptr : &it->second;
        };
        inputs.scenes = {"coast"};
    }
    core::Json Level(const std::string& text) {
        return bake::levels::GenerateLevel(bake::Json::Parse(text, "levels/test.json"), inputs);
    }
    bake::levels::LevelInputs inputs;

private:
    void Add(const std::string& id, const std::string& text) {
        entities_.emplace(id, bake::Json::Parse(text, "entities/" + id + ".json"));
    }
    std::map<std::string, bake::Json> entities_;
};

// A bare member without outer braces, to be spliced between the other members of a level's text.
constexpr const char* kRewards = R"("Rewards":{"winReward":{"easy":[{"type":1}]}})";

// The wave at 100 places jets at x 5 and, by the offset [-10, 8], at x -5 and 108; mirror then
// adds both again with x negated. "repeat": 2 means two turrets in all, at 150 and 175. The lead
// is added to the distance to give the activation point: -10 turns 100 into 90, and 5 turns 150
// into 155. The wave's "aDeact": 0 wins over the jet's own 1.
TEST(LevelGenerator, ExpandsWavesAndFormationsAlongTheScroll) {
    Sources sources;
    const core::Json level = sources.Level(std::string(R"({"head":{"scene":"coast"},)") + kRewards + R"(,
        "formations": {"vee": [[0, 0], [-10, 8]]},
        "waves": {"pair": {"entity": "jet", "formation": "vee", "x": 5, "aDeact": 0}},
        "run": [
            {"at": 300, "entity": "finish"},
            {"at": 100, "wave": "pair", "mirror": true},
            {"at": 150, "entity": "turret", "x": -20, "repeat": 2, "every": 25, "lead": 5,
             "modif": [{"component": 1, "path": "_coinsExpected", "value": "9"}]}
        ]})");
    // Missing head values that would read as 0 get working defaults.
    EXPECT_EQ(core::WriteJson(level.Get("head")),
              R"({"scene":"coast","scrollSpeed":1,"starsMultypler":1,"difficulties":[1,2,3,4]})");
    // The missing "randomData" is written as an empty object, and what was authored is kept.
    EXPECT_EQ(core::WriteJson(level.Get("Rewards")),
              R"({"winReward":{"easy":[{"type":1}]},"randomData":{}})");

    // Each placement is flattened to one string of object, instance id, position, activation point
    // and aDeact, so a mismatch prints the whole list in readable form.
    std::vector<std::string> placed;
    for (const core::Json& e : level.Get("entities").Items())
        placed.push_back(fmt::format("{} {} {} {} {}", e.Get("object").AsString(), e.Get("iid").AsInt(),
                                     e.Get("pos").AsString(), e.Get("aPoint").AsString(),
                                     e.Get("aDeact").AsInt()));
    // In order along the run; instance ids in the order written.
    const std::vector<std::string> expected = {
        "jet 2 5;100;100 5;100;90 0",     "jet 4 -5;100;100 -5;100;90 0",   "jet 3 -5;100;108 -5;100;98 0",
        "jet 5 5;100;108 5;100;98 0",     "turret 6 -20;0;150 -20;0;155 0", "turret 7 -20;0;175 -20;0;180 0",
        "finish 1 0;100;300 0;100;300 0",
    };
    // The finish is written first and takes id 1, yet comes last at 300. The wave's formation
    // takes ids 2 and 3 and its mirror 4 and 5, so sorting by distance interleaves them as 2, 4,
    // 3, 5; at equal distance the lower id stands first.
    EXPECT_EQ(placed, expected);
    const core::Json jet = level.Get("entities").At(0);
    // The rotation comes from the jet's "place" defaults, as neither the wave nor the run entry
    // gives one.
    EXPECT_EQ(jet.Get("rot").AsString(), "0;180;0");
    EXPECT_EQ(jet.Get("aAct").AsInt(), 1);
    EXPECT_EQ(jet.Get("uIDobj").AsInt(), 2);
    // The list is wrapped in an object of the same name even when the run entry has no changes;
    // the turret below shows an authored list wrapped the same way.
    EXPECT_EQ(core::WriteJson(jet.Get("modif")), R"({"modif":[]})");
    EXPECT_EQ(core::WriteJson(level.Get("entities").At(4).Get("modif")),
              R"({"modif":[{"component":1,"path":"_coinsExpected","value":"9"}]})");
}

TEST(LevelGenerator, FaultsNameTheirPlace) {
    struct Case {
        const char* body;
        const char* message;
    };
    // Many bodies have an empty run or no finish and still expect another fault, so the check that
    // something ends the level has to come after the others. Columns count the brace added in
    // front of the body: "moon" starts at 18 in the full text, 17 in the body. With "every": -2
    // the second finish would fall at 7, before the first at 9. A "modif" value must be a string
    // even for a number, so "9" is accepted above and 9 is refused here.
    const Case cases[] = {
        {R"("head":{"scene":"moon"},"Rewards":{"winReward":{}},"run":[])",
         "head.scene (1:18): no level scene 'moon'"},
        {R"("head":{"scene":"coast"},"run":[])", "missing field 'Rewards'"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{}},"run":[{"at":1,"entity":"jet"}])",
         "run (1:60): nothing in the run ends the level"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{}},"run":[{"at":1,"entity":"tank"}])",
         "run[0].entity (1:78): no entity 'tank'"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{}},"run":[{"at":1,"wave":"w"}])", "no wave 'w'"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{}},"run":[{"at":1,"entity":"jet","formation":"x"}])",
         "no formation 'x'"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{}},"run":[{"entity":"finish"}])",
         "missing field 'at'"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{}},"run":[{"at":1,"entity":"finish","spped":2}])",
         "unknown field 'spped'"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{}},"run":[{"at":1,"entity":"finish","rot":"1"}])",
         "'1' is not a vector x;y;z"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{}},"run":[{"at":9,"entity":"finish",)"
         R"("repeat":3,"every":-2}])",
         "run[0].every (1:106): a repeat cannot come before the one it repeats"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{}},"formations":{"f":[[1]]},"run":[])",
         "an offset is [across, along]"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{}},"run":[{"at":1,"entity":"finish",)"
         R"("addComponents":[{"target":0,"comp":{"_type":705,"booster":6}}]}])",
         "booster type 6 does not act"},
        // A value of the wrong kind, anywhere the battle reads one, is refused at its place
        // rather than left for the battle's start to trip on.
        {R"("head":{"scene":"coast","scrollSpeed":"fast"},"Rewards":{"winReward":{}},"run":[])",
         "head.scrollSpeed (1:40): expected a number, found a string"},
        {R"("head":{"scene":"coast","starsMultypler":true},"Rewards":{"winReward":{}},"run":[])",
         "head.starsMultypler (1:43): expected a number, found a true or false"},
        {R"("head":{"scene":"coast","startPosition":2.5},"Rewards":{"winReward":{}},"run":[])",
         "head.startPosition (1:42): expected a whole number"},
        {R"("head":{"scene":"coast","defaultLight":"1"},"Rewards":{"winReward":{}},"run":[])",
         "head.defaultLight (1:41): expected a number, found a string"},
        {R"("head":{"scene":"coast","difficulties":[1,"2"]},"Rewards":{"winReward":{}},"run":[])",
         "head.difficulties[1] (1:44): expected a number"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{"easy":{"type":1}}},"run":[])",
         "Rewards.winReward.easy (1:58): expected an array, found an object"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{"esay":[]}},"run":[])",
         "Rewards.winReward.esay (1:58): unknown field 'esay'"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{"hard":[{"type":2}]}},"run":[])",
         "Rewards.winReward.hard[0].type (1:67): no reward of type 2"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{"hard":[{"type":1,"min":"3"}]}},"run":[])",
         "Rewards.winReward.hard[0].min (1:75): expected a number, found a string"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{"hard":[{"type":1,"count":3}]}},"run":[])",
         "unknown field 'count'"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{},"randomData":{"t1":{"wht":"10","pool":[]}}},)"
         R"("run":[])",
         "Rewards.randomData.t1.wht (1:79): expected a number, found a string"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{},"randomData":{"t5":{}}},"run":[])",
         "Rewards.randomData.t5 (1:72): unknown field 't5'"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{}},"waves":{"w":{"entity":"jet","x":"left"}},)"
         R"("run":[])",
         "waves.w.x (1:87): expected a number, found a string"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{}},"run":[{"at":1,"entity":"finish",)"
         R"("modif":[{"component":1,"path":"_hp","value":9}]}])",
         "run[0].modif[0].value (1:132): expected a string, found a number"},
        {R"("head":{"scene":"coast"},"Rewards":{"winReward":{}},"run":[{"at":1,"entity":"finish",)"
         R"("addComponents":[{"target":"root","comp":{}}]}])",
         "run[0].addComponents[0].target (1:114): expected a number, found a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Built anew for each case, so no case can depend on what an earlier one did to the
        // inputs.
        Sources sources;
        try {
            sources.Level(std::string("{") + c.body + "}");
            // Reached only when no exception was thrown. It records the failure without leaving
            // the loop, so the remaining cases still run, and the trace above tells which body it
            // was.
            ADD_FAILURE() << "no fault";
        } catch (const bake::BakeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
