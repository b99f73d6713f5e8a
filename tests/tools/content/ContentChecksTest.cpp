/*
 * Tests the checks that the baker makes across content files: names that must resolve, ids that
 * must be unique, conditions that must be reachable and level names that must exist in each
 * language. Each test writes a small source tree, bakes it with just the passes it needs and
 * compares the errors, including file, JSON path, line and column. Positions count the indentation
 * inside the raw strings, so reformatting that JSON changes the expected text.
 */
#include "baker/framework/Baker.h"
#include "baker/framework/Registry.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Keeps the chosen passes in the order in which AllPasses lists them. A name that matches no pass
// is skipped without notice, so a renamed pass would silently drop out of these tests.
std::vector<bake::Pass> BattlePasses() {
    std::vector<bake::Pass> passes;
    for (bake::Pass& pass : bake::AllPasses())
        if (pass.name == "templates" || pass.name == "entities" || pass.name == "levels")
            passes.push_back(std::move(pass));
    return passes;
}

TEST(ContentChecks, WhatAnEntityOrTemplateNamesMustExist) {
    testing_support::TempFolder source, out;
    // The box model and the ball template are the two targets that exist. References to them must
    // stay silent, and the list below is compared whole, so an extra refusal fails the test as
    // well.
    source.Write("models/box.json", "{}");
    source.Write("templates/shots/ball.json", R"({"name":"ball"})");
    source.Write(
        "templates/prefabs/lost.json",
        R"({"components":[{"type":"MeshFilter","mesh":"models/crate"},{"type":"X","_shotModel":"shots/ball"},)"
        R"({"type":"AudioSource","clip":"sound/surf"}]})");
    source.Write("entities/a/nest.json", R"({"root":{"comp":[
        {"_type":20,"sObj":"ghost"},
        {"_type":160,"view":{"_shotModel":"shots/ball"}},
        {"_type":161,"view":{"_shotModel":"shots/cube"}}]}})");
    // An entity's model is named without its folder: 'box' is found as models/box.json, while the
    // template above writes 'models/crate' for its mesh.
    source.Write("entities/b/jet.json", R"({"root":{"model":"box","comp":[]}})");
    const auto result = bake::Bake({source.Path(), out.Path(), false, 2}, BattlePasses());
    const std::vector<std::string> expected = {
        "entities/a/nest.json:root.comp[0].sObj (2:28): no entity 'ghost'",
        "entities/a/nest.json:root.comp[2].view._shotModel (4:43): no template 'shots/cube'",
        "templates/prefabs/lost.json:components[0].mesh (1:44): no model 'crate'",
        "templates/prefabs/lost.json:components[2].clip (1:128): no sound 'sound/surf'",
    };
    EXPECT_EQ(result.errors, expected);
}

TEST(ContentChecks, TwinsAreWrittenUnderTheEntityIdAndTwoSourcesMayNotShareOne) {
    testing_support::TempFolder source, out;
    source.Write("entities/enemies/jet.json", R"({"flags":2,"root":{"comp":[{"_type":10}]}})");
    auto result = bake::Bake({source.Path(), out.Path(), false, 2}, BattlePasses());
    ASSERT_TRUE(result.Ok()) << result.errors.front();
    // The data twin loses the 'enemies' folder, since the id is the file name alone. Flags move
    // under head, the root gets puid 0 and a name, and the component gets the next number, 1.
    EXPECT_EQ(out.Read("data/entities/jet.json"),
              R"({"head":{"flags":2},"root":{"puid":0,"name":"0#root","comp":[{"_type":10,"_puid":1}]}})");
    const core::Json scene = core::ParseJson(out.Read("entities/jet.template"));
    // The template twin must carry the same number for that component, here at index 1 of its
    // list.
    EXPECT_EQ(scene.Get("components").At(1).Get("_puid").AsInt(), 1);

    // Another folder but the same file name gives the same id, so both sources would write to the
    // same outputs.
    source.Write("entities/allies/jet.json", R"({"root":{"comp":[]}})");
    result = bake::Bake({source.Path(), out.Path(), false, 2}, BattlePasses());
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors.front().find("entity id 'jet' is also defined by"), std::string::npos)
        << result.errors.front();
}

