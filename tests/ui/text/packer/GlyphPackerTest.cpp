/*
 * Checks how glyph rectangles are placed in a shared atlas texture, how their pixels are copied
 * from source pages, and what happens when the texture is full or a page cannot be read. Placement
 * and uv values are set as soon as a glyph is packed, while its pixels reach the texture when
 * Frame() runs the queued updates, so the tests read coordinates straight away and texels after a
 * frame. Glyphs come either from font sets written to disk, which bring in page loading, or from
 * bare sized glyphs on an in-memory page, which leave only placement.
 */
#include "ui/text/TextFixture.h"

#include "engine/render/Texture.h"
#include "support/LogGuard.h"
#include "ui/text/packer/GlyphsCanvas.h"
#include "ui/text/packer/Node.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace Nimbra::UI;

namespace {

// The fixture owns its glyphs through unique_ptr, so references from Sized() stay valid when the
// vector grows. Tests hold several at once, and the packer places earlier glyphs again when the
// texture grows.
class GlyphPackerTest : public text_test::TextTest {
protected:
    // A glyph of a given size on a page that exists, for placement alone.
    Glyph& Sized(int w, int h) {
        // The constructor argument starts at 1000 and rises with the vector's size, so no two
        // sized glyphs of one test share it.
        glyphs.push_back(std::make_unique<Glyph>(static_cast<int>(glyphs.size()) + 1000));
        Glyph& g = *glyphs.back();
        g.sourceWidth = w;
        g.sourceHeight = h;
        g.SetPage(&page);
        return g;
    }
    GlyphsPage page{0, nullptr};
    std::vector<std::unique_ptr<Glyph>> glyphs;

    void SetUp() override {
        TextTest::SetUp();
        // A page big enough for every rectangle these tests copy.
        page.SetPixels(600, 600, std::vector<uint8_t>(600 * 600, 7));
    }
    // Reads one byte a texel, with row 0 at the bottom. The width is asked from the texture on
    // each call, so the index stays right after growth: (3, 2) is byte 1027 at width 512 and byte
    // 2051 at width 1024.
    uint8_t Texel(int x, int rowFromBottom) {
        auto& t = *GlyphPacker::texture();
        return t.Pixels()[static_cast<size_t>(rowFromBottom) * t.Width() + x];
    }
};

TEST_F(GlyphPackerTest, PlacesGlyphsWithGapsAndCopiesTheirRows) {
    WriteSet("set", 40, {{65, 5, 2, 31, 2, 0, 0, 20}, {66, 0, 0, 30, 40, 0, 0, 20}});
    Boot();
    auto font = Font::CreateDistanceFeildFont({"set"});
    Glyph& big = *font->GetBestGlyph('B');
    big.PackToAtlas();
    EXPECT_TRUE(big.packetToAtlas());
    EXPECT_EQ(big.uvPosition, core::Vec2(0.0f));
    // Uvs are fractions of the 512-pixel starting atlas. Division by a power of two is exact here,
    // which the equality checks rely on.
    EXPECT_EQ(big.uvSize, core::Vec2(30.0f / 512, 40.0f / 512));
    // Wider than the strip left below the first glyph, so it takes the room to its right.
    Glyph& small = *font->GetBestGlyph('A');
    small.PackToAtlas();
    // The first glyph's 30 columns plus a gap of 2 put this one at x = 32.
    EXPECT_EQ(small.uvPosition, core::Vec2(32.0f / 512, 0.0f));
    Frame();
    // The glyph's top page row lands on canvas row posY: rows come in turned over.
    for (int i = 0; i < 2; ++i)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Texel(32 + x, i), PageAlpha(5 + x, 2 + i)) << x << "," << i;
    EXPECT_EQ(Texel(31, 0), 0) << "gap stays clear";
}

