/*
 * Checks a list walk that tolerates growth under the loop, and a helper that appends default
 * values.
 */
#include "framework/common/ZeroAllocEnumerator.h"

#include <gtest/gtest.h>

using namespace Nimbra::Common;

namespace {

TEST(ZeroAllocEnumerator, WalksGrowingListsAndStaysDoneOnEmpty) {
    std::vector<int> empty;
    auto e = FreeAllocEnumerator(empty);
    EXPECT_FALSE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    EXPECT_EQ(e.Current(), 0);

    std::vector<int> list{1, 2};
    std::vector<int> seen;
    for (int v : FreeAllocEnumerator(list)) {
        seen.push_back(v);
        // The push may move the vector's storage, so the walk cannot rest on vector iterators.
        if (v == 1) list.push_back(3);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    AppendDefaultRow(list, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 0, 0, 0}));
    // A negative count adds nothing.
    AppendDefaultRow(list, -1);
    EXPECT_EQ(list.size(), 6u);
}

} // namespace
