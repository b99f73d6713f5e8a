/*
 * Checks number printing, parsing and formatting, partly against the C library and partly against
 * fixed texts. Printing and round trips also run over random bit patterns from fixed seeds, which
 * reach exponents a hand-written list would miss. Parsers report bad text with an empty optional,
 * while a bad format string throws.
 */
#include "core/text/NumberText.h"
#include "core/math/Random.h"
#include "core/text/NumberFormat.h"
#include "core/text/NumberParse.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The %G formats used here produce at most 15 digits plus sign, point and exponent, so 64 bytes
// are ample.
std::string Printf(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

TEST(NumberText, MatchesCGeneralFormat) {
    const float floats[] = {0.0f,       -0.0f,       1.0f,          -1.5f,           0.1f,   1.0f / 3.0f,
                            100.0f,     1234567.0f,  9999999.0f,    12345678.0f,     1e7f,   0.0001f,
                            0.00001f,   1.5e-5f,     3.4028235e38f, 1.17549435e-38f, 1e-45f, 123.456f,
                            99999.995f, 0.99999999f, 2.5f};
    for (float f : floats)
        EXPECT_EQ(core::FloatToText(f), Printf("%.7G", f)) << f;
    // Random bit patterns reach every exponent and rounding case.
    core::Random random(11);
    for (int i = 0; i < 20000; ++i) {
        // Reinterpreting raw bits spreads the samples over the whole exponent range, including
        // subnormals; converting the integer by value would give large whole numbers only.
        float f = std::bit_cast<float>(random.NextUInt());
        // NaN and infinity are left out because C spells them NAN and INF, unlike the names
        // expected at the end of this test.
        if (std::isfinite(f)) {
            // Prints the bits on failure, since the decimal text is the very thing in doubt.
            ASSERT_EQ(core::FloatToText(f), Printf("%.7G", f)) << std::bit_cast<uint32_t>(f);
        }
        // Two 32-bit draws make up one double.
        double d = std::bit_cast<double>((uint64_t(random.NextUInt()) << 32) | random.NextUInt());
        if (std::isfinite(d)) {
            ASSERT_EQ(core::DoubleToText(d), Printf("%.15G", d));
        }
    }
    // The sum is really 0.30000000000000004; fifteen significant digits hide the error.
    EXPECT_EQ(core::DoubleToText(0.1 + 0.2), "0.3");
    // General format switches to an exponent once that exponent reaches the precision, here 15.
    EXPECT_EQ(core::DoubleToText(1e15), "1E+15");
    EXPECT_EQ(core::FloatToText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(core::FloatToText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(core::DoubleToText(-std::numeric_limits<double>::infinity()), "-Infinity");
}

// Commas count as group marks before the decimal point wherever they stand, so "1,5" reads as 15.
// After the point or in the exponent they make the text invalid. Blanks around the number are
// accepted, blanks inside are not.
TEST(NumberText, ParsesInvariantly) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"1.5", 1.5},  {" -2.25 ", -2.25}, {"+3", 3},   {"1,5", 15}, {"1,234.5", 1234.5},
        {"1e3", 1000}, {"2.5E-2", 0.025},  {".5", 0.5}, {"5.", 5},   {"-0", -0.0},
        {"1.2,5", {}}, {"1e,5", {}},       {"", {}},    {" ", {}},   {"abc", {}},
        {"1.5x", {}},  {"0x10", {}},       {"--1", {}}, {"+-1", {}}, {"1e", {}},
        {"inf", {}},   {".", {}},          {",", {}},   {"1 2", {}}, {"e5", {}},
    };
    for (const Case& c : cases) {
        std::optional<double> d = core::ParseDouble(c.text);
        std::optional<float> f = core::ParseFloat(c.text);
        // Both checks must stop the test on a mismatch, as the block below dereferences all three
        // optionals.
        ASSERT_EQ(d.has_value(), c.expected.has_value()) << c.text;
        ASSERT_EQ(f.has_value(), c.expected.has_value()) << c.text;
        if (d) {
            EXPECT_EQ(*d, *c.expected) << c.text;
            EXPECT_EQ(*f, static_cast<float>(*c.expected)) << c.text;
            // Equality treats 0 and -0 as the same, so only the sign bit shows that "-0" kept its
            // sign.
            EXPECT_EQ(std::signbit(*f), std::signbit(*c.expected)) << c.text;
        }
    }
    EXPECT_TRUE(std::isnan(core::ParseFloat("NaN").value()));
    EXPECT_EQ(core::ParseFloat("-infinity"), -std::numeric_limits<float>::infinity());
    // A magnitude out of range is not refused: it becomes infinity when too large and zero when
    // too small.
    EXPECT_EQ(core::ParseFloat("1e39"), std::numeric_limits<float>::infinity()) << "overflow";
    EXPECT_EQ(core::ParseFloat("-1e-50"), -0.0f) << "underflow";
    EXPECT_EQ(core::ParseDouble("1e999"), std::numeric_limits<double>::infinity());
    // Every float survives its own text, so saved values come back unchanged.
    core::Random random(5);
    for (int i = 0; i < 2000; ++i) {
        float f = std::bit_cast<float>(random.NextUInt());
        if (std::isfinite(f)) {
            // Nine significant digits tell any two floats apart; the seven that FloatToText prints
            // do not.
            ASSERT_EQ(core::ParseFloat(core::GeneralText(f, 9)), f);
        }
    }

    EXPECT_EQ(core::ParseInt(" 42 "), 42);
    EXPECT_EQ(core::ParseInt("+7"), 7);
    EXPECT_EQ(core::ParseInt("-2147483648"), INT32_MIN);
    // One above the largest int must be refused, not wrapped to a negative number.
    EXPECT_EQ(core::ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(core::ParseInt("1,000"), std::nullopt) << "no groups in integers";
    EXPECT_EQ(core::ParseInt("4.0"), std::nullopt);
    EXPECT_EQ(core::ParseUInt("-1"), std::nullopt);
    EXPECT_EQ(core::ParseUInt64("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(core::ParseInt64("-9223372036854775808"), INT64_MIN);
}

// The two rounding paths differ on purpose of the expected values: 1.005 is stored slightly below
// itself, so FixedText gives 1.00, while the pattern "0.00" rounds the decimal digits and gives
// 1.01. Exact ties go away from zero, and a negative that rounds to zero loses its sign. A float
// under a pattern keeps seven digits, so 123456789 prints as 123456800. Hex shows a negative int
// as its 32-bit two's complement.
TEST(NumberFormat, FixedGroupedAndPatterns) {
    struct Case {
        std::string actual;
        const char* expected;
    } cases[] = {
        {core::FixedText(2.5, 0), "3"},
        {core::FixedText(-2.5, 0), "-3"},
        {core::FixedText(0.125, 2), "0.13"},
        {core::FixedText(1.005, 2), "1.00"},
        {core::FixedText(3.14159f, 3), "3.142"},
        {core::FixedText(-0.001, 2), "0.00"},
        {core::FixedText(7, 1), "7.0"},
        {core::FixedText(99.96, 1), "100.0"},
        {core::GroupedText(1234567.89), "1,234,568"},
        {core::GroupedText(-1234, 2), "-1,234.00"},
        {core::GroupedText(999), "999"},
        {core::GroupedText(INT64_MIN), "-9,223,372,036,854,775,808"},
        {core::FormatNumber(1.005, "0.00"), "1.01"},
        {core::FormatNumber(0.5f, "0"), "1"},
        {core::FormatNumber(1.5, "0.0"), "1.5"},
        {core::FormatNumber(0.25, "0.000"), "0.250"},
        {core::FormatNumber(12.0, "0.##"), "12"},
        {core::FormatNumber(12.3456, "0.##"), "12.35"},
        {core::FormatNumber(0.5, "#.##"), ".5"},
        {core::FormatNumber(1234567, "#,##0"), "1,234,567"},
        {core::FormatNumber(5, "00"), "05"},
        {core::FormatNumber(123456789.0f, "0"), "123456800"},
        {core::FormatNumber(42, "D5"), "00042"},
        {core::FormatNumber(-42, "D"), "-42"},
        {core::FormatNumber(255, "X"), "FF"},
        {core::FormatNumber(-1, "x"), "ffffffff"},
        {core::FormatNumber(0.1f, ""), "0.1"},
        {core::FormatNumber(0.1f, "G"), "0.1"},
        {core::FormatNumber(1234.5, "G3"), "1.23E+03"},
        {core::FormatNumber(2.0, "n1"), "2.0"},
        {core::FormatNumber(std::nan(""), "N0"), "NaN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    // An unusable format must throw even though the number itself is fine.
    for (const char* bad : {"Q", "0.0.0", "#.#,", "0%", "Nx", "abc"})
        EXPECT_THROW(core::FormatNumber(1.0, bad), std::invalid_argument) << bad;
    EXPECT_THROW(core::FormatNumber(1.5, "D2"), std::invalid_argument) << "D needs an integer";
}

} // namespace