TEST_F(GlyphPackerTest, ExactFitAndSplitDirections) {
    Node node(0, 0, 30, 40);
    Glyph& exact = Sized(30, 40);
    // An exact fit hands back the node that was asked, not one of its children.
    EXPECT_EQ(node.Insert(exact), &node);
    EXPECT_EQ(node.Insert(Sized(1, 1)), nullptr) << "nothing is left";

    Node wide(0, 0, 100, 20);
    // The glyph leaves 90 pixels to its right and 10 below. The larger leftover becomes childB at
    // full height, from x = 10 + 2 = 12, and childA is the strip below, only as wide as the glyph.
    wide.Insert(Sized(10, 10));
    EXPECT_EQ(wide.childA->posY, 12);
    EXPECT_EQ(wide.childA->width, 10);
    EXPECT_EQ(wide.childB->posX, 12);
    EXPECT_EQ(wide.childB->height, 20);
    Node tall(0, 0, 20, 100);
    // Here 90 pixels are left below and 10 to the right, so the roles turn: childB is the
    // full-width lower part and childA the strip at the right, only as high as the glyph.
    tall.Insert(Sized(10, 10));
    EXPECT_EQ(tall.childA->posX, 12);
    EXPECT_EQ(tall.childA->height, 10);
    EXPECT_EQ(tall.childB->posY, 12);
    EXPECT_EQ(tall.childB->width, 20);
}

TEST_F(GlyphPackerTest, GlyphsOfOneFrameUploadOnceAfterTheUpdates) {
    GlyphPacker::Insert(Sized(10, 10));
    GlyphPacker::Insert(Sized(10, 10));
    EXPECT_TRUE(GlyphPacker::textureWaitForUpdate());
    // Both inserts share one queued callback, and the count of 0 after the frame shows that it
    // does not stay registered.
    EXPECT_EQ(Nimbra::FApplication::AfterUpdate().Count(), 1u);
    // Before the frame the texture may have no pixel buffer or a cleared one; both mean that
    // nothing was uploaded.
    EXPECT_TRUE(GlyphPacker::texture()->Pixels().empty() || GlyphPacker::texture()->Pixels()[0] == 0);
    Frame();
    EXPECT_FALSE(GlyphPacker::textureWaitForUpdate());
    // SetUp fills the page with 7, so this value can only come from a copied glyph.
    EXPECT_EQ(Texel(0, 0), 7);
    EXPECT_EQ(Nimbra::FApplication::AfterUpdate().Count(), 0u);
}

