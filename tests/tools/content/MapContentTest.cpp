// The journey map and the mission previews as the bake makes them from the journey: an
// icon for each level of the first chapter with its references, number and route, a
// preview for a level that has no hand-made one, and the faults that leave a mission
// without an icon, a route or a preview.
#include "baker/framework/Baker.h"
#include "baker/framework/Registry.h"
#include "core/json/JsonReader.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace {

// Picks the pass named "map" out of the full list, so the tests that use it see neither the files
// nor the errors of other passes. With no pass of that name the result would be empty.
std::vector<bake::Pass> MapPasses() {
    std::vector<bake::Pass> passes;
    for (bake::Pass& pass : bake::AllPasses())
        if (pass.name == "map") passes.push_back(std::move(pass));
    return passes;
}

// A scope and an icon as small as the map takes them.
void WriteMapParts(const testing_support::TempFolder& source) {
    // The tests find parts by index, so order matters here: Route must stay child 0 and Icons
    // child 1, and in the icon Body must stay the first child with number as its first child. The
    // heights 0.012 and 0.083 are checked again in the baked dots and digits.
    source.Write("templates/RenderScopes/Map/MapScope.json", R"({"name":"MapScope","children":[
        {"name":"Route","children":[{"name":"dot","pos":[0,0.012,0]}]},
        {"name":"Icons"}]})");
    source.Write("templates/RenderScopes/Map/MapIcon.json", R"({"name":"Icon",
        "components":[{"type":"MapIconDescripter","_levelID":"","_difficulties":["#Medals/row0:MapIconDifficultyHolder"]}],
        "children":[{"name":"Body","children":[{"name":"number","children":[
            {"name":"digit","pos":[0,0.083,0],"components":[{"type":"MeshFilter","mesh":"models/map/digit_0"}]}]}]},
        {"name":"Medals","children":[{"name":"row0"}]}]})");
}

// `extra` is pasted straight after the generated entries, so it has to begin with a comma, and
// `levels` must then be at least 1 for the JSON to parse. Levels named in `extra` get no preview
// file.
void WriteJourney(const testing_support::TempFolder& source, int levels, const std::string& extra = "") {
    std::string entries;
    for (int i = 1; i <= levels; ++i)
        entries += fmt::format(R"({}{{"id":"l{}"}})", i > 1 ? "," : "", i);
    source.Write("data/journey.json", R"({"chapters":[{"levels":[)" + entries + extra + "]}]}");
    for (int i = 1; i <= levels; ++i)
        source.Write(fmt::format("templates/RenderScopes/LevelPreview/l{0}/l{0}.json", i), R"({"name":"p"})");
}

