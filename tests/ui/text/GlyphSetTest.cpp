/*
 * Follows glyph sets from config text to lookup through a font. The text is parsed into a
 * CharacterList, lists are cached by name, and a font searches its lists in order for a character.
 * Tests that use files write them first and then call Boot, which rebuilds the resources and
 * starts the caches anew. Lookups that fail show up as exceptions or as events in the metrics
 * queue.
 */
#include "ui/text/TextFixture.h"

#include "framework/statistic/MetricsController.h"
#include "framework/statistic/MetricsEvents.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

using namespace Nimbra::UI;

namespace {

class GlyphSetTest : public text_test::TextTest {};

TEST_F(GlyphSetTest, ReadsMetricsInBaseUnitsAndIgnoresWhatLayoutDoesNotUse) {
    auto list = core::Make<CharacterList>("probe");
    // Mixes both line endings, repeated blanks, an indented line and keys that layout has no use
    // for; none of them may disturb the values read.
    list->ParceText(
        "info face=\"x\" size=48 bold=0\r\n"
        "common lineHeight=99 base=40 scaleW=512 pages=2 packed=0\r\n"
        "page id=0 file=\"page_0.png\"\n"
        "  indented lines have no tag\n"
        "chars count=2\n"
        "char id=65   x=3 y=4 width=20 height=30 xoffset=-2 yoffset=4 xadvance=22 page=1 chnl=15\r\n"
        "char id=66 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=10.5 page=0\n"
        "kernings count=1\nkerning first=65 second=66 amount=-3\n",
        "probe");
    EXPECT_EQ(list->commonParams.baseSize, 48);
    EXPECT_EQ(list->commonParams.baseLine, 40);
    ASSERT_EQ(list->PageCount(), 2u);
    Glyph* a = nullptr;
    ASSERT_TRUE(list->TryGetGlyph('A', a));
    // Metrics are divided by the base of 40, not by the size of 48: 20 / 40 = 0.5, 30 / 40 = 0.75,
    // and the advance 22 / 40 = 0.55.
    EXPECT_FLOAT_EQ(a->planeSize.x, 0.5f);
    EXPECT_FLOAT_EQ(a->planeSize.y, 0.75f);
    EXPECT_FLOAT_EQ(a->addX, 0.55f);
    EXPECT_FLOAT_EQ(a->planeOffset.x, -0.05f);
    EXPECT_FLOAT_EQ(a->planeOffset.y, 0.1f);
    // The place on the page stays in whole pixels, since it addresses the image and not the
    // layout.
    EXPECT_EQ(a->sourcePositionX, 3);
    EXPECT_EQ(a->sourcePositionY, 4);
    EXPECT_EQ(a->page(), &list->Page(1));
    EXPECT_FLOAT_EQ(list->FindGlyph('B')->addX, 10.5f / 40.0f);
    EXPECT_EQ(list->GlyphCount(), 2u);
}

TEST_F(GlyphSetTest, MalformedSetsFailNamingTheLineAndAreNotKept) {
    const std::string head = "info size=40\ncommon base=40 pages=1\nchars count=2\n";
    const struct {
        std::string text, message;
    } cases[] = {
        {"info size=40\nchar id=65 x=0\n", ":2: a char line before"},
        {"info size=40\ncommon base=40 pages=1\nchar id=65 x=0\n", ":3: a char line before"},
        {head + "char id=65 x=0 page=0\nchar id=65 x=1 page=0\n", ":5: character 65 is defined twice"},
        {head + "char id=65 x=1.5 page=0\n", ":4: 'x' is not a whole number: '1.5'"},
        {head + "char id=65 xadvance=abc page=0\n", ":4: 'xadvance' is not a number"},
        {head + "char id=65 page=1\n", ":4: page 1 is outside the 1 pages"},
        {head + "char x=0 id=65\n", ":4: a char line must begin with its id"},
        {"info size=40\ncommon base=0 pages=1\n", ":2: the base must be above 0"},
    };
    for (const auto& c : cases) {
        WriteFile("fonts/bad/Config.txt", c.text);
        Boot();
        // The second attempt must throw as well; a half-read set left in the cache would be
        // returned instead.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                CharacterList::Get("bad");
                ADD_FAILURE() << "accepted: " << c.text;
            } catch (const std::runtime_error& e) {
                // The reported name has no file extension, and each expected message starts with
                // the colon before its line number.
                EXPECT_NE(std::string(e.what()).find("fonts/bad/Config" + c.message), std::string::npos)
                    << e.what();
            }
        }
        EXPECT_EQ(CharacterList::CachedCount(), 0u);
    }
    try {
        CharacterList::Get("absent");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Character list 'absent' not found");
    }
}

