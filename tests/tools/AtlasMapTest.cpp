/*
 * Checks the text form of an atlas map in both directions: what the writer gives out the reader
 * must take back unchanged, and what the format cannot hold is refused. Each line is a name, a
 * colon and six fields: left, top, right and bottom as fractions, then width and height as whole
 * numbers.
 */
#include "baker/atlas/AtlasMap.h"
#include "baker/framework/BakeError.h"

#include <gtest/gtest.h>

namespace {

using bake::MapSprite;

// The floats are compared for exact equality, so the writer must print enough digits; 1/3 has no
// short decimal form and would show a loss.
TEST(AtlasMap, ReadsBackWhatItWrites) {
    std::vector<MapSprite> sprites{{"panel", 0.00390625f, 0.9921875f, 0.25390625f, 0.7421875f, 128, 128},
                                   {"glow.soft", 0.5f, 0.5f, 1.0f, 0.0f, 10, 20},
                                   {"x", 1.0f / 3.0f, 0.7f, 0.9f, 0.1f, 7, 9}};
    std::string text = bake::WriteAtlasMap(sprites);
    EXPECT_EQ(text.substr(0, text.find('\n')), "panel:0.00390625 0.9921875 0.25390625 0.7421875 128 128");
    auto back = bake::ReadAtlasMap(text, "map.txt");
    ASSERT_EQ(back.size(), sprites.size());
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].name, sprites[i].name);
        EXPECT_EQ(back[i].uLeft, sprites[i].uLeft);
        EXPECT_EQ(back[i].vTop, sprites[i].vTop);
        EXPECT_EQ(back[i].uRight, sprites[i].uRight);
        EXPECT_EQ(back[i].vBottom, sprites[i].vBottom);
        EXPECT_EQ(back[i].width, sprites[i].width);
        EXPECT_EQ(back[i].height, sprites[i].height);
    }
}

TEST(AtlasMap, ReadsAsTheGameDoes) {
    // Covers what the reader lets pass: a carriage return at the line's end, empty lines, a line
    // with no colon, and a line with an empty name, which is skipped before its too few fields are
    // looked at. A seventh field is ignored.
    auto sprites =
        bake::ReadAtlasMap("x:0.5 0.5 1 0 10 20\r\n\nno colon\n:skipped 1 2\ny:0 1 1 0 3 4 extra\n", "m");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].name, "x");
    EXPECT_EQ(sprites[0].vTop, 0.5f);
    EXPECT_EQ(sprites[0].height, 20);
    EXPECT_EQ(sprites[1].name, "y");
}

TEST(AtlasMap, FailsTheWholeMapAtTheFaultyPlace) {
    // Places are line and column, both counted from 1. In "b:0 1  1 0 4 4" the second of the two
    // spaces stands at column 7, where a field should start. With too few fields the place is that
    // of the last one. The first colon ends the name, so "a:b:0" has the field "b:0".
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"a:0 1 1 0 4 4\nb:0 1  1 0 4 4\n", "m:2:7: empty field"},
        {"a:0 1 1 0 4 4\na:0 1 1 0 4 4\n", "m:2:1: sprite 'a' twice"},
        {"a: 0 1 1 0 4 4\n", "m:1:3: empty field"},
        {"a:0 1 1 0 4\n", "m:1:11: fewer than six fields"},
        {"a:b:0 1 1 0 4 4\n", "m:1:3: 'b:0' is not a number"},
        {"a:0 1 1 0 4.5 4\n", "m:1:11: '4.5' is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            bake::ReadAtlasMap(c.text, "m");
            ADD_FAILURE() << "no error";
        } catch (const bake::BakeError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(AtlasMap, WriterRefusesWhatTheFormatCannotCarry) {
    // A space or a colon in a name would blur where the name ends; "two" is a valid name, made
    // faulty below by being there twice.
    for (const char* name : {"", "a b", "a:b", "two"}) {
        std::vector<MapSprite> sprites{{name, 0, 1, 1, 0, 1, 1}};
        if (std::string(name) == "two") sprites.push_back(sprites[0]);
        EXPECT_THROW(bake::WriteAtlasMap(sprites), bake::BakeError) << name;
    }
}

} // namespace
