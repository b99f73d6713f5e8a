/*
 * Checks a glyph set at three points: the config text as written, a full bake of a small font
 * recipe, and the decoding of a page. The bake test writes the recipe to a source folder, runs the
 * passes, parses the config back through Pairs into ReadGlyph records and decodes the pages those
 * records index. DrawLine then joins records and pages into a picture of one line of text, whose
 * inked share tells whether the field can be drawn. The last test sends one field through both PNG
 * encoders and expects the same bytes back.
 */
#include "baker/fonts/GlyphSetConfig.h"
#include "baker/framework/Baker.h"
#include "baker/framework/Registry.h"
#include "baker/image/Png.h"
#include "engine/render/PngAlpha.h"
#include "support/TempFolder.h"

#include <charconv>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

using testing_support::TempFolder;

TEST(GlyphSetConfig, WritesTheLinesInTheOrderTheGameReads) {
    bake::GlyphSetInfo info{"Jura", 40, 8, 47, 37, 512, 512, 2, 8};
    std::vector<bake::GlyphRecord> glyphs{{32, 0, 0, 0, 0, 0, 0, 9.5f, 0},
                                          {65, 1, 2, 30, 40, -8, 2, 24.25f, 1}};
    std::istringstream text(bake::WriteGlyphSetConfig(info, glyphs));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    // One info line, one common line, two page lines, one chars line and two char lines make
    // seven. The assertion stops the test here, since the checks below index up to lines[6].
    ASSERT_EQ(lines.size(), 7u);
    const char* tags[] = {"info ", "common ", "page ", "page ", "chars ", "char ", "char "};
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].starts_with(tags[i])) << lines[i];
    EXPECT_NE(lines[0].find(" size=40 "), std::string::npos);
    EXPECT_NE(lines[1].find(" base=37 "), std::string::npos);
    EXPECT_NE(lines[1].find(" pages=2 "), std::string::npos);
    // Page ids count from zero, so the second page line carries id 1 and names page_1.png.
    EXPECT_EQ(lines[3], "page id=1 file=\"page_1.png\"");
    EXPECT_EQ(lines[4], "chars count=2");
    // The whole line is compared, so the order of the keys is fixed along with the values, and
    // 24.25 must keep its fraction.
    EXPECT_EQ(lines[6],
              "char id=65 x=1 y=2 width=30 height=40 xoffset=-8 yoffset=2 xadvance=24.25 page=1 chnl=15");
}

// The glyph records as the game reads them: key=value pairs after the tag.
struct ReadGlyph {
    // The order of these fields matters: the bake test fills the struct by position, with page
    // ahead of the three floats, unlike the order of the keys in a char line.
    int x = 0, y = 0, width = 0, height = 0, page = 0;
    float xoffset = 0, yoffset = 0, xadvance = 0;
};

// Splits at white space and then at the first '=' of each token. A token without one, such as the
// tag, is dropped; a repeated key keeps its last value, and quotes stay part of the value.
std::map<std::string, std::string> Pairs(const std::string& line) {
    std::map<std::string, std::string> pairs;
    std::istringstream in(line);
    for (std::string token; in >> token;) {
        auto eq = token.find('=');
        if (eq != std::string::npos) pairs[token.substr(0, eq)] = token.substr(eq + 1);
    }
    return pairs;
}

