/*
 * Feeds text to the JSON reader and checks the value it builds or the failure it reports. Good
 * input is judged by kind as well as by value, since the reader picks a number's kind from its
 * spelling and size. Bad input must give a null value plus a reason, line and column, delivered
 * through an error object or as one formatted string. Numbers too large for a double are the
 * middle case: they log a warning, and parsing goes on.
 */
#include "core/json/JsonReader.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using core::Json;
using core::ParseJson;
using Kind = Json::Kind;

TEST(JsonReader, NumberRules) {
    struct Case {
        const char* text;
        Kind kind;
        double value; // compared as AsDouble, which every number kind gives
    };
    // A fraction or exponent makes a Double even when the value is whole, as in 5.0 and 1e5. Plain
    // integers take the first kind that holds them: Int up to 9223372036854775807, UInt up to
    // 18446744073709551615, then Double. Below the Int range there is no unsigned step, so
    // -9223372036854775809 goes straight to Double.
    const Case cases[] = {
        {"5", Kind::Int, 5},
        {"-5", Kind::Int, -5},
        {"-0", Kind::Int, 0},
        {"5.0", Kind::Double, 5},
        {"0.1", Kind::Double, 0.1},
        {"1e5", Kind::Double, 1e5},
        {"1E-2", Kind::Double, 0.01},
        {"9223372036854775807", Kind::Int, 9223372036854775807.0},
        {"9223372036854775808", Kind::UInt, 9223372036854775808.0},
        {"18446744073709551615", Kind::UInt, 18446744073709551615.0},
        {"18446744073709551616", Kind::Double, 18446744073709551616.0},
        {"-9223372036854775808", Kind::Int, -9223372036854775808.0},
        {"-9223372036854775809", Kind::Double, -9223372036854775809.0},
        {"1.7976931348623157e308", Kind::Double, 1.7976931348623157e308},
    };
    for (const Case& c : cases) {
        core::JsonError error;
        Json value = ParseJson(c.text, &error);
        EXPECT_FALSE(error.Failed()) << c.text << ": " << error.Text();
        EXPECT_EQ(value.GetKind(), c.kind) << c.text;
        EXPECT_EQ(value.AsDouble(), c.value) << c.text;
    }
    // As doubles, 9223372036854775807 and 9223372036854775808 are the same number, so the table
    // above cannot see a wrong last digit. These integer reads can.
    EXPECT_EQ(ParseJson("9223372036854775807").AsInt64(), INT64_MAX);
    EXPECT_EQ(ParseJson("18446744073709551615").AsUInt64(), UINT64_MAX);
}

TEST(JsonReader, NumbersBeyondADoubleReadAsZero) {
    // Overflow needs no exponent: 400 digits are far beyond the 309 of the largest double.
    const std::string hugeInteger(400, '9');
    for (std::string text :
         {std::string("1e400"), std::string("-1.5e999"), std::string("2e308"), hugeInteger}) {
        testing_support::ExpectLog warning(core::LogLevel::Warning, "read as 0.0");
        core::JsonError error;
        // The number stands both as an array item and as a member value, and the 3 behind it shows
        // that reading resumed at the right place.
        Json value = ParseJson("[1, " + text + ", {\"k\": " + text + "}, 3]", &error);
        ASSERT_FALSE(error.Failed()) << text << ": " << error.Text();
        ASSERT_EQ(value.Size(), 4u);
        EXPECT_TRUE(value[1].IsDouble());
        EXPECT_EQ(value[1].AsDouble(), 0.0) << text;
        EXPECT_EQ(value[2].Get("k").AsDouble(), 0.0) << text;
        EXPECT_EQ(value[3].AsInt(), 3);
    }
}

TEST(JsonReader, RepeatedKeyKeepsTheLastValueAtTheFirstPlace) {
    Json value = ParseJson(R"({"tier": 1, "uid": "a", "tier": {"x": 2}, "uid": "b"})");
    ASSERT_EQ(value.Size(), 2u);
    // "tier" stays at index 0 although its final value comes third in the text, after "uid".
    EXPECT_EQ(value.Members()[0].key, "tier");
    EXPECT_EQ(value.Members()[0].value.Get("x").AsInt(), 2);
    EXPECT_EQ(value.Get("uid").AsString(), "b");
}

