#pragma once
// Byte-wise text helpers that touch only ASCII letters and blanks, so they are safe
// on UTF-8 and never depend on the locale.
#include <string>
#include <string_view>
#include <vector>

namespace core {

inline bool IsSpaceAscii(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
inline bool IsDigitAscii(char c) { return c >= '0' && c <= '9'; }
inline char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
inline char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

std::string_view TrimAscii(std::string_view text);
// Every piece between separators, empty ones included ("a;;b;" gives 4 pieces).
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace core
