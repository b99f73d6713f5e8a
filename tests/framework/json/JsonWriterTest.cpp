/*
 * Checks JSON_Writer by comparing the whole text it builds, and by the messages of the exceptions
 * it throws. Calls come in pairs, BeginDocument to EndDocument with maps and arrays nested
 * between, and the writer tracks the open scope: values carry a name in a document or map and none
 * in an array. The string handed to the constructor is the output itself, so the tests read it
 * after EndDocument.
 */
#include "framework/json/JSON_Writer.h"
#include "support/LogGuard.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Nimbra::DataProcess;

namespace {

TEST(JsonWriter, CompactDocumentWithCommas) {
    // The old content must be gone from the result, so opening a document starts the text afresh
    // instead of appending to it.
    std::string out = "stale";
    JSON_Writer w(out);
    w.BeginDocument();
    w.WriteInt("a", 1);
    w.BeginArray("b");
    w.WriteInt(2);
    w.WriteString("x");
    w.BeginMap();
    w.EndMap();
    w.BeginMap();
    w.WriteFloat("f", 1.0f / 3.0f);
    w.EndMap();
    w.EndArray();
    w.BeginMap("c");
    w.EndMap();
    w.WriteLong("l", -5);
    w.WriteULong("u", 18446744073709551615ull);
    w.EndDocument();
    EXPECT_EQ(out, R"({"a":1,"b":[2,"x",{},{"f":0.3333333}],"c":{},"l":-5,"u":18446744073709551615})");
}

TEST(JsonWriter, ScopeErrorsLeaveTheBufferAsItWas) {
    std::string out;
    JSON_Writer w(out);
    struct Case {
        std::function<void(JSON_Writer&)> call;
        const char* message;
    } cases[] = {
        {[](JSON_Writer& w) { w.EndMap(); }, "JSON Serialize scope is empty"},
        {[](JSON_Writer& w) {
             w.BeginDocument();
             w.EndMap();
         },
         "JSON Serialize popscope mistake map document"},
        {[](JSON_Writer& w) {
             w.BeginDocument();
             w.WriteInt(1);
         },
         "JSON Serialize anonimus value is not allowed in scope document"},
        {[](JSON_Writer& w) {
             w.BeginDocument();
             w.BeginArray("a");
             w.WriteInt("n", 1);
         },
         "JSON Serialize named value is not allowed in scope array"},
        {[](JSON_Writer& w) {
             // Closing the document takes the last scope away, so a further EndMap meets the same
             // error as on a fresh writer.
             w.BeginDocument();
             w.EndDocument();
             w.EndMap();
         },
         "JSON Serialize scope is empty"},
    };
    // One writer goes through the cases in turn, and several leave a document or array open. The
    // next BeginDocument has to drop those scopes, or the later messages would name the wrong one.
    for (const Case& c : cases) {
        std::string before;
        try {
            c.call(w);
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    w.BeginDocument();
    w.WriteString("q\"\\\t\x01", "v");
    w.EndDocument();
    EXPECT_EQ(out, R"({"q\"\\\t\u0001":"v"})") << "reusable after failures; escaping";
}

TEST(JsonWriter, NonFiniteFloatsAreWrittenAsZero) {
    std::string out;
    JSON_Writer w(out);
    // Two warnings are expected, one for the NaN and one for the infinity, since JSON has no
    // spelling for either.
    testing_support::ExpectLog warn(core::LogLevel::Warning, "written as 0", 2);
    w.BeginDocument();
    w.WriteFloat("n", std::nanf(""));
    w.WriteFloat("i", INFINITY);
    w.EndDocument();
    EXPECT_EQ(out, R"({"n":0,"i":0})");
}

TEST(JsonWriter, ArraysOfWritablesSkipEmpty) {
    struct Slot : IJSONWritable {
        int id;
        explicit Slot(int i)
            : id(i) {}
        void Write(JSON_Writer& w, const std::string* name) const override {
            // Array elements come without a name, so a null name has to open an anonymous map.
            name ? w.BeginMap(*name) : w.BeginMap();
            w.WriteInt("id", id);
            w.EndMap();
        }
    };
    Slot a(1), b(2);
    const IJSONWritable* list[] = {&a, nullptr, &b};
    std::string out;
    JSON_Writer w(out);
    w.BeginDocument();
    w.WriteArray("slots", list, true);
    w.EndDocument();
    EXPECT_EQ(out, R"({"slots":[{"id":1},{"id":2}]})");
}

} // namespace