// Running a single pass keeps this small tree from being refused for content that the other passes
// would look for.
std::vector<bake::Pass> StringPass() {
    std::vector<bake::Pass> passes;
    for (bake::Pass& pass : bake::AllPasses())
        if (pass.name == "strings") passes.push_back(std::move(pass));
    return passes;
}

std::vector<bake::Pass> DataPass() {
    std::vector<bake::Pass> passes;
    for (bake::Pass& pass : bake::AllPasses())
        if (pass.name == "data") passes.push_back(std::move(pass));
    return passes;
}

TEST(ContentChecks, ALevelOrAnItemIdListedTwiceIsRefusedAtBothPlaces) {
    testing_support::TempFolder source, out;
    source.Write("data/journey.json", R"({"chapters":[
        {"levels":[{"id":"one"},{"id":"two"}]},
        {"levels":[{"id":"three"},{"id":"one"}]}]})");
    // Each listed level gets a file, so that the repeated id is the one fault left in the journey.
    for (const char* level : {"one", "two", "three"})
        source.Write(std::string("levels/") + level + ".json", "{}");
    // Item ids are unique across the lists, not just within one: 202 stands in resources and again
    // in boosters. The error is placed at the second entry and names the first.
    source.Write("config/ItemsPrefabsConfig.json", R"({"resources":[{"id":201},{"id":202}],
        "equipment":[{"id":300}],"boosters":[{"id":202}],"other":[]})");
    std::vector<bake::Pass> passes;
    for (bake::Pass& pass : bake::AllPasses())
        if (pass.name == "data") passes.push_back(std::move(pass));
    const auto result = bake::Bake({source.Path(), out.Path(), false, 2}, passes);
    const std::vector<std::string> expected = {
        "config/ItemsPrefabsConfig.json:boosters[0].id (2:52): item id '202' is listed twice "
        "(first at resources[1].id (1:32))",
        "data/journey.json:chapters[1].levels[1].id (3:41): level 'one' is listed twice "
        "(first at chapters[0].levels[0].id (2:26))",
    };
    EXPECT_EQ(result.errors, expected);
}

// START would take the player's fuel and find no level to fly.
TEST(ContentChecks, AJourneyOrTestLevelWithoutItsLevelFileIsRefused) {
    testing_support::TempFolder source, out;
    // One id has its file, one has none at the right place, and one is a number, which is refused
    // for its type before any file is looked for.
    source.Write("data/journey.json", R"({"chapters":[
        {"levels":[{"id":"one"},{"id":"gone"},{"id":7}]}]})");
    // Both ends of a pair are checked: the first entry lacks its test level, the second its
    // original, and 'one' is accepted on either side.
    source.Write("config/TestsCollection.json", R"({"tests":[{"kind":"levels","levels":[
        {"group":1,"original":"one","test":"one_b"},{"group":0,"original":"lost","test":"one"}]}]})");
    source.Write("levels/one.json", "{}");
    // A level file in another folder is not the level's.
    source.Write("levels/old/gone.json", "{}");
    const auto result = bake::Bake({source.Path(), out.Path(), false, 2}, DataPass());
    const std::vector<std::string> expected = {
        "config/TestsCollection.json:tests[0].levels[0].test (2:44): no level file 'levels/one_b.json' for "
        "level 'one_b'",
        "config/TestsCollection.json:tests[0].levels[1].original (2:75): no level file 'levels/lost.json' "
        "for "
        "level 'lost'",
        "data/journey.json:chapters[0].levels[1].id (2:39): no level file 'levels/gone.json' for level "
        "'gone'",
        "data/journey.json:chapters[0].levels[2].id (2:53): a level id is a string, not a number",
    };
    EXPECT_EQ(result.errors, expected);
}

