/*
 * Checks the text written for JSON values, mostly by comparing it exactly and then parsing it
 * back. Round trips are held to a strict standard: the kind must survive along with the value, and
 * for doubles the sign of zero too. What JSON cannot express is replaced and logged, not thrown:
 * non-finite numbers become 0.0, and a structure that contains itself is cut off with a null.
 */
#include "core/json/JsonWriter.h"
#include "core/json/JsonReader.h"
#include "support/LogGuard.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using core::Json;
using core::JsonStyle;

// Mixes nesting, an empty object, a null, a boolean and a fraction, so both styles meet the cases
// where their layout differs. It builds a new tree on every call, and the list is filled after
// being attached, through the handle Set returned.
Json Sample() {
    Json root = Json::NewObject();
    root.Set("a", 1);
    Json list = root.Set("b", Json::NewArray());
    list.Push(2);
    list.Push("x");
    list.Push(Json::NewObject());
    root.Set("c", Json::NewObject()).Set("d", nullptr);
    root.Set("e", true);
    root.Set("f", 0.5);
    return root;
}

TEST(JsonWriter, CompactAndPrettyForms) {
    EXPECT_EQ(core::WriteJson(Sample()), R"({"a":1,"b":[2,"x",{}],"c":{"d":null},"e":true,"f":0.5})");
    // Containers without content stay closed on one line, as the {} inside "b" shows, instead of
    // being split over two.
    EXPECT_EQ(core::WriteJson(Sample(), JsonStyle::Pretty), "{\n"
                                                            "  \"a\": 1,\n"
                                                            "  \"b\": [\n"
                                                            "    2,\n"
                                                            "    \"x\",\n"
                                                            "    {}\n"
                                                            "  ],\n"
                                                            "  \"c\": {\n"
                                                            "    \"d\": null\n"
                                                            "  },\n"
                                                            "  \"e\": true,\n"
                                                            "  \"f\": 0.5\n"
                                                            "}");
    for (JsonStyle style : {JsonStyle::Compact, JsonStyle::Pretty})
        EXPECT_EQ(core::ParseJson(core::WriteJson(Sample(), style)), Sample());
    EXPECT_EQ(core::WriteJson(Json::NewArray(), JsonStyle::Pretty), "[]");
    EXPECT_EQ(core::WriteJson(Json()), "null");
}

TEST(JsonWriter, EscapesBytewise) {
    struct Case {
        std::string text;
        const char* written;
    };
    const Case cases[] = {
        {"a\"b\\c\td\x01", R"("a\"b\\c\td\u0001")"},
        {"\n\r\b\f\x1f", R"("\n\r\u0008\u000c\u001f")"},
        {std::string("a\0b", 3), R"("a\u0000b")"},
        {"/ \x7f caf\xc3\xa9 \xff", "\"/ \x7f caf\xc3\xa9 \xff\""},
        {"", R"("")"},
    };
    for (const Case& c : cases) {
        std::string out;
        core::AppendJsonString(out, c.text);
        EXPECT_EQ(out, c.written);
        EXPECT_EQ(core::ParseJson(out).AsString(), c.text) << c.written;
    }
}

TEST(JsonWriter, NumbersRoundTripExactly) {
    struct Case {
        Json value;
        const char* written;
    };
    // A whole double keeps its ".0", without which it would read back as an Int. A float is stored
    // as the double its shortest text names, so 0.1f gives 0.1; widened to double before it
    // reaches Json, the same float shows its full error as 0.10000000149011612.
    const Case cases[] = {
        {Json(5.0), "5.0"},
        {Json(-0.0), "-0.0"},
        {Json(0.1), "0.1"},
        {Json(1.0 / 3.0), "0.3333333333333333"},
        {Json(0.1f), "0.1"},
        {Json(static_cast<double>(0.1f)), "0.10000000149011612"},
        {Json(3.4028235e38f), "3.4028235e+38"},
        {Json(1e21), "1e+21"},
        {Json(1e-7), "1e-07"},
        {Json(std::numeric_limits<double>::max()), "1.7976931348623157e+308"},
        {Json(std::numeric_limits<double>::denorm_min()), "5e-324"},
        {Json(INT64_MIN), "-9223372036854775808"},
        {Json(UINT64_MAX), "18446744073709551615"},
        {Json(0), "0"},
    };
    for (const Case& c : cases) {
        std::string text = core::WriteJson(c.value);
        EXPECT_EQ(text, c.written);
        Json back = core::ParseJson(text);
        EXPECT_EQ(back.GetKind(), c.value.GetKind()) << text;
        EXPECT_EQ(back, c.value) << text;
        // The == above treats -0.0 and 0.0 as equal, so the bits are compared to catch a lost
        // sign.
        EXPECT_EQ(std::bit_cast<uint64_t>(back.AsDouble()), std::bit_cast<uint64_t>(c.value.AsDouble()))
            << text;
    }
}

TEST(JsonWriter, FloatsAreWrittenShortAndReadBackExactly) {
    // Covers the largest float, the smallest normal one, the smallest of all, and 16777216, which
    // is 2^24, the point after which floats skip whole numbers.
    const float floats[] = {0.1f,
                            1.0f / 3.0f,
                            1e-30f,
                            3.4028235e38f,
                            16777216.0f,
                            1.17549435e-38f,
                            std::numeric_limits<float>::denorm_min(),
                            -2.5f};
    for (float f : floats) {
        std::string text = core::WriteJson(Json(f));
        // Fails if a float is printed with a double's digits: a third would then be
        // 0.3333333432674408, 18 characters long.
        EXPECT_LE(text.size(), 15u) << text;
        // The text is read as a double and then narrowed, and both steps together must return the
        // same float.
        EXPECT_EQ(core::ParseJson(text).AsFloat(), f) << text;
    }
}

TEST(JsonWriter, NonFiniteNumbersAreWrittenAsZeroWithAWarning) {
    // The count is 3 because each of the three items below brings its own warning.
    testing_support::ExpectLog warning(core::LogLevel::Warning, "no JSON form", 3);
    Json list = Json::NewArray();
    list.Push(std::nan(""));
    list.Push(std::numeric_limits<double>::infinity());
    list.Push(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(core::WriteJson(list), "[0.0,0.0,0.0]");
}

TEST(JsonWriter, ACycleIsCutWithAnError) {
    Json loop = Json::NewArray();
    // The array now holds a handle to its own node, so walking it never reaches an end.
    loop.Push(loop);
    testing_support::ExpectLog error(core::LogLevel::Error, "nested deeper");
    std::string text = core::WriteJson(loop);
    // The writer stops at its depth limit and puts null in place of the next level, which leaves
    // "[null]" as the innermost array.
    EXPECT_NE(text.find("[null]"), std::string::npos);
    // Clone has no such way out and throws, since a copy cut short would not equal its source.
    EXPECT_THROW(loop.Clone(), std::logic_error);
    loop.Clear(); // breaks the cycle so the node is freed
}

} // namespace
