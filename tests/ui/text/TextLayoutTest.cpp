/*
 * Lays out short texts with a made-up glyph set whose metrics can be added up by hand, then reads
 * the result from the mesh and the map of pen positions. The fixture's params and mesh are passed
 * to each Build, so a setting changed in a test holds for its later builds. Printed glyphs give
 * one quad each, while blanks move the pen without one.
 */
#include "ui/text/TextFixture.h"

#include "engine/render/Mesh.h"
#include "support/LogGuard.h"
#include "ui/elements/Metrics.h"
#include "ui/text/layout/TextBuilder.h"

#include <gtest/gtest.h>

using namespace Nimbra::UI;

namespace {

// Every printable ASCII character, Cyrillic Zhe and one emoji: 4 x 6 pixels drawn
// 0.5 right of and 1 below the pen, advancing 5; space advances 3. Base 10, so a
// character size of 10 pixels keeps these numbers.
class TextLayoutTest : public text_test::TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        std::vector<text_test::GlyphLine> glyphs;
        for (int c = 33; c < 127; ++c)
            glyphs.push_back({c, 0, 0, 4, 6, 0.5f, 1, 5});
        glyphs.push_back({0x416, 0, 0, 4, 6, 0.5f, 1, 5});
        glyphs.push_back({0x1F600, 0, 0, 4, 6, 0.5f, 1, 5});
        glyphs.push_back({' ', 0, 0, 0, 0, 0, 0, 3});
        WriteSet("lay", 10, glyphs);
        // The base SetUp has already booted over a folder without this set, so resources and
        // caches are rebuilt now that it is written.
        Boot();
        font = Font::CreateDistanceFeildFont({"lay"});
        // Fills charPosition, which Pen reads.
        params.generatePositionMap = true;
        params.style.areaSize = {1000, 100};
        mesh.mesh = core::Make<engine::Mesh>();
    }
    void Build(std::string_view text) { font->CreateTextMesh(text, params, mesh); }
    int Quads() const { return static_cast<int>(mesh.mesh->VertexCount() / 4); }
    // Left and top of a quad.
    core::Vec2 QuadAt(int quad) const {
        // A quad has four vertices and its second is the left top corner, so quad 2 is read from
        // vertex 9.
        const auto& p = mesh.mesh->Data().positions[static_cast<size_t>(quad) * 4 + 1];
        return {p.x, p.y};
    }
    engine::Color ColorOf(int quad) const {
        return mesh.mesh->Data().colors[static_cast<size_t>(quad) * 4 + 1];
    }
    // Holds the pen after the character, so the first letter gives 5 and not 0. The index counts
    // UTF-16 units of the whole text, tags included.
    float Pen(size_t unit) const { return params.charPosition[unit].x; }

    core::Ref<Font> font;
    TextRenderingParams params;
    TextMesh mesh;
};

