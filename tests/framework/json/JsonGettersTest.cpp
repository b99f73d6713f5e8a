/*
 * Reads typed values out of JSON maps and lists and pins down what happens when a value is
 * missing, null or of another type. DictionaryExtension works by key, ListExtention by index or
 * over a whole list, and JSON_Extension builds on texts for vectors and curves. Some mismatches
 * give the caller's default and others throw, so each test fixes which of the two applies.
 * Weighted and plain random picks from lists are covered at the end.
 */
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JSON_Extension.h"
#include "framework/json/JSON_Writer.h"
#include "framework/json/JsonFacade.h"
#include "framework/json/ListExtention.h"
#include "framework/json/NumberFormatError.h"

#include <gtest/gtest.h>

using namespace Nimbra::DataProcess;

namespace {

core::Json Doc() {
    // Each key stands for one conversion case. "big" is 2^64 - 1, which fits an unsigned 64-bit
    // integer but no signed one, and "wrap" is 2^32 + 1, whose low 32 bits are 1.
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
    EXPECT_EQ(DictionaryExtension::GetInt(m, "wrap", -1), 1) << "low 32 bits";
    EXPECT_EQ(DictionaryExtension::GetInt(m, "nope", -1), -1);
    EXPECT_FLOAT_EQ(DictionaryExtension::GetFloat(m, "two", -1), 2.0f);
    EXPECT_FLOAT_EQ(DictionaryExtension::GetFloat(m, "big", -1), -1) << "unsigned 64-bit gives the default";
    EXPECT_FLOAT_EQ(DictionaryExtension::GetFloat(m, "comma", -1), 15.0f) << "',' groups digits";
    // GetFloat throws on a text that is no number, whereas GetInt returned the default for the
    // same key above.
    EXPECT_THROW(DictionaryExtension::GetFloat(m, "x", -1), NumberFormatError);
    EXPECT_EQ(DictionaryExtension::GetUInt64(m, "big"), 18446744073709551615ull);
    EXPECT_EQ(DictionaryExtension::GetInt64(m, "big"), -1);
    EXPECT_EQ(DictionaryExtension::GetString(m, "b"), "True");
    EXPECT_EQ(DictionaryExtension::GetString(m, "d"), "7");
}

// Reads itself from the map it is given; remembers whether that was an object.
struct Readable {
    // Starts at -1 so that the 0 set by Parse can be told from an object that was not read at all.
    int value = -1;
    bool fromObject = false;
    void Parse(const core::Json& map) {
        fromObject = map.IsObject();
        value = DictionaryExtension::GetInt(map, "v", 0);
    }
};
// The concept is checked at compile time, so a change that stops accepting this shape breaks the
// build, not a test run.
static_assert(IJSONReadable<Readable>);
static_assert(!IJSONReadable<int>);

TEST(JsonGetters, AReadableObjectReadsItselfFromItsMapOrFromNothing) {
    const core::Json m = Json::Parse(R"({"o":{"v":3},"n":5})");
    const Readable read = DictionaryExtension::GetObject<Readable>(m, "o");
    EXPECT_TRUE(read.fromObject);
    EXPECT_EQ(read.value, 3);
    // A value that is no object and a key that does not exist are treated alike: Parse still runs,
    // with something that is not an object.
    for (const char* key : {"n", "missing"}) {
        const Readable none = DictionaryExtension::GetObject<Readable>(m, key);
        EXPECT_FALSE(none.fromObject) << key;
        EXPECT_EQ(none.value, 0) << "always a new one, read from nothing";
    }
}

TEST(JsonGetters, LiveChildrenAndCapacities) {
    core::Json m = core::Json::NewObject();
    // A capacity of zero or more creates the missing child and stores it in the map, so writing to
    // the child changes m. With -1 nothing is created: the result is null and the key stays
    // absent.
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
    // The list holds a map, 5, null and a map. Elements that are not maps are passed over, so the
    // callback runs twice.
    ListExtention::IterateJSON(DictionaryExtension::GetArray(m, "l"), [&](const core::Json&) { ++maps; });
    EXPECT_EQ(maps, 2);
    // The default 9 is for an index outside the list. A null element does exist, and it reads as
    // 0.
    EXPECT_EQ(ListExtention::GetInt(list, 2, 9), 0) << "a null element gives 0";
    EXPECT_EQ(ListExtention::GetInt(list, 7, 9), 9);
}

TEST(JsonGetters, Vectors) {
    core::Json m = Doc();
    EXPECT_EQ(JSON_Extension::GetVector2(m, "missing"), core::Vec2(0, 0));
    // A missing key and an empty text both give the zero vector; a text with the wrong number of
    // pieces throws.
    EXPECT_EQ(JSON_Extension::GetVector3(m, "empty"), core::Vec3(0, 0, 0));
    // The key "v2" holds three numbers, so it reads well as a Vec3 and is the failing input for
    // GetVector2 below.
    EXPECT_EQ(JSON_Extension::GetVector3(m, "v2"), core::Vec3(1, 2, 3));
    try {
        JSON_Extension::GetVector2(m, "v2");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        // The whole message is compared, double space included, so rewording it in the parser
        // breaks this test.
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

TEST(JsonGetters, VectorTextsWithAWrongPieceCount) {
    EXPECT_EQ(JSON_Extension::ParseVector2("1.5;-2"), core::Vec2(1.5f, -2));
    // Too few pieces, too many and none at all. Parsing the empty text directly throws, unlike
    // reading an empty value by key. With no key to name, the message has two spaces in its place.
    for (const char* text : {"1", "1;2;3", ""}) {
        try {
            JSON_Extension::ParseVector2(text);
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "invalid format for vector2  parsing.  Expected 'x;y'") << text;
        }
    }
    core::Json m = Json::Parse(R"({"p":"7"})");
    try {
        JSON_Extension::GetVector2(m, "p");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid format for vector2 'p' parsing.  Expected 'x;y'");
    }
}

TEST(JsonGetters, CurvesAndSplinesInJson) {
    const core::AnimationCurve curve({{0, 1, 0, 0}, {2.5f, 0.5f, -1, -1}});
    std::string out;
    JSON_Writer w(out);
    w.BeginDocument();
    const std::string name = "c";
    // The factor 2 turns the values 1 and 0.5 into 2 and 1, while the times 0 and 2.5 and the
    // tangents stay. Here each key ends with ';', which the text stored by SetCurve below does not
    // have at its end.
    JSON_Extension::ToJSON(curve, w, &name, 2);
    w.EndDocument();
    EXPECT_EQ(out, R"({"c":"0:2:0:0;2.5:1:-1:-1;"})") << "values scaled, tangents not";

    core::Json m = core::Json::NewObject();
    EXPECT_EQ(JSON_Extension::GetCurve(m, "k", "0:1:0:0", false).Length(), 1);
    EXPECT_FALSE(m.Has("k")) << "the default is stored only when asked";
    JSON_Extension::GetCurve(m, "k", "0:1:0:0;1:3:0:0", true);
    EXPECT_EQ(DictionaryExtension::GetString(m, "k"), "0:1:0:0;1:3:0:0");
    JSON_Extension::SetCurve(m, "k", curve);
    EXPECT_EQ(DictionaryExtension::GetString(m, "k"), "0:1:0:0;2.5:0.5:-1:-1");
    // The stored text wins over the default, so the empty default has no effect and the curve
    // comes back equal to the one set.
    EXPECT_EQ(JSON_Extension::GetCurve(m, "k", "", true), curve);
}

} // namespace

namespace {

struct Named {
    // "unset" would mean that Parse did not run, and "none" that it ran and found no name.
    std::string name = "unset";
    void Parse(const core::Json& object) { name = DictionaryExtension::GetString(object, "name", "none"); }
};

struct Weighted : IRandomWithWeight {
    int32_t weight;
    explicit Weighted(int32_t w)
        : weight(w) {}
    int32_t GetWeight() const override { return weight; }
};

TEST(JsonGetters, ParseToArrayForms) {
    core::Json list = Json::Parse(R"([{"name":"a"}, 5, null, {"name":"b"}])");
    auto parsed = ListExtention::ParseToArray<Named>(list);
    ASSERT_EQ(parsed.size(), 4u) << "every element gives one record";
    EXPECT_EQ(parsed[0].name, "a");
    EXPECT_EQ(parsed[1].name, "none") << "a non-object is read as null";
    EXPECT_EQ(parsed[3].name, "b");
    // A map in place of a list gives no records and no exception.
    EXPECT_TRUE(ListExtention::ParseToArray<Named>(Json::Parse("{}")).empty());

    auto flags = ListExtention::ParseToArray(list, [](const core::Json& o) { return o.IsObject(); });
    EXPECT_EQ(flags, (std::vector<bool>{true, false, false, true}));

    core::Json texts = Json::Parse(R"(["1;2", "3;4"])");
    // With a named element type each element must have that type. Unlike the forms above, a
    // mismatch is not passed on as null but throws, as the mixed list shows.
    auto vectors = ListExtention::ParseToArray<std::string>(
        texts, [](std::string text) { return JSON_Extension::ParseVector2(text); });
    EXPECT_EQ(vectors, (std::vector<core::Vec2>{{1, 2}, {3, 4}}));
    core::Json mixed = Json::Parse(R"(["a", 3])");
    try {
        ListExtention::ParseToArray<std::string>(mixed, [](std::string t) { return t; });
        FAIL() << "a number among texts must throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid type ");
    }
}

TEST(JsonGetters, WeightedAndPlainRandomPicks) {
    // The running totals are 1, 2 and 4. A factor of 0.6 gives 2.4, rounded to 2, which the second
    // element uses up: index 1. A factor of 0.1 gives 0.4, rounded to 0, so the first is taken.
    std::vector<Weighted> weights{Weighted(1), Weighted(1), Weighted(2)};
    struct Case {
        float factor;
        int index;
    };
    // Total 4: the factor scales it, rounded half up, and the first element that uses
    // up the result is the pick.
    for (Case c : {Case{0.6f, 1}, Case{0.0f, 0}, Case{0.1f, 0}, Case{1.0f, 2}, Case{0.5f, 1}})
        EXPECT_EQ(ListExtention::GetRandomIndexByWeight(weights, c.factor), c.index) << c.factor;
    EXPECT_EQ(ListExtention::GetRandomByWeight(weights, 2.0f), nullptr) << "beyond the total";
    // The index form has no value for "nothing found": a factor beyond the total and an empty list
    // both give 0, the same as picking the first. A caller who must tell them apart has the
    // pointer form above.
    EXPECT_EQ(ListExtention::GetRandomIndexByWeight(weights, 2.0f), 0);
    EXPECT_EQ(ListExtention::GetRandomIndexByWeight(std::vector<Weighted>{}, 0.5f), 0);
    // A list of pointers works too, and the result points at the list's own slot. The weights 1
    // and 2 total 3, and 0.9 gives 2.7, rounded to 3, which the second uses up.
    std::vector<const Weighted*> pointers{&weights[0], &weights[2]};
    EXPECT_EQ(ListExtention::GetRandomByWeight(pointers, 0.9f), &pointers[1]);

    std::vector<int> items{1, 2, 3};
    // For an empty list this 0 is no valid index, so the size has to be checked before it is used.
    EXPECT_EQ(ListExtention::GetRandomIndex(std::vector<int>{}), 0u);
    // The items are all different, so a count of 0 proves that the picked one was removed,
    // whichever it was.
    int taken = ListExtention::ExtrudeRandom(items);
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(std::count(items.begin(), items.end(), taken), 0) << "the pick leaves the list";
    EXPECT_NE(std::find(items.begin(), items.end(), ListExtention::GetRandom(items)), items.end());
    items.clear();
    EXPECT_THROW(ListExtention::ExtrudeRandom(items), std::out_of_range);
}

} // namespace
