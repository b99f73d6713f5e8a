/*
 * Checks text templates with numbered holes, their optional width and number format, and the
 * errors for malformed ones. Good templates are formatted while the table is built; bad ones run
 * inside a try block so that the message can be examined too.
 */
#include "core/text/Format.h"

#include <gtest/gtest.h>

namespace {

// Width pads but never cuts: a positive one aligns right, a negative one left. It counts
// characters, not bytes, so the two-byte letter gets two spaces in a field of 3. A number format
// on a text argument is ignored.
TEST(Format, FillsHoles) {
    std::string name = "Ace";
    struct Case {
        std::string actual;
        const char* expected;
    } cases[] = {
        {core::Format("{0} shot {1} down", name, 3), "Ace shot 3 down"},
        {core::Format("{1}{0}{1}", "a", "b"), "bab"},
        {core::Format("[{0,5}]", 42), "[   42]"},
        {core::Format("[{0,-5}]", "ab"), "[ab   ]"},
        {core::Format("[{0,2}]", "long"), "[long]"},
        {core::Format("{0:N0} gold", 1234567), "1,234,567 gold"},
        {core::Format("[{0,8:0.00}]", 3.14159), "[    3.14]"},
        {core::Format("[{0,-8:0.0}]", 2.25f), "[2.3     ]"},
        {core::Format("{{{0}}}", 1), "{1}"},
        {core::Format("}}{{"), "}{"},
        {core::Format("{0} {1} {2}", 0.1f, 0.1, true), "0.1 0.1 True"},
        {core::Format("{0:00}:{1:00}", 5, 7), "05:07"},
        {core::Format("{0:N0}", "text"), "text"},
        {core::Format("[{0,3}]", "\xD0\x96"), "[  \xD0\x96]"},
        {core::Format("{0 , -3 }|", 1), "1  |"},
        {core::Format("no holes"), "no holes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);

    // A pointer converts to bool implicitly, so without this ban it would compile and print as a
    // truth value.
    static_assert(!std::is_constructible_v<core::FormatArg, const int*>, "pointers must not read as bools");
    // A writable array must still be taken as text, despite that ban.
    char buffer[] = "mutable";
    EXPECT_EQ(core::Format("{0}", buffer), "mutable");
    std::vector<core::FormatArg> args{"x", 2};
    EXPECT_EQ(core::FormatWith("{1}{0}", args), "2x");
}

TEST(Format, BadTemplatesThrowAndNameThePlace) {
    struct Case {
        const char* pattern;
        const char* mentions;
    } cases[] = {
        {"{2}", "argument 2 missing"}, {"{0", "unclosed"},          {"a}b", "closes nothing"},
        {"{}", "argument number"},     {"{x}", "argument number"},  {"{0,}", "field width"},
        {"{0,-}", "field width"},      {"{0:Q}", "unknown"},        {"{0,99999999}", "too large"},
        {"{0:0.0", "unclosed"},        {"{-1}", "argument number"}, {"{0{", "expected '}'"},
    };
    for (const Case& c : cases) {
        try {
            // One argument is supplied, so {2} has nothing to refer to, while the other patterns
            // fail on their syntax.
            core::Format(c.pattern, 1);
            // Without this line a pattern that is accepted would pass silently.
            ADD_FAILURE() << c.pattern << " did not throw";
        } catch (const std::invalid_argument& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.mentions), std::string::npos) << c.pattern << ": " << what;
            EXPECT_NE(what.find(c.pattern), std::string::npos) << "names the template: " << what;
        }
    }
}

} // namespace
