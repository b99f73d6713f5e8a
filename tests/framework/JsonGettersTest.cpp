/*
 * Pins down how the typed getters read JSON maps and lists: which values convert, which fall back
 * to the default and which throw. One parsed document feeds the conversion and vector tests, while
 * the test of live children builds its own tree, because the getters add to it.
 */
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JSON_Extension.h"
#include "framework/json/JsonFacade.h"
#include "framework/json/ListExtention.h"
#include "framework/json/NumberFormatError.h"

#include <gtest/gtest.h>

using namespace Nimbra::DataProcess;

namespace {

// "big" is 2^64 - 1, the largest unsigned 64-bit value, and "wrap" is 2^32 + 1.
core::Json Doc() {
    return Json::Parse(R"({"i":7,"d":7.0,"t":"12","x":"x","b":true,"big":18446744073709551615,
        "wrap":4294967297,"two":2,"comma":"1,5","v2":"1;2;3","v3bad":"1;a;3","empty":""})");
}

TEST(JsonGetters, MapConversions) {
    core::Json m = Doc();
    EXPECT_EQ(DictionaryExtension::GetInt(m, "i", -1), 7);
    EXPECT_EQ(DictionaryExtension::GetInt(m, "d", -1), -1) << "a number with a point is a double";
    EXPECT_EQ(DictionaryExtension::GetInt(m, "t", -1), 12);
    EXPECT_EQ(DictionaryExtension::GetInt(m, "x", -1), -1);
    EXPECT_EQ(DictionaryExtension::GetInt(m, "b", -1), -1);
    // 4294967297 is 2^32 + 1, so keeping the low 32 bits leaves 1; this integer is too large for
    // an int and is cut, where the default might be expected.
    EXPECT_EQ(DictionaryExtension::GetInt(m, "wrap", -1), 1) << "low 32 bits";
    EXPECT_EQ(DictionaryExtension::GetInt(m, "nope", -1), -1);
    EXPECT_FLOAT_EQ(DictionaryExtension::GetFloat(m, "two", -1), 2.0f);
    EXPECT_FLOAT_EQ(DictionaryExtension::GetFloat(m, "big", -1), -1) << "unsigned 64-bit gives the default";
    EXPECT_FLOAT_EQ(DictionaryExtension::GetFloat(m, "comma", -1), 15.0f) << "',' groups digits";
    // The same text gives GetInt its default above, but GetFloat throws, so a caller has to handle
    // both outcomes.
    EXPECT_THROW(DictionaryExtension::GetFloat(m, "x", -1), NumberFormatError);
    EXPECT_EQ(DictionaryExtension::GetUInt64(m, "big"), 18446744073709551615ull);
    EXPECT_EQ(DictionaryExtension::GetInt64(m, "big"), -1);
    EXPECT_EQ(DictionaryExtension::GetString(m, "b"), "True");
    EXPECT_EQ(DictionaryExtension::GetString(m, "d"), "7");
}

TEST(JsonGetters, LiveChildrenAndCapacities) {
    core::Json m = core::Json::NewObject();
    // A capacity of 0 or more creates the missing child and stores it in the parent; -1 returns
    // null and leaves the parent without the key.
    core::Json child = DictionaryExtension::GetJSON(m, "k", 4);
    child.Set("a", 1);
    EXPECT_EQ(DictionaryExtension::GetInt(DictionaryExtension::GetJSON(m, "k"), "a"), 1)
        << "the child is live";
    EXPECT_TRUE(DictionaryExtension::GetJSON(m, "none", -1).IsNull());
    EXPECT_FALSE(m.Has("none"));
    core::Json list = DictionaryExtension::GetArray(m, "l", 0);
    EXPECT_TRUE(list.IsArray());
    EXPECT_TRUE(DictionaryExtension::GetArray(m, "l2", -1).IsNull());
    list.Push(core::Json::NewObject());
    list.Push(5);
    list.Push(nullptr);
    list.Push(core::Json::NewObject());
    int maps = 0;
    ListExtention::IterateJSON(DictionaryExtension::GetArray(m, "l"), [&](const core::Json&) { ++maps; });
    EXPECT_EQ(maps, 2);
    // Null reads as 0 and not as the default 9; the default is for an index past the end, such as
    // 7 in a list of four.
    EXPECT_EQ(ListExtention::GetInt(list, 2, 9), 0) << "a null element gives 0";
    EXPECT_EQ(ListExtention::GetInt(list, 7, 9), 9);
}

TEST(JsonGetters, Vectors) {
    core::Json m = Doc();
    EXPECT_EQ(JSON_Extension::GetVector2(m, "missing"), core::Vec2(0, 0));
    EXPECT_EQ(JSON_Extension::GetVector3(m, "empty"), core::Vec3(0, 0, 0));
    // The value "1;2;3" has three parts, so it is a valid Vec3 here and is refused as a Vec2
    // below.
    EXPECT_EQ(JSON_Extension::GetVector3(m, "v2"), core::Vec3(1, 2, 3));
    try {
        JSON_Extension::GetVector2(m, "v2");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid format for vector2 'v2' parsing.  Expected 'x;y'");
    }
    try {
        JSON_Extension::GetVector3(m, "v3bad");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(
            e.what(),
            "invalid format for vector3 'v3bad' parsing.  Expected 'x;y;z' but '1' , 'a' , '3' 1;a;3");
    }
    EXPECT_EQ(JSON_Extension::ToFormattedString(core::Vec3(0.5f, -2, 1.0f / 3)), "0.5;-2;0.3333333");
}

} // namespace
