#pragma once
// UTF-8 decoding and encoding that never fails: every ill-formed sequence reads as
// one U+FFFD per maximal bad part, and unencodable code points write U+FFFD. Layout
// counts text in UTF-16 units, so the unit counts and index maps live here too.
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the code point starting at byte `pos` and moves `pos` past it. At or past
// the end it returns U+FFFD and leaves `pos` at the end.
char32_t DecodeUtf8At(std::string_view text, size_t& pos);
std::u32string DecodeUtf8(std::string_view text);
// Surrogates and values above U+10FFFF are written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);
bool IsValidUtf8(std::string_view text);
size_t CountCodePoints(std::string_view text);

// 2 for code points above U+FFFF, else 1.
inline size_t Utf16Units(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }
size_t Utf16Length(std::string_view text);
// The byte where the code point holding UTF-16 unit `unit` starts; past the end, the size.
size_t Utf16IndexToByte(std::string_view text, size_t unit);
// The number of UTF-16 units before byte `byte` (a byte inside a sequence counts its start).
size_t ByteToUtf16Index(std::string_view text, size_t byte);

std::u16string ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string FromUtf16(std::u16string_view text);

// Upper case for the game's three languages: ASCII, Latin-1 and Latin Extended-A
// letters (French accents, Œ), and Cyrillic; other code points stay.
char32_t ToUpper(char32_t codePoint);
std::string ToUpperUtf8(std::string_view text);

} // namespace core