TEST(JsonReader, StringsAndScalars) {
    // In a raw string the backslashes reach the parser untouched. The surrogates d83d and de00
    // join into the single code point U+1F600, which takes four bytes in UTF-8.
    Json value = ParseJson(R"({"e": "caf\u00e9", "pair": "\ud83d\ude00", "nul": "a\u0000b",)"
                           R"( "esc": "\"\\\/\b\f\n\r\t", "t": true, "f": false, "n": null, "empty": ""})");
    EXPECT_EQ(value.Get("e").AsString(), "caf\xc3\xa9");
    EXPECT_EQ(value.Get("pair").AsString(), "\xf0\x9f\x98\x80");
    // The length is given because a plain literal would end at the zero byte.
    EXPECT_EQ(value.Get("nul").AsString(), std::string_view("a\0b", 3));
    EXPECT_EQ(value.Get("esc").AsString(), "\"\\/\b\f\n\r\t");
    EXPECT_TRUE(value.Get("t").AsBool());
    EXPECT_TRUE(value.Get("f").IsBool());
    EXPECT_TRUE(value.Get("n").IsNull());
    // Shows that the member is stored with a null value and was not dropped.
    EXPECT_TRUE(value.Has("n"));
    EXPECT_TRUE(value.Get("empty").IsString());

    // Bytes that are not UTF-8 pass as they are.
    EXPECT_EQ(ParseJson("\"\xff\xfe\xc3\"").AsString(), "\xff\xfe\xc3");
    // A text that is not null-terminated ends where its view ends.
    std::string_view cut = std::string_view("[1,2]garbage").substr(0, 5);
    EXPECT_EQ(ParseJson(cut).Size(), 2u);
}

TEST(JsonReader, BadInputFailsWithThePlace) {
    struct Case {
        // A std::string, not a pointer, so that a row can contain a zero byte.
        std::string text;
        const char* reason;
        int line;
        int column;
    };
    // Lines and columns count from 1, and input that stops early is reported one past its end: the
    // seven characters of {"a": 1 give column 8. A bad escape is placed at its backslash. NaN
    // fails on its first letter, but tru fails at column 11, just after the letters that matched.
    const Case cases[] = {
        {"", "empty", 1, 1},
        {"   \n ", "empty", 2, 2},
        {"{\"a\": 1", "missing ',' or '}'", 1, 8},
        {"[1, 2", "missing ',' or ']'", 1, 6},
        {"{\"a\" 1}", "missing ':'", 1, 6},
        {"{a: 1}", "member name", 1, 2},
        {"garbage", "not a JSON value", 1, 1},
        {"[1,]", "not a JSON value", 1, 4},
        {"[NaN]", "not a JSON value", 1, 2},
        {"\"abc", "closing quote", 1, 5},
        {"\"\\q\"", "unknown escape", 1, 2},
        {"\"\\u12G4\"", "\\u escape", 1, 2},
        {"\"\\ud800\"", "surrogate", 1, 2},
        {"[1] 2", "more text", 1, 5},
        {"{\n  \"a\": tru\n}", "not a JSON value", 2, 11},
        {"1.", "after '.'", 1, 3},
        {"1e+", "exponent", 1, 4},
        {std::string("[\"a\0b\"]", 7), "closing quote", 1, 4},
        {std::string(100000, '['), "nested deeper than 512", 1, 513},
        {std::string(50000, '[') + std::string(50000, '{'), "nested deeper than 512", 1, 513},
    };
    for (const Case& c : cases) {
        core::JsonError error;
        Json value = ParseJson(c.text, &error);
        // Some rows are 100000 characters long, so failure messages show just the beginning.
        std::string shown = c.text.substr(0, 20);
        // Items read before the fault are discarded too: "[1, 2" gives null, not an array of two.
        EXPECT_TRUE(value.IsNull()) << shown;
        ASSERT_TRUE(error.Failed()) << shown;
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << shown << " -> " << error.reason;
        EXPECT_EQ(error.line, c.line) << shown;
        EXPECT_EQ(error.column, c.column) << shown;
    }
}

TEST(JsonReader, NestingUpToTheLimitParses) {
    const int depth = Json::kMaxDepth;
    Json value = ParseJson(std::string(depth, '[') + std::string(depth, ']'));
    int levels = 0;
    // The innermost array is empty, so the step after it yields a null, which is not an array and
    // ends the loop.
    for (Json at = value; at.IsArray(); at = at.Size() ? at[0] : Json())
        ++levels;
    EXPECT_EQ(levels, depth);

    // The old text has to go on success, or a caller testing for an empty string would see a
    // failure.
    std::string error = "stale";
    ParseJson("[]", &error);
    EXPECT_EQ(error, "");
    ParseJson("{\"a\":\n  [1 2]}", &error);
    EXPECT_EQ(error, "line 2, column 6: missing ',' or ']' after an array item");
}

} // namespace
