/*
 * Checks UTF-8 decoding, encoding, conversion to and from UTF-16, and upper-casing, then the
 * byte-wise ASCII helpers. Malformed input never stops a conversion: it is replaced, and the text
 * after it is still read. Index conversions are checked for every position of one mixed string,
 * including positions inside a character.
 */
#include "core/text/Utf8.h"
#include "core/text/Ascii.h"

#include <gtest/gtest.h>

namespace {

constexpr char32_t kBad = core::kReplacementCharacter;

// A sequence that starts well but is cut short becomes one replacement, so E2 82 at the end gives
// one. Bytes that cannot belong together are replaced singly: 80 may not follow E0, so E0 80 AF
// gives three. Decoding resumes at the first byte that does not fit, which keeps the "a" after F0
// 9F.
TEST(Utf8, DecodesAndReplacesBadBytes) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"ascii", "Az", U"Az"},
        {"two to four bytes", "\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u0416\u20AC\U0001F600"},
        {"stray continuation",
         "a\x80"
         "b",
         {U'a', kBad, U'b'}},
        {"cut off at the end", "a\xE2\x82", {U'a', kBad}},
        {"cut off before ascii",
         "\xF0\x9F"
         "a",
         {kBad, U'a'}},
        {"overlong two bytes", "\xC0\xAF", {kBad, kBad}},
        {"overlong three bytes", "\xE0\x80\xAF", {kBad, kBad, kBad}},
        {"encoded surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        {"invalid lead bytes", "\xFE\xFF", {kBad, kBad}},
        {"embedded nul", std::string("a\0b", 3), {U'a', U'\0', U'b'}},
        {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::DecodeUtf8(c.bytes), c.expected) << c.what;
    EXPECT_FALSE(core::IsValidUtf8("a\x80"));
    // These bytes encode the replacement character itself, which is valid text. Looking for that
    // character in decoded output would therefore not tell good input from bad.
    EXPECT_TRUE(core::IsValidUtf8("\xEF\xBF\xBD ok"));
    // A position beyond the end is pulled back to the size, 2, as well as giving the replacement.
    size_t pos = 5;
    EXPECT_EQ(core::DecodeUtf8At("ab", pos), kBad) << "past the end";
    EXPECT_EQ(pos, 2u);
}

TEST(Utf8, EncodesAndCountsUtf16Units) {
    // One character of each encoded length, 1 to 4 bytes, followed by an ASCII letter.
    const std::u32string text = U"a\u00E9\u20AC\U0001F600z";
    std::string bytes = core::EncodeUtf8(text);
    EXPECT_EQ(bytes.size(), 1u + 2 + 3 + 4 + 1);
    EXPECT_EQ(core::DecodeUtf8(bytes), text);
    EXPECT_EQ(core::EncodeUtf8(U"\xD800"), "\xEF\xBF\xBD") << "a lone surrogate is not encodable";
    EXPECT_EQ(core::CountCodePoints(bytes), 5u);
    EXPECT_EQ(core::Utf16Length(bytes), 6u) << "the emoji takes a pair";

    // unit index -> byte: a, é, €, emoji (two units), z, end
    const size_t bytesOfUnit[] = {0, 1, 3, 6, 6, 10, 11, 11};
    // Units 3 and 4 are the two halves of the emoji and both lead to its first byte, 6. Unit 7 is
    // past the end and stays at 11.
    for (size_t unit = 0; unit < std::size(bytesOfUnit); ++unit)
        EXPECT_EQ(core::Utf16IndexToByte(bytes, unit), bytesOfUnit[unit]) << unit;
    // A byte inside a character gives the unit where that character starts: bytes 6 to 9 all give
    // 3, and byte 10 gives 5 because the emoji took two units.
    const size_t unitOfByte[] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 5, 6};
    for (size_t byte = 0; byte < std::size(unitOfByte); ++byte)
        EXPECT_EQ(core::ByteToUtf16Index(bytes, byte), unitOfByte[byte]) << byte;

    EXPECT_EQ(core::FromUtf16(core::ToUtf16(bytes)), bytes);
    EXPECT_EQ(core::FromUtf16(u"a\xDC00"
                              "b"),
              "a\xEF\xBF\xBD"
              "b")
        << "unpaired low surrogate";
    EXPECT_EQ(core::FromUtf16(std::u16string(1, u'\xD83D')), "\xEF\xBF\xBD") << "high surrogate at the end";
}

TEST(Utf8, UpperCaseCoversTheGameLanguages) {
    EXPECT_EQ(core::ToUpperUtf8("abc xyz"), "ABC XYZ");
    // The last letter leaves its block: U+00FF becomes U+0178, so a fixed offset of 32 would be
    // wrong for it.
    EXPECT_EQ(core::ToUpperUtf8("\u00e9t\u00e9 \u00e0 l'\u0153uvre \u00e7a \u00ff"),
              "\u00c9T\u00c9 \u00c0 L'\u0152UVRE \u00c7A \u0178");
    // Most of these letters move by 32, but U+0451 moves by 80 to U+0401.
    EXPECT_EQ(core::ToUpperUtf8("\u043f\u0440\u0438\u0432\u0435\u0442 \u0451\u0436"),
              "\u041f\u0420\u0418\u0412\u0415\u0422 \u0401\u0416");
    // The division sign sits among the lower-case letters, and subtracting 32 would turn it into a
    // multiplication sign.
    EXPECT_EQ(core::ToUpperUtf8("\u00f7 \u00df 5\u2588"), "\u00f7 \u00df 5\u2588") << "no upper form stays";
}

TEST(Ascii, CaseTrimAndSplit) {
    EXPECT_EQ(core::ToUpperAscii("abc\xD0\xB6z"), "ABC\xD0\xB6Z") << "only ASCII letters change";
    EXPECT_EQ(core::ToLowerAscii("HeLLo"), "hello");
    EXPECT_TRUE(core::EqualsIgnoreCaseAscii("NaN", "nan"));
    EXPECT_FALSE(core::EqualsIgnoreCaseAscii("NaN", "nab"));
    EXPECT_EQ(core::TrimAscii(" \t x y \n"), "x y");
    // Three separators would give four pieces in the same way as here: empty pieces are kept,
    // including the one after the last separator.
    EXPECT_EQ(core::Split("a;;b;", ';'), (std::vector<std::string_view>{"a", "", "b", ""}));
    EXPECT_EQ(core::ReplaceAll("1,5,,", ",", "."), "1.5..");
}

} // namespace