TEST_F(TextLayoutTest, PenAdvancesByGlyphAndSpaceInUtf16Units) {
    Build("ab ab");
    for (size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(Pen(i), (std::array{5.f, 10.f, 13.f, 18.f, 23.f})[i]) << i;
    EXPECT_EQ(Quads(), 4);
    // The first quad starts at 0.5 and the last ends at 18 + 0.5 + 4 = 22.5, which leaves 22; the
    // pen would say 23.
    EXPECT_EQ(params.calculatedSize, core::Vec2(22.0f, 6.0f)) << "the quads' bounds, not the pen";
    EXPECT_EQ(QuadAt(2), core::Vec2(13.5f, 1.0f));

    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // last escape.
    Build("Жa\xF0\x9F\x98\x80"
          "b");
    EXPECT_FLOAT_EQ(Pen(0), 5);
    EXPECT_FLOAT_EQ(Pen(1), 10);
    EXPECT_FLOAT_EQ(Pen(2), 15);
    EXPECT_FLOAT_EQ(Pen(3), 15) << "both units of a pair";
    EXPECT_FLOAT_EQ(Pen(4), 20);

    // The first tab jumps to 30. The second starts at 35, after b, and adds a blank's 3, so c is
    // drawn at 38 + 0.5.
    params.columnsOffset = {30};
    Build("a\tb\tc");
    EXPECT_FLOAT_EQ(QuadAt(1).x, 30.5f) << "the first stop";
    EXPECT_FLOAT_EQ(QuadAt(2).x, 38.5f) << "past the stops, a tab is a space";

    Build("");
    EXPECT_EQ(Quads(), 0);
    EXPECT_EQ(params.calculatedSize, core::Vec2(0.0f));
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlock) {
    params.style.areaSize = {100, 100};
    // In the first row two lines of 12 leave 76 of 100, so the block starts at 38 and its quads at
    // 39. In the second the trailing blank counts towards the width: 100 - 13 = 87, against 90 for
    // the line below. A single justified line stays at the left.
    const struct {
        TextAlign align;
        TextVAlign valign;
        float lineHeight;
        const char* text;
        core::Vec2 firstQuad, lastQuad;
    } cases[] = {
        {TextAlign::left, TextVAlign::middle, 1.2f, "ab\nab", {0.5f, 39}, {5.5f, 51}},
        {TextAlign::right, TextVAlign::top, 1, "ab \nab", {87.5f, 1}, {95.5f, 11}},
        {TextAlign::center, TextVAlign::bottom, 1, "ab", {45.5f, 91}, {50.5f, 91}},
        {TextAlign::justify, TextVAlign::top, 1, "ab", {0.5f, 1}, {5.5f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        params.style.align = c.align;
        params.style.valign = c.valign;
        params.style.lineHeight = c.lineHeight;
        Build(c.text);
        EXPECT_EQ(QuadAt(0), c.firstQuad);
        EXPECT_EQ(QuadAt(Quads() - 1), c.lastQuad);
    }
}

TEST_F(TextLayoutTest, WrapsWholeWordsOnly) {
    params.style.areaSize = {12, 100};
    // The second word would end at 23, past 12, so it moves down whole and the pen starts again
    // from 0.
    Build("ab ab");
    EXPECT_EQ(QuadAt(2), core::Vec2(0.5f, 11.0f)) << "the second word starts the next line";
    EXPECT_EQ(QuadAt(3), core::Vec2(5.5f, 11.0f));
    EXPECT_FLOAT_EQ(Pen(3), 5.0f);
    EXPECT_FLOAT_EQ(Pen(4), 10.0f);
    // The map holds the top of the line, 10; the quad lies 1 lower.
    EXPECT_FLOAT_EQ(params.charPosition[4].y, 10.0f);
    Build("abcd ab");
    EXPECT_EQ(QuadAt(3), core::Vec2(15.5f, 1.0f)) << "a word wider than the area stays whole";
    EXPECT_EQ(QuadAt(4), core::Vec2(0.5f, 11.0f));
    params.style.multyline = false;
    Build("ab ab");
    EXPECT_EQ(QuadAt(2), core::Vec2(13.5f, 1.0f));
}

TEST_F(TextLayoutTest, TagsColourScaleAndNest) {
    params.style.colorFilling = FontColorFilling::solid;
    Build("<* c:f00;>ab</> ab");
    ASSERT_EQ(Quads(), 4);
    // A digit of the three-digit form counts in sixteenths here, so f is 15/16 = 0.9375; the
    // six-digit ff further down gives a full 1.
    EXPECT_EQ(ColorOf(0), engine::Color(0.9375f, 0, 0, 1));
    EXPECT_EQ(ColorOf(1), engine::Color(0.9375f, 0, 0, 1));
    EXPECT_EQ(ColorOf(2), engine::Color(1.0f));
    // Unit 17 is the last b: ten units of opening tag, ab, three of closing tag, then the blank
    // and a. The pen is 10 + 3 + 10.
    EXPECT_FLOAT_EQ(Pen(17), 23.0f) << "tags print nothing";

    Build("<* c:ff0000;s:2>a</>a\na<*c:00ff00>a<* a=0000ff;o:0.5>a</>a</>a");
    ASSERT_EQ(Quads(), 7);
    EXPECT_EQ(ColorOf(0), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(mesh.mesh->Data().positions[2].x - mesh.mesh->Data().positions[1].x, 8.0f) << "twice the size";
    EXPECT_EQ(QuadAt(1).x, 10.5f);
    EXPECT_EQ(QuadAt(2).y, 11.0f) << "the next line steps by the label's own height";
    EXPECT_EQ(ColorOf(3), engine::Color(0, 1, 0, 1));
    // The second line's quads sit at 11, and half a line height of 10 adds 5.
    EXPECT_EQ(QuadAt(4).y, 16.0f) << "offset in line heights";
    EXPECT_EQ(ColorOf(5), engine::Color(0, 1, 0, 1)) << "closing returns to the outer tag";
    EXPECT_EQ(ColorOf(6), engine::Color(1.0f));

    params.style.colorFilling = FontColorFilling::none;
    Build("<* c:f00;>a</>");
    // Without colour filling the mesh may hold no colours at all, so emptiness is tested before
    // ColorOf indexes the array.
    EXPECT_TRUE(mesh.mesh->Data().colors.empty() || ColorOf(0) == engine::Color(1.0f));
}

TEST_F(TextLayoutTest, BadTagsAreReportedAndPrintedAsText) {
    {
        testing_support::ExpectLog warn(core::LogLevel::Warning, "Тег q невалидный");
        // An unknown key only warns; the tag itself is still skipped and just ab is drawn.
        Build("<* q:1;>ab</>");
        EXPECT_EQ(Quads(), 2);
    }
    {
        testing_support::ExpectLog scale(core::LogLevel::Error, "Invalid text scale format 'x'");
        testing_support::ExpectLog colour(core::LogLevel::Error, "Invalid text color format 'ff00'");
        // Two bad values in one tag give one error each, and the text after it keeps its normal
        // size and advance.
        Build("<* s:x;c:ff00>ab");
        EXPECT_EQ(Quads(), 2);
        EXPECT_FLOAT_EQ(Pen(15), 10.0f) << "the size stays";
    }
    {
        testing_support::ExpectLog tag(core::LogLevel::Error, "Tags parce error ");
        testing_support::ExpectLog room(core::LogLevel::Error, "font exp ");
        Build("<* c:zz0000;>ab");
        EXPECT_EQ(Quads(), 2) << "the room kept for ab goes to the tag's first characters";
        EXPECT_EQ(QuadAt(1).x, 5.5f);
    }
    // A lone "<" is printed like any other character, while an unfinished closing tag prints
    // nothing.
    for (const char* text : {"a<b", "ab<", "a</"}) {
        Build(text);
        EXPECT_EQ(Quads(), text == std::string("a</") ? 1 : 3) << text;
    }
    {
        // No embedProcess has been set on this mesh, so the tag cannot be resolved and is handled
        // as a failed one.
        testing_support::ExpectLog none(core::LogLevel::Error, "Tags parce error Embed processing undefined");
        testing_support::ExpectLog room(core::LogLevel::Error, "font exp ");
        Build("<* e=icon;>a");
    }
}

TEST_F(TextLayoutTest, EmbedsTakeTheirWidthAndFollowAlignment) {
    std::vector<std::string> names;
    std::vector<core::Vec2> finals;
    // Runs while the line is being laid out, so the position is still the unaligned pen after a.
    // The width has to be set here because the text that follows starts behind it.
    mesh.embedProcess = [&](TextEmbed& embed) {
        names.push_back(embed.name);
        EXPECT_EQ(embed.position, core::Vec2(5.0f, 0.0f));
        embed.width = Unit(20.0f);
        embed.finalProcessing = [&](TextEmbed& e) { finals.push_back(e.position); };
    };
    params.style.areaSize = {100, 100};
    params.style.align = TextAlign::right;
    Build("a<* e=icon;>b");
    EXPECT_EQ(names, std::vector<std::string>{"icon"});
    ASSERT_EQ(finals.size(), 1u);
    // The line is 5 + 20 + 5 = 30 wide and moves right by 70, which takes the embed from 5 to 75
    // and b to 95.5.
    EXPECT_EQ(finals[0], core::Vec2(75.0f, 0.0f)) << "moved by the line's alignment";
    EXPECT_EQ(QuadAt(1).x, 95.5f);

    mesh.embedProcess = [](TextEmbed& e) { e.width = Unit(1.0f, UnitType::points); };
    std::string eleven = "a";
    for (int i = 0; i < 11; ++i)
        eleven += "<* e=x;>";
    // Ten embeds are the limit, so the eleventh fails. The two guards last to the end of the test
    // and are its only check on this build.
    testing_support::ExpectLog tag(core::LogLevel::Error, "Tags parce error more than 10 embeds");
    testing_support::ExpectLog room(core::LogLevel::Error, "font exp ");
    Build(eleven);
}

TEST_F(TextLayoutTest, HugeTextsKeepThePreviousMeshAndArraysAreReused) {
    Build("ab");
    const auto* arrays = mesh.vert.data();
    Build("cd");
    EXPECT_EQ(mesh.vert.data(), arrays) << "same glyph count, same arrays";
    {
        testing_support::ExpectLog warn(core::LogLevel::Warning, "more then 60 000");
        // At four vertices a glyph this needs 60004, just over the limit; the build is dropped and
        // the two quads of "cd" remain.
        Build(std::string(15001, 'x'));
    }
    EXPECT_EQ(Quads(), 2);
}

TEST_F(TextLayoutTest, RightToLeftStartsAtTheRightEdge) {
    // The direction is set on TextBuilder and not in params, so it governs each Build below.
    TextBuilder::SetTextDiretcion(TextDirection::rightToLeft);
    params.style.areaSize = {100, 100};
    params.style.align = TextAlign::right;
    Build("ab");
    // The pen starts at 100 and steps left before drawing, so a lies at 95 + 0.5 and b at 90 +
    // 0.5.
    EXPECT_EQ(QuadAt(0).x, 95.5f);
    EXPECT_EQ(QuadAt(1).x, 90.5f);
    params.style.align = TextAlign::left;
    Build("ab");
    // The line is 10 wide and now rests on the left edge, with b as its leftmost letter.
    EXPECT_EQ(QuadAt(1).x, 0.5f);

    // Past the left edge the word moves whole to the next line, measured from where the
    // word before it ended, so the blank between them stays at the right edge.
    params.style.align = TextAlign::right;
    params.style.areaSize = {22, 100};
    // After ab the pen is at 12; the blank and cd would take it to -1, so cd wraps. Its line
    // starts at 22 - 3 = 19, which puts c at 14.5 and d at 9.5.
    Build("ab cd");
    EXPECT_EQ(QuadAt(1), core::Vec2(12.5f, 1.0f));
    EXPECT_EQ(QuadAt(2), core::Vec2(14.5f, 11.0f));
    EXPECT_EQ(QuadAt(3), core::Vec2(9.5f, 11.0f));
    EXPECT_EQ(params.charPosition[4], core::Vec2(9.0f, 10.0f));
}

} // namespace
