/*
 * Drives an avatar atlas with a hand-moved clock and checks which slice each address gets.
 * SetAvatar hands its target the atlas texture and a rectangle, and the same address asked for
 * again gets the same slice. The clock advances between requests, so the order of use is known
 * once the atlas is full.
 */
#include "framework/bundles/AvatarAtlas.h"
#include "engine/TimeClock.h"
#include "framework/common/Clocks.h"

#include <array>
#include <gtest/gtest.h>

namespace {
using namespace Nimbra::Bundles;

struct Shown : IAvatarTarget {
    core::Ref<engine::Texture> texture;
    AtlasRect rect;
    void ShowTexture(const core::Ref<engine::Texture>& t, const AtlasRect& r) override {
        texture = t;
        rect = r;
    }
};

class AvatarAtlasTest : public testing::Test {
protected:
    void SetUp() override { Nimbra::Common::Clocks::Use(&clock); }
    // The clock is a member of the fixture, so the global pointer to it is cleared before it is
    // destroyed.
    void TearDown() override { Nimbra::Common::Clocks::Use(nullptr); }
    engine::ManualClock clock;
};

TEST_F(AvatarAtlasTest, AddressesKeepTheirSliceAndTheOldestIsReusedWhenFull) {
    auto placeholder = core::Make<engine::Texture>(100, 100);
    placeholder->SetReadable(true);
    placeholder->SetPixel(0, 0, {10, 20, 30, 255});
    AvatarAtlas atlas(100, placeholder);
    ASSERT_EQ(atlas.arrayWidth(), 10);
    EXPECT_EQ(atlas.Texture()->Name(), "AvatarAtlas_100x100");

    Shown a;
    clock.Advance(1);
    atlas.SetAvatar("a", a);
    EXPECT_EQ(a.texture, atlas.Texture());
    EXPECT_EQ((std::array{a.rect.left, a.rect.top, a.rect.right, a.rect.bottom}),
              (std::array{0, 924, 100, 1024}));
    EXPECT_EQ(atlas.Texture()->GetPixel(0, 0).r, 10) << "the placeholder shows until the picture arrives";
    Shown b;
    atlas.SetAvatar("b", b);
    // Slices are 100 high but 101 apart: the first has its top at 924, the second at 823.
    EXPECT_EQ(b.rect.top, 1024 - 100 - 101) << "the next slice down the first column";
    Shown again;
    clock.Advance(1);
    atlas.SetAvatar("a", again);
    EXPECT_EQ(again.rect.top, a.rect.top);

    // Fill the rest; then the slice used longest ago ("b") goes to the newcomer.
    atlas.Lock(9, 9, true);
    // "a", "b" and these 97 addresses take 99 slices, and the locked one makes 100. "b" was last
    // used a second before "a".
    for (int i = 2; i < 99; ++i) {
        clock.Advance(1);
        Shown s;
        atlas.SetAvatar("u" + std::to_string(i), s);
    }
    clock.Advance(1);
    Shown late;
    atlas.SetAvatar("late", late);
    EXPECT_EQ(late.rect.top, b.rect.top);
    EXPECT_EQ(atlas.At(0, 1).url, "late");
    EXPECT_EQ(atlas.At(9, 9).url, "") << "locked slices are never taken";

    Shown none;
    atlas.SetAvatar("", none);
    EXPECT_EQ(none.texture, placeholder);
    EXPECT_THROW(AvatarAtlas(64, placeholder), std::invalid_argument);
}

} // namespace
