/*
 * Checks the in-memory JSON value, whose copies are handles to a shared node, not separate trees.
 * A change made through one handle therefore shows through the others, and Clone is the way to get
 * an independent tree. Reads are forgiving and return a fallback on the wrong kind, whereas
 * changes to the wrong kind and positions out of range throw. A null sits between: it reads as
 * empty and becomes a container on its first Push or Set.
 */
#include "core/json/Json.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

namespace {

using core::Json;

TEST(Json, ChildHandlesStayLiveWhileTheParentChanges) {
    Json root = Json::NewObject();
    // Set returns a handle to the value now stored in root, so later pushes through it land inside
    // root.
    Json list = root.Set("list", Json::NewArray());
    Json inner = root.Set("inner", Json::NewObject());
    // Enough members to move the parent's storage and switch it to its hash index.
    for (int i = 0; i < 100; ++i)
        root.Set("k" + std::to_string(i), i);
    list.Push(1);
    inner.Set("x", 2.5);
    EXPECT_EQ(root.Get("list").Size(), 1u);
    EXPECT_EQ(root.Get("inner").Get("x").AsDouble(), 2.5);
    // Equal contents would not be enough here; both handles must refer to one node.
    EXPECT_TRUE(root.Get("list").SameNode(list));

    // A handle outlives the parent's copy of it and the parent itself.
    root.Erase("inner");
    root = Json();
    inner.Set("y", "still here");
    EXPECT_EQ(inner.Get("y").AsString(), "still here");

    // Clone cuts the link.
    Json copy = list.Clone();
    copy.Push(2);
    EXPECT_EQ(list.Size(), 1u);
    EXPECT_FALSE(copy.SameNode(list));
}

TEST(Json, ObjectsKeepOrderAndReplaceInPlace) {
    for (int count : {3, 40}) { // both the scan and the hash index
        Json object = Json::NewObject();
        for (int i = 0; i < count; ++i)
            object.Set("m" + std::to_string(i), i);
        object.Set("m1", "replaced");
        ASSERT_EQ(object.Size(), static_cast<size_t>(count));
        EXPECT_EQ(object.Members()[1].key, "m1");
        EXPECT_EQ(object.Members()[1].value.AsString(), "replaced");
        EXPECT_TRUE(object.Erase("m0"));
        EXPECT_FALSE(object.Erase("m0"));
        EXPECT_EQ(object.Members()[0].key, "m1");
        // Erasing m0 moved the later members down by one, and lookup by key must still land on the
        // right one.
        EXPECT_EQ(object.Get("m2").AsInt(), 2) << count;
        EXPECT_EQ(object.Find("m0"), nullptr);
        object.Set("new", true);
        EXPECT_EQ(object.Members().back().key, "new");
        EXPECT_TRUE(object.Get("new").AsBool());
    }
}

TEST(Json, TypedReadsFallBackOnTheWrongKind) {
    Json big(uint64_t{18446744073709551615u});
    // This is 2^32 + 1. Cut to 32 bits it would read as 1, so getting the fallback -1 further down
    // proves that the range is checked.
    Json wide(int64_t{4294967297});
    Json text("12");
    EXPECT_TRUE(big.IsUInt());
    EXPECT_TRUE(Json(uint32_t{7}).IsInt()) << "unsigned values that fit are Int, as the reader gives them";
    EXPECT_EQ(big.AsInt64(-5), -5);
    EXPECT_EQ(big.AsUInt64(), 18446744073709551615u);
    EXPECT_EQ(wide.AsInt(-1), -1) << "does not fit 32 bits";
    EXPECT_EQ(wide.AsInt64(), 4294967297);
    EXPECT_EQ(Json(-3).AsUInt64(9), 9u);
    EXPECT_EQ(Json(3).AsDouble(), 3.0);
    // A fraction is not rounded to fit, and below, the text "12" is not parsed as a number; both
    // give the fallback.
    EXPECT_EQ(Json(2.5).AsInt(4), 4);
    EXPECT_EQ(text.AsInt(4), 4);
    EXPECT_EQ(text.AsString(), "12");
    EXPECT_EQ(Json().AsString("none"), "none");
    EXPECT_EQ(Json("").AsString("none"), "") << "empty text is not null";
    EXPECT_NE(Json(""), Json());
    // The cast selects the text overload, where a null pointer becomes a JSON null and not an
    // empty string.
    EXPECT_TRUE(Json(static_cast<const char*>(nullptr)).IsNull());
    EXPECT_EQ(Json(1).AsBool(true), true);

    // A null reads as an empty container.
    Json null;
    EXPECT_EQ(null.Size(), 0u);
    EXPECT_TRUE(null.Members().empty());
    EXPECT_TRUE(null.Get("k").IsNull());
    // At throws where Get returned a null for a missing key.
    EXPECT_THROW(null.At(0), core::IndexOutOfRange);
}

TEST(Json, MutationTurnsNullIntoTheContainerAndRejectsOtherKinds) {
    Json a, o;
    a.Push(1);
    EXPECT_TRUE(a.IsArray());
    // The first Push succeeds and returns a handle to the new integer; the second is called on
    // that integer and throws. The array therefore keeps the extra item.
    EXPECT_THROW(a.Push(1).Push(2), std::logic_error) << "Push returns the item, here an integer";
    o.Set("k", 1);
    EXPECT_TRUE(o.IsObject());
    // Only a null turns into a container; a number is not overwritten.
    Json number(5);
    EXPECT_THROW(number.Push(1), std::logic_error);
    EXPECT_THROW(number.Set("k", 1), std::logic_error);
    EXPECT_THROW(a.Set("k", 1), std::logic_error);

    Json list = Json::NewArray();
    list.Push("a");
    list.Push("c");
    list.Insert(1, "b");
    EXPECT_EQ(list[1].AsString(), "b");
    // Removing "a" leaves "b" and "c", so index 2 below is exactly one past the end.
    list.EraseAt(0);
    EXPECT_EQ(list[0].AsString(), "b");
    EXPECT_THROW(list.At(2), core::IndexOutOfRange);
    EXPECT_THROW(list.EraseAt(5), core::IndexOutOfRange);
    list.Clear();
    EXPECT_TRUE(list.Empty());
}

TEST(Json, EqualityIsDeepAndIgnoresMemberOrder) {
    Json a = Json::NewObject(), b = Json::NewObject();
    a.Set("x", 1);
    a.Set("y", Json::NewArray()).Push(2.0);
    b.Set("y", Json::NewArray()).Push(2.0);
    b.Set("x", 1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, a.Clone());
    // Get hands out the stored node, so this push changes b itself.
    b.Get("y").Push(3);
    EXPECT_NE(a, b);
    // Int and Double are unequal even for the same amount, so a writer that dropped the ".0" would
    // break round trips.
    EXPECT_NE(Json(1), Json(1.0));
}

} // namespace