TEST(MapContent, EachLevelOfTheFirstChapterGetsANumberedIconAndARouteFromTheOneBefore) {
    testing_support::TempFolder source, out;
    WriteMapParts(source);
    WriteJourney(source, 10);
    const auto result = bake::Bake({source.Path(), out.Path(), false, 2}, MapPasses());
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty error list.
    ASSERT_TRUE(result.Ok()) << result.errors.front();
    const core::Json scope = core::ParseJson(out.Read("RenderScopes/Map/MapScope.template"));
    const core::Json route = scope.Get("children").At(0).Get("children");
    const core::Json icons = scope.Get("children").At(1).Get("children");
    ASSERT_EQ(icons.Size(), 10u);
    // Holds each icon's z by zero-based index: z[0] belongs to Icon_1. The route checks below
    // depend on this offset.
    std::vector<float> z;
    for (size_t i = 0; i < icons.Size(); ++i) {
        const core::Json icon = icons.At(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(icon.Get("name").AsString(), fmt::format("Icon_{}", i + 1));
        const core::Json descripter = icon.Get("components").At(0);
        EXPECT_EQ(descripter.Get("_levelID").AsString(), fmt::format("l{}", i + 1));
        // In the icon's own file the reference starts at the icon ("#Medals/row0"); inside the
        // scope it must start from the scope's root, so the bake has to put "Icons/Icon_n/" in
        // front. Without that, all icons would share one unresolvable path.
        EXPECT_EQ(descripter.Get("_difficulties").At(0).AsString(),
                  fmt::format("#Icons/Icon_{}/Medals/row0:MapIconDifficultyHolder", i + 1));
        z.push_back(icon.Get("pos").At(2).AsFloat());
        if (i > 0) {
            EXPECT_LT(z[i], z[i - 1]) << "the chapter runs down the chart";
        }
        // Left out, "mapX" zig-zags the icons across the chart.
        EXPECT_EQ(icon.Get("pos").At(0).AsFloat() > 0.0f, i % 2 == 0);
    }
    // Index 9 is Icon_10, the first with two digits. The icon file holds a single digit node, so
    // the bake must repeat it for each digit, set its mesh and spread the copies along x, tens on
    // the left, while keeping the height.
    const core::Json digits = icons.At(9).Get("children").At(0).Get("children").At(0).Get("children");
    ASSERT_EQ(digits.Size(), 2u) << "the tenth icon shows 10";
    EXPECT_EQ(digits.At(0).Get("components").At(0).Get("mesh").AsString(), "models/map/digit_1");
    EXPECT_EQ(digits.At(1).Get("components").At(0).Get("mesh").AsString(), "models/map/digit_0");
    EXPECT_LT(digits.At(0).Get("pos").At(0).AsFloat(), digits.At(1).Get("pos").At(0).AsFloat());
    EXPECT_FLOAT_EQ(digits.At(0).Get("pos").At(1).AsFloat(), 0.083f);

    // Dots lead to every icon but the first, each between its two icons.
    std::vector<int> dotsTo(11, 0);
    for (const core::Json& dot : route.Items()) {
        int to = 0, n = 0;
        // Both numbers must parse, as `to` indexes the arrays below; the ASSERT ends the test
        // before a bad name can be used.
        ASSERT_EQ(std::sscanf(std::string(dot.Get("name").AsString()).c_str(), "to_%d_%d", &to, &n), 2);
        // Icon 1 has no icon before it, and a smaller number would make `to - 2` wrap round as an
        // index.
        ASSERT_GE(to, 2);
        ++dotsTo[static_cast<size_t>(to)];
        const float dz = dot.Get("pos").At(2).AsFloat();
        // z falls along the chapter, so the earlier icon is the upper bound. For a dot named
        // to_5_1 the z must be below z[3], icon 4, and above z[4], icon 5.
        EXPECT_LT(dz, z[static_cast<size_t>(to - 2)]);
        EXPECT_GT(dz, z[static_cast<size_t>(to - 1)]);
        EXPECT_FLOAT_EQ(dot.Get("pos").At(1).AsFloat(), 0.012f);
    }
    for (int to = 2; to <= 10; ++to)
        EXPECT_GE(dotsTo[static_cast<size_t>(to)], 1) << "no route to icon " << to;
}

TEST(MapContent, ALevelOffTheChartOrTooCloseForItsTapsAndRouteIsRefusedAtItsJourneyEntry) {
    testing_support::TempFolder source, out;
    WriteMapParts(source);
    // Two in a line are too close for their taps and a route; one far across leaves the picture; the
    // eighteenth runs past the chart's end.
    std::string extra = R"(,{"id":"x1","mapX":0.3},{"id":"x2","mapX":0.3},{"id":"x3","mapX":-0.9})";
    // After l1 to l4, x1 takes index 4, x2 index 5 and x3 index 6, so x4 to x14 fill indices 7 to
    // 17 and x14 is level number 18.
    for (int i = 4; i <= 14; ++i)
        extra += fmt::format(R"(,{{"id":"x{}"}})", i);
    WriteJourney(source, 4, extra);
    const auto result = bake::Bake({source.Path(), out.Path(), true, 2}, MapPasses());
    // Levels x1 to x14 have neither a preview nor a level file, and the exact count also demands
    // that this adds no error of its own here.
    ASSERT_EQ(result.errors.size(), 3u) << fmt::format("{}", fmt::join(result.errors, "\n"));
    // Matches whole messages, in whatever order they come, and each must occur exactly once.
    auto has = [&](const std::string& line) {
        return std::count(result.errors.begin(), result.errors.end(), line) == 1;
    };
    // The position in brackets is line and column, from 1, of the entry's opening brace. The text
    // before the first entry is 24 characters, l1 to l4 with their commas fill columns 25 to 72,
    // x1 with its comma 73 to 95, so x2 starts at 96. Changing the text WriteJourney writes shifts
    // these columns.
    EXPECT_TRUE(
        has("data/journey.json:chapters[0].levels[5] (1:96): level 'x2' lies too close to level 'x1' on "
            "the map: nearer than 0.6, their icons would take each other's taps and leave no room for a "
            "route"));
    EXPECT_TRUE(has("data/journey.json:chapters[0].levels[6] (1:119): level 'x3' has no icon on the map: its "
                    "mapX -0.9 lies past 0.45"));
    EXPECT_TRUE(
        has("data/journey.json:chapters[0].levels[17] (1:267): level 'x14' has no icon on the map: the "
            "chart ends before the icon of level number 18"));
}

TEST(MapContent, ALevelWithoutAHandMadePreviewGetsOneOfItsGroundAndItsCraftOrIsRefused) {
    testing_support::TempFolder source, out;
    source.Write("data/journey.json",
                 R"({"chapters":[{"levels":[{"id":"own"},{"id":"made"},{"id":"bare"}]}]})");
    source.Write("templates/RenderScopes/LevelPreview/own/own.json", R"({"name":"own"})");
    // pickup.coin and enemy.ground.nomodel, both used in the run below, get no model file and must
    // not appear in the preview.
    for (const char* model : {"preview.ground.coast", "enemy.plane.a", "enemy.ground.b", "enemy.boss.c"})
        source.Write(fmt::format("models/{}.json", model), "{}");
    source.Write("levels/own.json", R"({"head":{"scene":"coast"}})");
    // enemy.plane.a is reachable only through wave "w", so finding it in the preview proves that
    // waves are followed to their entities.
    source.Write("levels/made.json", R"({"head":{"scene":"coast"},
        "waves":{"w":{"entity":"enemy.plane.a"}},
        "run":[{"at":900,"entity":"enemy.boss.c"},{"at":100,"entity":"enemy.ground.b"},{"at":200,"entity":"pickup.coin"},
               {"at":300,"entity":"enemy.ground.nomodel"},{"at":400,"wave":"w"}]})");
    // The plane has a model, but there is no preview.ground.moon, so the missing ground alone must
    // refuse this preview.
    source.Write("levels/bare.json",
                 R"({"head":{"scene":"moon"},"run":[{"at":1,"entity":"enemy.plane.a"}]})");
    // No map scope or icon is written here, which must not add an error. The one failing level
    // must not stop the preview of "made" from being written either, since it is read below.
    const auto result = bake::Bake({source.Path(), out.Path(), false, 2}, MapPasses());
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("levels/bare.json:head.scene"), std::string::npos) << result.errors[0];
    EXPECT_NE(result.errors[0].find("level 'bare' has no preview"), std::string::npos) << result.errors[0];
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "RenderScopes/LevelPreview/own/own.template"))
        << "a hand-made preview is the templates' to bake";

    const core::Json preview = core::ParseJson(out.Read("RenderScopes/LevelPreview/made/made.template"));
    const core::Json children = preview.Get("children");
    ASSERT_EQ(children.Size(), 4u);
    // The ground comes first, then boss, flier and ground unit. That is neither the order of the
    // run's list nor that of rising "at" times, where enemy.ground.b at 100 would lead.
    const char* expected[] = {"preview.ground.coast", "enemy.boss.c", "enemy.plane.a", "enemy.ground.b"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(children.At(i).Get("components").At(0).Get("mesh").AsString(),
                  std::string("models/") + expected[i]);
    EXPECT_FLOAT_EQ(children.At(1).Get("scale").AsFloat(), 0.45f) << "a boss stands in front, at half size";
    EXPECT_GT(children.At(2).Get("pos").At(1).AsFloat(), children.At(3).Get("pos").At(1).AsFloat())
        << "the flier above, the ground unit below";
}