// Draws text from the pages (their grey in every colour channel once decoded) with the field's
// edge at 0.5, as the game's shader will, into a picture one base high per line.
bake::Image DrawLine(const std::u32string& text, const std::map<char32_t, ReadGlyph>& glyphs,
                     const std::vector<bake::Image>& pages, int base, float scale) {
    float pen = 4;
    int width = 8, height = int(base * 1.6f * scale) + 8;
    // Each advance is rounded down and given one pixel more, so the sum can't fall behind the
    // fractional pen: 24.25 at scale 1.5 is 36.375, which counts as 37. A character without a
    // record throws from at().
    for (char32_t c : text)
        width += int(glyphs.at(c).xadvance * scale) + 1;
    bake::Image out(width, height);
    for (size_t i = 0; i < out.pixels.size(); i += 4) {
        out.pixels[i] = 16;
        out.pixels[i + 1] = 28;
        out.pixels[i + 2] = 48;
        out.pixels[i + 3] = 255;
    }
    for (char32_t c : text) {
        const ReadGlyph& g = glyphs.at(c);
        const bake::Image& page = pages[size_t(g.page)];
        for (int py = 0; py < int(g.height * scale); ++py) {
            for (int px = 0; px < int(g.width * scale); ++px) {
                // Maps the centre of an output pixel back to the page. Texel centres lie at half
                // positions, hence the final 0.5: at scale 1.5, px 1 gives 1.5 / 1.5 - 0.5, half a
                // texel right of g.x.
                float u = float(g.x) + (float(px) + 0.5f) / scale - 0.5f,
                      v = float(g.y) + (float(py) + 0.5f) / scale - 0.5f;
                // Stopping at width - 2 and height - 2 keeps the right and lower neighbours, x0 +
                // 1 and y0 + 1, inside the page.
                int x0 = std::clamp(int(std::floor(u)), 0, page.width - 2),
                    y0 = std::clamp(int(std::floor(v)), 0, page.height - 2);
                float fx = u - float(x0), fy = v - float(y0);
                auto a = [&](int x, int y) { return float(page.At(x, y)[0]) / 255.0f; };
                float field = (a(x0, y0) * (1 - fx) + a(x0 + 1, y0) * fx) * (1 - fy) +
                              (a(x0, y0 + 1) * (1 - fx) + a(x0 + 1, y0 + 1) * fx) * fy;
                // Turns the field into coverage with a ramp around the edge. At scale 1.5 the
                // factor is 12, so ink runs from 0 at about 0.458 to 1 at about 0.542, and a
                // larger scale narrows the ramp.
                float ink = std::clamp((field - 0.5f) * 8.0f * scale + 0.5f, 0.0f, 1.0f);
                int ox = int(pen + g.xoffset * scale) + px, oy = 4 + int(g.yoffset * scale) + py;
                // Offsets may be negative, so a glyph's box can reach past the picture: with the
                // pen at 4, an xoffset of -8 at scale 1.5 starts at -8.
                if (ox < 0 || oy < 0 || ox >= out.width || oy >= out.height) continue;
                uint8_t* p = out.At(ox, oy);
                // Blends over what is already there, so the empty border of one glyph doesn't wipe
                // out its neighbour where their boxes overlap. Alpha stays 255.
                for (int k = 0; k < 3; ++k)
                    p[k] = uint8_t(float(p[k]) * (1 - ink) + 235.0f * ink);
            }
        }
        pen += g.xadvance * scale;
    }
    return out;
}