TEST_F(GlyphPackerTest, OverflowGrowsInPlaceReplacingGlyphsInPreOrder) {
    auto texture = GlyphPacker::texture();
    int resized = 0;
    // The signal has to carry the same texture object, and it fires during the frame, not inside
    // Insert. That is why resized is still 0 right after the growth.
    GlyphPacker::onTextureResized().Connect([&](engine::Texture& t) {
        ++resized;
        EXPECT_EQ(&t, texture.Get());
    });
    // Three 250-pixel squares fit in 512 x 512; a 300-pixel one does not.
    Glyph& a = Sized(250, 250);
    Glyph& b = Sized(250, 250);
    Glyph& c = Sized(250, 250);
    for (Glyph* g : {&a, &b, &c})
        GlyphPacker::Insert(*g);
    Frame();
    EXPECT_EQ(GlyphPacker::packerTextureVersion(), 1);
    Glyph& d = Sized(300, 300);
    {
        testing_support::ExpectLog warn(core::LogLevel::Warning, "cant contain 300x300 Needgrow texture");
        GlyphPacker::Insert(d);
    }
    // The first growth doubles the width and the next one the height: 512 x 512, then 1024 x 512,
    // then 1024 x 1024.
    EXPECT_EQ(texture->Width(), 1024);
    EXPECT_EQ(texture->Height(), 512);
    EXPECT_EQ(GlyphPacker::texture(), texture) << "labels keep the handle";
    // The version rises with the growth itself, before the frame has uploaded anything.
    EXPECT_EQ(GlyphPacker::packerTextureVersion(), 2);
    // The old glyphs are placed again before the new one. On the wider canvas a leaves 774 pixels
    // to its right and 262 below, so b takes the strip below at y = 252 and c the right part at x
    // = 252. The strips below are 250 wide, too narrow for d, which lands at x = 252 + 252 = 504.
    EXPECT_EQ(a.uvPosition, core::Vec2(0.0f));
    EXPECT_EQ(b.uvPosition, core::Vec2(0.0f, 252.0f / 512));
    EXPECT_EQ(c.uvPosition, core::Vec2(252.0f / 1024, 0.0f));
    EXPECT_EQ(d.uvPosition, core::Vec2(504.0f / 1024, 0.0f));
    // The pixel size is unchanged but the width has doubled, so the uv size of glyphs packed
    // earlier must be written again too.
    EXPECT_EQ(a.uvSize, core::Vec2(250.0f / 1024, 250.0f / 512));
    EXPECT_EQ(d.uvSize, core::Vec2(300.0f / 1024, 300.0f / 512));
    EXPECT_EQ(Nimbra::FApplication::AfterUpdate().Count(), 1u)
        << "one upload for the growth and the new glyph";
    EXPECT_EQ(resized, 0);
    Frame();
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(texture->Pixels().size(), 1024u * 512u);
    // A glyph queued before the growth in the same frame still announces the growth.
    Sized(1, 1);
    GlyphPacker::Insert(*glyphs.back());
    {
        testing_support::ExpectLog warn(core::LogLevel::Warning, "Needgrow texture");
        GlyphPacker::Insert(Sized(600, 300));
    }
    Frame();
    EXPECT_EQ(resized, 2);
    EXPECT_EQ(texture->Height(), 1024);
}

TEST_F(GlyphPackerTest, GlyphOfAFailedPageTakesNoRoomAndFailsEveryTime) {
    WriteSet("nopage", 40, {{65, 0, 0, 10, 10, 0, 0, 20}}, 1, false);
    Boot();
    auto font = Font::CreateDistanceFeildFont({"nopage"});
    Glyph& broken = *font->GetBestGlyph('A');
    // Repeated tries must each throw the same message; a failed glyph is never taken for a packed
    // one.
    for (int i = 0; i < 3; ++i) {
        try {
            broken.PackToAtlas();
            ADD_FAILURE();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Characterlist 'fonts/nopage/page_0' texture not found");
        }
    }
    EXPECT_FALSE(broken.packetToAtlas());
    Glyph& next = Sized(10, 10);
    Glyph& outside = Sized(10, 10);
    // 595 + 10 = 605 runs past the 600-pixel page, so this glyph fails although its page is
    // usable.
    outside.sourcePositionX = 595;
    EXPECT_THROW(GlyphPacker::Insert(outside), std::runtime_error);
    GlyphPacker::Insert(next);
    EXPECT_EQ(next.uvPosition, core::Vec2(0.0f)) << "the failed glyphs reserved nothing";
}

TEST_F(GlyphPackerTest, PagesKeepTheirFileAndDecodeOnlyInFramesThatCopyFromThem) {
    WriteSet("set", 40,
             {{65, 5, 2, 3, 2, 0, 0, 20}, {66, 10, 20, 4, 3, 0, 0, 20}, {67, 30, 40, 5, 6, 0, 0, 20}});
    Boot();
    auto font = Font::CreateDistanceFeildFont({"set"});
    GlyphsPage& page = *font->GetBestGlyph('A')->page();
    // The counter belongs to the class and not to one page, so the test compares with its value at
    // the start.
    const int before = GlyphsPage::DecodeCount();
    font->GetBestGlyph('A')->PackToAtlas();
    font->GetBestGlyph('B')->PackToAtlas();
    EXPECT_EQ(GlyphsPage::DecodeCount() - before, 1) << "the glyphs of one frame share one decode";
    EXPECT_TRUE(page.decoded());
    Frame();
    EXPECT_FALSE(page.decoded()) << "the pixels go after the frame's updates";
    EXPECT_EQ(page.width(), kPagePixels);
    // Gone from the disk: a later glyph decodes the bytes read the first time.
    std::filesystem::remove(folder / "fonts/set/page_0.png");
    Glyph& c = *font->GetBestGlyph('C');
    c.PackToAtlas();
    EXPECT_EQ(GlyphsPage::DecodeCount() - before, 2);
    Frame();
    Frame();
    EXPECT_FALSE(page.decoded());
    EXPECT_EQ(GlyphsPage::DecodeCount() - before, 2) << "frames that copy nothing decode nothing";
    // Turns the uv back into pixels. The atlas has not grown, so both sides are still 512 and the
    // truncating casts lose nothing.
    const int cx = static_cast<int>(c.uvPosition.x * 512), cy = static_cast<int>(c.uvPosition.y * 512);
    for (int i = 0; i < 6; ++i)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(Texel(cx + x, cy + i), PageAlpha(30 + x, 40 + i)) << x << "," << i;
}