// The preview's file is the same whichever job makes it, so the bake that hands it from
// one to the other must not delete it as the old job's leftover.
TEST(MapContent, APreviewThatChangesHandsIsKeptByTheBakeThatMovesIt) {
    testing_support::TempFolder source, out;
    source.Write("data/journey.json", R"({"chapters":[{"levels":[{"id":"one"}]}]})");
    source.Write("models/preview.ground.coast.json", "{}");
    source.Write("models/enemy.plane.a.json", "{}");
    source.Write("levels/one.json",
                 R"({"head":{"scene":"coast"},"run":[{"at":1,"entity":"enemy.plane.a"}]})");
    const std::string handMade = "templates/RenderScopes/LevelPreview/one/one.json";
    source.Write(handMade, R"({"name":"hand"})");
    // Both passes that can produce the file have to run together, as the handover happens between
    // them.
    std::vector<bake::Pass> passes;
    for (bake::Pass& pass : bake::AllPasses())
        if (pass.name == "map" || pass.name == "templates") passes.push_back(std::move(pass));
    const std::string baked = "RenderScopes/LevelPreview/one/one.template";
    // The output folder is kept across all four bakes, so each starts with the file the previous
    // one left. Round one goes from hand-made to made; round two first hands the file back to the
    // templates pass, then moves it again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "hand-made" : "made again");
        auto result = bake::Bake({source.Path(), out.Path(), false, 2}, passes);
        ASSERT_TRUE(result.Ok()) << result.errors.front();
        // The name tells who made the file: "hand" comes from the hand-made source, "one" is the
        // level's id, which the made preview carries.
        EXPECT_EQ(core::ParseJson(out.Read(baked)).Get("name").AsString(), "hand");
        std::filesystem::remove(source.Path() / handMade);
        result = bake::Bake({source.Path(), out.Path(), false, 2}, passes);
        ASSERT_TRUE(result.Ok()) << result.errors.front();
        ASSERT_TRUE(std::filesystem::exists(out.Path() / baked)) << "the made preview was deleted";
        EXPECT_EQ(core::ParseJson(out.Read(baked)).Get("name").AsString(), "one");
        // Puts the hand-made source back so that the next round begins with the opposite handover.
        source.Write(handMade, R"({"name":"hand"})");
    }
}

} // namespace
