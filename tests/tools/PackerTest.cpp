/*
 * Checks the packer's promises on placed rectangles: sides that are powers of two, a border of one
 * padding, and twice the padding between items. PackItems writes positions into the items it is
 * given and returns the texture size, or nothing when they don't fit.
 */
#include "baker/atlas/Packer.h"

#include <gtest/gtest.h>
#include <random>

namespace {

struct PackCase {
    const char* name;
    std::vector<std::pair<int, int>> sizes;
    int padding;
};

// Two boxes are apart when a single axis separates them by the gap. With gap 4, an item at x 2 and
// 10 wide allows a neighbour from x 16 on.
bool Apart(const bake::PackItem& a, const bake::PackItem& b, int gap) {
    return a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x || a.y + a.height + gap <= b.y ||
           b.y + b.height + gap <= a.y;
}

// The fixed seed makes a failing layout repeatable.
std::vector<std::pair<int, int>> Scatter(int count, int seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> side(1, 120);
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < count; ++i)
        sizes.emplace_back(side(random), side(random));
    return sizes;
}

TEST(Packer, KeepsItemsApartByTwicePaddingAndInsideTheBorder) {
    // The last case fills its texture to the edge: 2 + 124 + 2 = 128.
    const PackCase cases[] = {
        {"one", {{10, 10}}, 2},
        {"equal squares", std::vector<std::pair<int, int>>(16, {64, 64}), 2},
        {"thin and tall", {{1, 200}, {200, 1}, {3, 3}, {200, 1}, {1, 200}}, 3},
        {"no padding", {{32, 16}, {16, 32}, {48, 48}, {7, 9}}, 0},
        {"many random", Scatter(150, 7), 2},
        {"exactly a texture", {{124, 124}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bake::PackItem> items;
        for (auto [w, h] : c.sizes)
            items.push_back({w, h});
        auto size = bake::PackItems(items, c.padding, 4096);
        ASSERT_TRUE(size);
        // A power of two shares no bit with the number below it, as 128 & 127 is 0.
        EXPECT_EQ(size->width & (size->width - 1), 0);
        EXPECT_EQ(size->height & (size->height - 1), 0);
        for (size_t i = 0; i < items.size(); ++i) {
            // Items keep their order and aren't turned, so each can be matched to its requested
            // size by index.
            EXPECT_EQ(items[i].width, c.sizes[i].first);
            EXPECT_GE(items[i].x, c.padding);
            EXPECT_GE(items[i].y, c.padding);
            EXPECT_LE(items[i].x + items[i].width + c.padding, size->width);
            EXPECT_LE(items[i].y + items[i].height + c.padding, size->height);
            for (size_t j = i + 1; j < items.size(); ++j) {
                EXPECT_TRUE(Apart(items[i], items[j], 2 * c.padding)) << "items " << i << " and " << j;
            }
        }
    }
}

TEST(Packer, ChoosesTheSmallestTextureAndFailsWhenNothingFits) {
    // Two items in a row need 2 + 60 + 4 + 60 + 2 = 128, so four fill a square of 128 exactly and
    // a fifth has no room.
    std::vector<bake::PackItem> four(4, {60, 60});
    auto size = bake::PackItems(four, 2, 4096);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width * size->height, 128 * 128);

    std::vector<bake::PackItem> huge{{5000, 10}};
    EXPECT_FALSE(bake::PackItems(huge, 2, 4096));
    std::vector<bake::PackItem> crowd(5, {60, 60});
    EXPECT_FALSE(bake::PackItems(crowd, 2, 128));
}

} // namespace