TEST_F(GlyphPackerTest, GrowthRedrawsGlyphsWhosePagesWereLetGo) {
    WriteSet("set", 40, {{65, 5, 2, 3, 4, 0, 0, 20}});
    Boot();
    auto font = Font::CreateDistanceFeildFont({"set"});
    Glyph& a = *font->GetBestGlyph('A');
    a.PackToAtlas();
    Frame();
    ASSERT_FALSE(a.page()->decoded());
    // Beside the 3 x 4 glyph, three 250-pixel squares still fit in 512 x 512. Only the 300-pixel
    // one forces the growth, at a time when the pixels of a's page are already released.
    for (int i = 0; i < 3; ++i)
        GlyphPacker::Insert(Sized(250, 250));
    {
        testing_support::ExpectLog warn(core::LogLevel::Warning, "Needgrow texture");
        GlyphPacker::Insert(Sized(300, 300));
    }
    Frame();
    ASSERT_EQ(GlyphPacker::texture()->Width(), 1024);
    ASSERT_EQ(a.uvPosition, core::Vec2(0.0f));
    // The grown canvas starts cleared, so these rows were copied again from the page.
    for (int i = 0; i < 4; ++i)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Texel(x, i), PageAlpha(5 + x, 2 + i)) << x << "," << i;
    EXPECT_FALSE(a.page()->decoded());
}

TEST_F(GlyphPackerTest, AnUnreadablePageFailsAlikeEveryTimeAndIsReadOnce) {
    WriteSet("bad", 40, {{65, 0, 0, 10, 10, 0, 0, 20}}, 1, false);
    WriteFile("fonts/bad/page_0.png", "not a picture");
    Boot();
    auto font = Font::CreateDistanceFeildFont({"bad"});
    Glyph& broken = *font->GetBestGlyph('A');
    const std::string prefix =
        "Characterlist 'fonts/bad/page_0' texture read failed. Check read/write flag.\nMessage: ";
    std::string first;
    // The tries run in separate frames and the file is replaced after the first, so an unchanged
    // message shows that the first outcome was kept.
    for (int i = 0; i < 3; ++i) {
        try {
            broken.PackToAtlas();
            ADD_FAILURE();
        } catch (const std::runtime_error& e) {
            if (i == 0) first = e.what();
            EXPECT_EQ(e.what(), first);
        }
        // A good page put in its place afterwards is never read.
        if (i == 0) WriteSet("bad", 40, {{65, 0, 0, 10, 10, 0, 0, 20}});
        Frame();
    }
    // With position 0, rfind can match only at the very start, so this tests the prefix and leaves
    // the decoder's own wording open.
    EXPECT_EQ(first.rfind(prefix, 0), 0u) << first;
    EXPECT_GT(first.size(), prefix.size()) << "the decoder's reason follows";
    EXPECT_FALSE(broken.packetToAtlas());
    EXPECT_FALSE(broken.page()->usable());
}

} // namespace