TEST_F(GlyphSetTest, RegistryFindsFontsByNameWithTheDefaultAsFallback) {
    // With base 40, an advance of 20 reads back as 0.5 and 30 as 0.75, which tells the two sets
    // apart.
    WriteSet("one", 40, {{65, 0, 0, 4, 4, 0, 0, 20}});
    WriteSet("two", 40, {{65, 0, 0, 4, 4, 0, 0, 30}, {66, 0, 0, 4, 4, 0, 0, 30}});
    Boot();
    // No default is set yet, so neither an empty nor an unknown name has anything to fall back on.
    for (const char* name : {"", "nothing"}) {
        try {
            Font::Get(name);
            ADD_FAILURE();
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "no default font");
        }
    }
    auto both = Font::CreateDistanceFeildFont({"one", "two"});
    EXPECT_EQ(both->name(), "one");
    EXPECT_FLOAT_EQ(both->GetBestGlyph('A')->addX, 0.5f) << "the first set that has it wins";
    EXPECT_FLOAT_EQ(both->GetBestGlyph('B')->addX, 0.75f);
    EXPECT_EQ(CharacterList::CachedCount(), 2u);
    auto two = Font::CreateDistanceFeildFont({"two"});
    EXPECT_EQ(two->characterLists()[0], both->characterLists()[1]) << "sets are shared";

    Font::AddFont("both", both);
    Font::SetDefault(two);
    // A taken name is refused and the first font stays registered under it, as the next line
    // confirms.
    EXPECT_THROW(Font::AddFont("both", two), std::invalid_argument);
    EXPECT_EQ(Font::Get("both"), both);
    EXPECT_EQ(Font::Get("nothing"), two);
    EXPECT_EQ(Font::Get(""), two);
    EXPECT_EQ(Font::Get(), two);
    Font::UnloadAllFonts();
    // B comes from the set both fonts share, so the glyph is the same one whether the name or the
    // default answers.
    EXPECT_EQ(Font::Get("both")->GetBestGlyph('B'), both->GetBestGlyph('B'));
    EXPECT_THROW(Font::CreateDistanceFeildFont(std::span<const std::string>()), std::invalid_argument);
}

TEST_F(GlyphSetTest, MissingCharacterIsReportedOncePerFont) {
    WriteSet("one", 40, {{65, 0, 0, 4, 4, 0, 0, 20}});
    Boot();
    auto first = Font::CreateDistanceFeildFont({"one"});
    auto second = Font::CreateDistanceFeildFont({"one"});
    const size_t before = Nimbra::Statistic::MetricsController::Queued().size();
    // Six failed lookups give two events: each font remembers what it has reported, even though
    // both draw on the same cached set.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first->GetBestGlyph(U'Ж'), nullptr);
        EXPECT_EQ(second->GetBestGlyph(U'Ж'), nullptr);
    }
    const auto& queued = Nimbra::Statistic::MetricsController::Queued();
    ASSERT_EQ(queued.size(), before + 2);
    auto* event = dynamic_cast<const Nimbra::Statistic::CustomEvent*>(queued.back().get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Name, "issue");
    EXPECT_EQ(event->SingleParam.name, "charNotFound");
    ASSERT_EQ(event->SingleParam.children.size(), 1u);
    EXPECT_EQ(event->SingleParam.children[0].name, "one");
    // The code point of Ж, sent as a number under the font's name.
    EXPECT_EQ(event->SingleParam.children[0].integer, 0x416);
}

} // namespace