TEST(GlyphSet, BakesAFieldThatDrawsReadableText) {
    TempFolder source, out;
    source.Write("fonts/Test.json", "{ \"face\": \"Roboto-Bold.ttf\", \"size\": 32, \"spread\": 6 }");
    auto passes = bake::AllPasses();
    auto result = bake::Bake({source.Path(), out.Path(), false, 1}, passes);
    ASSERT_TRUE(result.Ok()) << result.errors[0];

    std::istringstream config(out.Read("fonts/Test/Config.txt"));
    std::vector<std::string> tags;
    std::map<char32_t, ReadGlyph> glyphs;
    int base = 0, pages = 0;
    for (std::string line; std::getline(config, line);) {
        std::string tag = line.substr(0, line.find(' '));
        auto pairs = Pairs(line);
        // A run of equal tags is kept as one entry, so the comparison below tests the order of the
        // sections whatever the number of pages and glyphs.
        if (tags.empty() || tags.back() != tag) tags.push_back(tag);
        if (tag == "common") {
            base = std::stoi(pairs["base"]);
            pages = std::stoi(pairs["pages"]);
        } else if (tag == "char") {
            ASSERT_TRUE(line.starts_with("char id="));
            auto& g = glyphs[char32_t(std::stoul(pairs["id"]))];
            g = {std::stoi(pairs["x"]),       std::stoi(pairs["y"]),       std::stoi(pairs["width"]),
                 std::stoi(pairs["height"]),  std::stoi(pairs["page"]),    std::stof(pairs["xoffset"]),
                 std::stof(pairs["yoffset"]), std::stof(pairs["xadvance"])};
        }
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"info", "common", "page", "chars", "char"}));
    EXPECT_GT(base, 25);
    for (char32_t c : std::u32string_view(U" AzéœŒ«»€ЁжЯ…—\u2588"))
        EXPECT_TRUE(glyphs.count(c)) << unsigned(c);
    // A space has nothing to draw but still needs a record, because its advance moves the pen.
    EXPECT_EQ(glyphs[U' '].width, 0);

    std::vector<bake::Image> images;
    // Pages are loaded in id order, so a glyph's page value is also its index in images.
    for (int p = 0; p < pages; ++p) {
        std::string bytes = out.Read("fonts/Test/page_" + std::to_string(p) + ".png");
        images.push_back(bake::DecodePng({bytes.begin(), bytes.end()}, "page"));
        EXPECT_EQ(images.back().width, 512);
        // One grey channel, the field itself: colour type 0 in the header.
        EXPECT_EQ(uint8_t(bytes.at(25)), 0);
    }
    // The full block character is the title mark: a diamond on the capitals, solid at its
    // centre, empty in the corners of its inked box, no taller than an H and narrower than
    // a digit, so no white bar leads a title.
    const ReadGlyph& mark = glyphs[U'\u2588'];
    const bake::Image& markPage = images[size_t(mark.page)];
    auto field = [&](int x, int y) { return int(markPage.At(mark.x + x, mark.y + y)[0]); };
    // The box includes a border around the ink. The inset is 7 on each side: the last column is
    // width - 1, and 7 before it is width - 8.
    const int inkLeft = 7, inkTop = 7, inkRight = mark.width - 8, inkBottom = mark.height - 8;
    // The edge lies near 128 of 255, so 180 is well inside the shape and the corners below 128 are
    // outside it.
    EXPECT_GT(field(mark.width / 2, mark.height / 2), 180);
    EXPECT_LT(field(0, 0), 20);
    for (auto [x, y] :
         {std::pair{inkLeft, inkTop}, {inkRight, inkTop}, {inkLeft, inkBottom}, {inkRight, inkBottom}})
        EXPECT_LT(field(x, y), 128) << "corner " << x << "," << y;
    const ReadGlyph& capital = glyphs[U'H'];
    EXPECT_LT(mark.height, capital.height);
    // Y grows downwards, so the mark must start below the top of the H and end above its bottom.
    EXPECT_GT(mark.yoffset, capital.yoffset);
    EXPECT_LT(mark.yoffset + float(mark.height), capital.yoffset + float(capital.height));
    EXPECT_LT(mark.xadvance, glyphs[U'0'].xadvance);

    bake::Image line = DrawLine(U"\u2588 Tarvok: Ёлка, façade — 42 €", glyphs, images, base, 1.5f);
    int inked = 0;
    // Red goes from 16 in the background to 235 in full ink, so a pixel counts once it is a little
    // over half inked. The bounds below reject both an almost empty picture and a mostly filled
    // one.
    for (size_t i = 0; i < line.pixels.size(); i += 4)
        inked += line.pixels[i] > 128;
    double share = double(inked) / double(line.width * line.height);
    EXPECT_GT(share, 0.05);
    EXPECT_LT(share, 0.5);
    std::vector<uint8_t> png = bake::EncodePng(line);
    // The picture is left in the temporary folder to be looked at; no check reads it.
    std::ofstream(std::filesystem::temp_directory_path() / "tarvok-glyph-line.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// The game reads a page to one byte a texel, rows from the bottom: the grey of the
// one-channel pages the baker writes, or the alpha of a colour picture.
TEST(GlyphSet, TheGameReadsAPageAsItsFieldFromGreyOrColour) {
    bake::Image page(3, 2);
    const uint8_t field[] = {10, 20, 30, 40, 50, 60};
    for (int i = 0; i < 6; ++i) {
        // Red and green hold values that aren't in the field, so a reader that took its bytes from
        // either of them would fail.
        page.pixels[size_t(i) * 4] = 255;
        page.pixels[size_t(i) * 4 + 1] = 90;
        page.pixels[size_t(i) * 4 + 3] = field[i];
    }
    // The top row of the picture comes last.
    const std::vector<uint8_t> expected{40, 50, 60, 10, 20, 30};
    for (const std::vector<uint8_t>& png : {bake::EncodeAlphaPng(page), bake::EncodePng(page)}) {
        int width = 0, height = 0;
        std::vector<uint8_t> alpha;
        std::string error;
        ASSERT_TRUE(engine::DecodePngAlpha(std::as_bytes(std::span(png)), width, height, alpha, error))
            << error;
        EXPECT_EQ(width, 3);
        EXPECT_EQ(height, 2);
        EXPECT_EQ(alpha, expected);
    }
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
    std::string error;
    const std::vector<uint8_t> junk{1, 2, 3};
    EXPECT_FALSE(engine::DecodePngAlpha(std::as_bytes(std::span(junk)), width, height, alpha, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
