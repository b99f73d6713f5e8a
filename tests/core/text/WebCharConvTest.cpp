// The browser build's standard library lacks floating-point <charconv>; its stand-ins
// must give this library's results exactly, or saves and JSON would read differently
// in the two builds.
#define TARVOK_CHARCONV_HELPERS_ONLY
#include "../../../cmake/WebCharConv.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// Both functions return the end of what they wrote and add no terminator, so the strings are built
// from pointer ranges. The whole text is compared, including the choice between fixed and exponent
// form.
template <class T>
void ExpectSameText(T value) {
    char ours[64], theirs[64];
    const auto a = tarvok_charconv::Shortest(ours, ours + sizeof ours, value, std::chars_format::general);
    const auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
    ASSERT_EQ(std::string(ours, a.ptr), std::string(theirs, b.ptr));
}

template <class T>
void ExpectSameParse(const char* text) {
    T ours = T(7), theirs = T(7);
    const auto a = tarvok_charconv::Parse(text, text + std::strlen(text), ours);
    const auto b = std::from_chars(text, text + std::strlen(text), theirs);
    // Refusals must match in the error code and in where reading stopped: "12abc" succeeds and
    // stops after two characters.
    EXPECT_EQ(a.ec, b.ec) << text;
    EXPECT_EQ(a.ptr - text, b.ptr - text) << text;
    // NaN never equals itself, so it is covered by the two checks above alone.
    if (b.ec == std::errc() && !std::isnan(theirs)) {
        EXPECT_EQ(ours, theirs) << text;
    }
}

TEST(WebCharConv, PrintsTheShortestTextThatReadsBackLikeTheStandardLibrary) {
    for (double d : {0.0, -0.0, 1.0, 0.1, 100000.0, 1e15, 1e16, 1e17, 123456789012345678.0, 1e-5, 1e-4, 1e21,
                     5e-324, 1.7976931348623157e308, -2.5})
        ExpectSameText(d);
    // A fixed seed gives the same samples on each run.
    std::mt19937_64 random(7);
    for (int i = 0; i < 5000; ++i) {
        const uint64_t bits = random();
        double d;
        float f;
        std::memcpy(&d, &bits, sizeof d);
        // One draw serves both types: all 64 bits for the double, the low half for the float.
        const auto low = static_cast<uint32_t>(bits);
        std::memcpy(&f, &low, sizeof f);
        if (!std::isnan(d)) ExpectSameText(d);
        if (!std::isnan(f)) ExpectSameText(f);
        // Game numbers: a few decimals, mostly.
        const double game = double(int64_t(bits % 2000000) - 1000000) / 1000.0;
        // The value lies between -1000 and 999.999 in steps of a thousandth.
        ExpectSameText(game);
        ExpectSameText(float(game));
    }
}

// The standard parser takes neither a leading plus nor leading blanks, and reads "0x10" as 0,
// stopping at the x. "1e" yields 1 with the e left over, and "1e400" is out of range.
TEST(WebCharConv, ParsesAndRefusesLikeTheStandardLibrary) {
    for (const char* text :
         {"1",  "-2.5", "1e3", "1E-3",      ".5",  "5.", "+1", " 1",    "0x10",   "-0x1p3",
          "1e", "1e+",  "inf", "-infinity", "nan", "-",  "",   "1e400", "1e-400", "12abc"}) {
        ExpectSameParse<double>(text);
        ExpectSameParse<float>(text);
    }
}

} // namespace
