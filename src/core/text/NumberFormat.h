#pragma once
// Numbers as display text, without the locale: the specifiers N (digit groups
// of three joined by ","), F (fixed decimals), D (integer digits), X (hexadecimal)
// and G (general), each with an optional precision, and patterns of "0", "#", ","
// and "." such as "0.00" or "#,##0". Halves round away from zero. Patterns first cut
// the value to the digits its type holds (7 for float, 15 for double).
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Throw std::invalid_argument for a specifier they do not know. An empty specifier
// gives the general text.
std::string FormatNumber(double value, std::string_view specifier);
std::string FormatNumber(float value, std::string_view specifier);
std::string FormatNumber(int64_t value, std::string_view specifier);
std::string FormatNumber(uint64_t value, std::string_view specifier);

template <std::integral I>
std::string FormatNumber(I value, std::string_view specifier) {
    if constexpr (std::is_signed_v<I>)
        return FormatNumber(static_cast<int64_t>(value), specifier);
    else
        return FormatNumber(static_cast<uint64_t>(value), specifier);
}

// "0", "0.0", "0.00", ...: fixed decimals, no groups.
template <class T>
std::string FixedText(T value, int decimals) {
    return FormatNumber(value, "F" + std::to_string(decimals));
}
// "N0", "N2", ...: fixed decimals with digit groups.
template <class T>
std::string GroupedText(T value, int decimals = 0) {
    return FormatNumber(value, "N" + std::to_string(decimals));
}

} // namespace core