TEST(ContentChecks, AnEquipmentEntityConditionThatAnEarlierOneHidesIsRefused) {
    testing_support::TempFolder source, out;
    // The first entry whose minTier the item reaches is taken, so the values must fall. Item 1
    // with 4, 2, 1 is fine. In item 2 the leading 2 already takes tier 3 and above, and the last
    // entry repeats it, so neither can be chosen. Item 3 shows that the list may be absent.
    source.Write("config/ItemsPrefabsConfig.json", R"({"equipment":[
        {"id":1,"entities":[{"minTier":4,"entity":"a"},{"minTier":2,"entity":"b"},{"minTier":1,"entity":"c"}]},
        {"id":2,"entities":[{"minTier":2,"entity":"a"},{"minTier":3,"entity":"b"},{"minTier":2,"entity":"c"}]},
        {"id":3}]})");
    std::vector<bake::Pass> passes;
    for (bake::Pass& pass : bake::AllPasses())
        if (pass.name == "data") passes.push_back(std::move(pass));
    const auto result = bake::Bake({source.Path(), out.Path(), false, 2}, passes);
    const std::vector<std::string> expected = {
        "config/ItemsPrefabsConfig.json:equipment[1].entities[1].minTier (3:67): never chosen: the earlier "
        "equipment[1].entities[0] (minTier 2) already takes every tier from 3 up; list the higher tiers "
        "first",
        "config/ItemsPrefabsConfig.json:equipment[1].entities[2].minTier (3:94): never chosen: the earlier "
        "equipment[1].entities[0] (minTier 2) already takes every tier from 2 up; list the higher tiers "
        "first",
    };
    EXPECT_EQ(result.errors, expected);
}

// A level without its name shows the string's placeholder as its window's title. The
// languages are compared with each other, so a name that none of them has needs its own look.
TEST(ContentChecks, AJourneyLevelWithoutItsNameInALanguageIsRefusedAtItsJourneyEntry) {
    const std::filesystem::path shipped = std::filesystem::path(TARVOK_SOURCE_DIR) / "content";
    std::ifstream file(shipped / "data/journey.json", std::ios::binary);
    const std::string shippedJourney{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    struct Case {
        std::vector<std::string> named; // languages given the added level's name
        std::string lacking;            // as the refusal lists them; empty: accepted
    } cases[] = {{{}, "en, fr, ru"}, {{"en", "ru"}, "fr"}, {{"fr", "ru"}, "en"}, {{"en", "fr", "ru"}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE("named in " + std::to_string(c.named.size()) + " languages");
        testing_support::TempFolder source, out;
        // The shipped strings are copied because the test adds names to them, and the original
        // files must stay as they are.
        std::filesystem::copy(shipped / "local", source.Path() / "local",
                              std::filesystem::copy_options::recursive);
        core::Json journey = core::ParseJson(shippedJourney);
        core::Json& levels = *journey.Find("chapters")->At(0).Find("levels");
        // Taken before the push, the size is the index that the new level will have.
        const size_t index = levels.Size();
        core::Json entry = core::Json::NewObject();
        entry.Set("id", "unnamed");
        levels.Push(std::move(entry));
        source.Write("data/journey.json", core::WriteJson(journey, core::JsonStyle::Pretty));
        for (const std::string& language : c.named) {
            const std::string table = "local/" + language + "/strings/levels.json";
            // The name is added to the existing table, which is then written back whole. A table
            // with just the new name would lack the shipped ones and cause other errors.
            core::Json names = core::ParseJson(source.Read(table));
            names.Set("level.unnamed.name", "Unnamed");
            source.Write(table, core::WriteJson(names, core::JsonStyle::Pretty));
        }

        const auto result = bake::Bake({source.Path(), out.Path(), true, 2}, StringPass());
        std::vector<std::string> refusals;
        // A name present in some languages but not in others can also raise errors at the string
        // tables, so just those placed in the journey are counted.
        for (const std::string& error : result.errors)
            if (error.rfind("data/journey.json:", 0) == 0) refusals.push_back(error);
        // With the name in all three languages the bake must succeed outright, not merely leave
        // the journey without errors.
        if (c.lacking.empty()) {
            EXPECT_TRUE(result.Ok()) << result.errors.front();
            continue;
        }
        ASSERT_EQ(refusals.size(), 1u) << (result.errors.empty() ? "" : result.errors.front());
        // The text stops at the bracket because the line and column depend on the shipped journey
        // and change as it grows.
        const std::string place = "data/journey.json:chapters[0].levels[" + std::to_string(index) + "].id (";
        EXPECT_EQ(refusals[0].rfind(place, 0), 0u) << refusals[0];
        EXPECT_NE(refusals[0].find("): level 'unnamed' has no name 'level.unnamed.name' in " + c.lacking),
                  std::string::npos)
            << refusals[0];
        // The search above would also accept a longer list: looking for 'in en' succeeds on 'in
        // en, fr'. Comparing the end of the message rules out further languages.
        EXPECT_EQ(refusals[0].substr(refusals[0].size() - c.lacking.size()), c.lacking) << refusals[0];
    }
}

} // namespace
