/*
 * Checks that the random generator repeats its sequence from a given seed or saved state, and that
 * its ranges have the promised ends. Integer ranges leave out their second bound while float
 * ranges include both. The shared instance is global, so its test resets it through ResetStatics
 * before comparing.
 */
#include "core/math/Random.h"
#include "core/Statics.h"
#include "core/math/Vector.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>

namespace {

using core::Random;

TEST(Random, SameSeedSameSequenceOnEveryMachine) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        differs = differs || x != c.NextUInt();
    }
    EXPECT_TRUE(differs) << "neighbouring seeds diverge";
    // Pinned so that saved replays keep their meaning when the code changes.
    Random pinned(1);
    // Braced initialisers run from left to right, so the three draws are stored in sequence.
    const uint32_t expected[] = {pinned.NextUInt(), pinned.NextUInt(), pinned.NextUInt()};
    Random again(1);
    for (uint32_t value : expected)
        EXPECT_EQ(again.NextUInt(), value);
    // The loop only compares the generator with itself; this literal is what catches a changed
    // algorithm.
    EXPECT_EQ(expected[0], 3690984874u);
}

TEST(Random, StateSaveAndRestore) {
    Random random(7);
    random.NextUInt();
    // Saved after one draw, so restoring has to resume in the middle of the sequence, not merely
    // reseed. The draws that follow must be repeated in the same order, float first.
    core::RandomState saved = random.State();
    float first = random.Value01();
    int second = random.Range(0, 1000);
    random.SetState(saved);
    EXPECT_EQ(random.Value01(), first);
    EXPECT_EQ(random.Range(0, 1000), second);
    random.SetState(core::RandomState{});
    // One draw may rightly be zero, so two are combined.
    EXPECT_NE(random.NextUInt() | random.NextUInt(), 0u) << "an all-zero state is never kept";
}

TEST(Random, RangeEnds) {
    Random random(3);
    std::set<int> ints;
    for (int i = 0; i < 200000; ++i) {
        int n = random.Range(-2, 3);
        EXPECT_TRUE(n >= -2 && n < 3) << n;
        ints.insert(n);
        float f = random.Range(-1.5f, 2.5f);
        EXPECT_TRUE(f >= -1.5f && f <= 2.5f) << f;
    }
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2})) << "max excluded, every other value reached";
    // States whose next output has the low 23 bits all clear, then all set.
    random.SetState({{0, 1, 1, 0}});
    EXPECT_EQ(random.Range(-1.5f, 2.5f), -1.5f) << "floats include the lower end";
    random.SetState({{0, 1, 1, 0x7FFFF0}});
    EXPECT_EQ(random.Range(-1.5f, 2.5f), 2.5f) << "floats include the upper end";

    // Equal bounds give that value, and reversed ones still leave out the second bound, so {5, 1}
    // yields 2 to 5. INT_MIN to INT_MAX spans 2^32 - 1 values, which a signed int cannot hold.
    struct Case {
        int min, max;
    } cases[] = {{0, 0}, {5, 5}, {5, 1}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {-1, INT_MIN}};
    for (const Case& c : cases) {
        for (int i = 0; i < 50; ++i) {
            int n = random.Range(c.min, c.max);
            bool inside = c.min == c.max
                              ? n == c.min
                              : (c.min < c.max ? n >= c.min && n < c.max : n > c.max && n <= c.min);
            EXPECT_TRUE(inside) << c.min << " " << c.max << " " << n;
        }
    }
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SharedInstanceResets) {
    // A default-made generator gives the value that the shared one must return to after being
    // seeded and advanced.
    uint32_t fresh = Random().NextUInt();
    core::SharedRandom().Seed(99);
    core::SharedRandom().NextUInt();
    core::ResetStatics();
    EXPECT_EQ(core::SharedRandom().NextUInt(), fresh);
    Random geometric(5);
    for (int i = 0; i < 100; ++i) {
        // The small excess allows for rounding in points at the very edge.
        EXPECT_LE(core::Magnitude(geometric.InsideUnitSphere()), 1.0001f);
        EXPECT_NEAR(core::Magnitude(geometric.OnUnitSphere()), 1.0f, 1e-4f);
        EXPECT_LE(core::Magnitude(geometric.InsideUnitCircle()), 1.0001f);
    }
}

} // namespace
