// The browser build's standard library has integer <charconv> only. These give its
// floating-point overloads the standard's results: parsing in the "C" locale (the
// only one a WebAssembly program has) with no leading space, sign or hex prefix, and
// printing the shortest text that reads back to the same value.
#pragma once
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace tarvok_charconv {

// Reads the longest number at the front of the range by running strtof or strtod on a copy.
// "12.5px" gives 12.5 and a pointer to the 'p'. On either error `value` keeps what it held before.
template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // strtod would skip leading blanks and accept a plus sign, so both are refused before it runs.
    // An empty range or a lone "-" ends here too.
    if (p == last || *p == '+' || *p == ' ' || *p == '\t' || *p == '\n') return {first, std::errc::invalid_argument};
    // The range has no terminating null, which strtod needs; the copy also keeps it from reading
    // past `last`.
    std::string text(first, last);
    // strtod reads hexadecimal after "0x"; from_chars reads only the "0".
    const size_t sign = size_t(p - first);
    // "-0x1F" has sign 1 and is cut to "-0", so the result is minus zero and the returned pointer
    // stands on the 'x'.
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
        text.resize(sign + 1);
    char* end = nullptr;
    // A successful strtod leaves errno alone, so an old ERANGE would otherwise be taken for this
    // call's.
    errno = 0;
    // A float goes through strtof because reading a double and narrowing it would round twice.
    const T parsed = sizeof(T) == sizeof(float) ? T(std::strtof(text.c_str(), &end)) : T(std::strtod(text.c_str(), &end));
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    // The distance read in the copy is the same distance in the caller's range.
    const char* ptr = first + (end - text.c_str());
    // ERANGE may also accompany a tiny result that is not zero; that one is still stored. Only
    // overflow to infinity and underflow to zero are reported.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == T(0))) return {ptr, std::errc::result_out_of_range};
    value = parsed;
    return {ptr, std::errc()};
}

// Writes all of the text or none of it, and adds no terminating null.
inline std::to_chars_result Copy(char* first, char* last, const char* text, size_t size) {
    if (size_t(last - first) < size) return {last, std::errc::value_too_large};
    std::memcpy(first, text, size);
    return {first + size, std::errc()};
}

// The shortest decimal digits that read back to `value`, and the exponent of the first.
template <class T>
void ShortestDigits(T value, std::string& digits, int& exponent) {
    char buffer[64];
    // 9 significant digits identify any float and 17 any double, so the last round is good enough
    // without a match.
    const int maxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
    // For 0.25 the first round prints "2e-01", which reads back as 0.2; the second prints
    // "2.5e-01", which matches. That leaves digits "25" and exponent -1.
    for (int precision = 1; precision <= maxDigits; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, double(value));
        const T back = sizeof(T) == sizeof(float) ? T(std::strtof(buffer, nullptr)) : T(std::strtod(buffer, nullptr));
        if (back == value || precision == maxDigits) break;
    }
    const char* e = std::strchr(buffer, 'e');
    exponent = std::atoi(e + 1);
    digits.clear();
    for (const char* c = buffer; c != e; ++c)
        if (*c >= '0' && *c <= '9') digits += *c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

// Builds the scientific and the fixed text from the same digits, then picks by format. General
// takes the scientific text only if it is strictly shorter: 100000 becomes "1e+05", but 10000
// stays "10000" because both have five characters.
template <class T>
std::to_chars_result Shortest(char* first, char* last, T value, std::chars_format format) {
    if (std::isnan(value)) return Copy(first, last, std::signbit(value) ? "-nan" : "nan", std::signbit(value) ? 4 : 3);
    if (std::isinf(value)) return Copy(first, last, value < 0 ? "-inf" : "inf", value < 0 ? 4 : 3);
    std::string sign = std::signbit(value) ? "-" : "";
    // The sign comes from signbit because minus zero does not compare below zero; it prints as
    // "-0".
    if (value == T(0)) {
        const std::string zero = sign + (format == std::chars_format::scientific ? "0e+00" : "0");
        return Copy(first, last, zero.data(), zero.size());
    }
    std::string digits;
    int exponent = 0;
    // NaN and infinity must be gone by now: their printed text has no exponent, and ShortestDigits
    // looks for the 'e'.
    ShortestDigits(std::fabs(value), digits, exponent);

    std::string scientific = sign + digits.substr(0, 1);
    if (digits.size() > 1) scientific += "." + digits.substr(1);
    char tail[16];
    // The exponent has its sign and at least two digits, as printf writes it: 7 gives "e+07".
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    scientific += tail;

    std::string fixed = sign;
    const int count = int(digits.size());
    if (exponent < 0) {
        // For 0.0025 the digits are "25" and the exponent is -3, so two zeros go between "0." and
        // the digits.
        fixed += "0." + std::string(size_t(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= count) {
        // An integer: of the texts of this length, its exact digits are the nearest.
        char whole[512];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(double(value)));
        fixed += whole;
    } else {
        // For 12.5 the digits are "125" and the exponent is 1, so the point goes after two digits.
        fixed += digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
    }
    const std::string& chosen = format == std::chars_format::scientific ? scientific
                                : format == std::chars_format::fixed    ? fixed
                                : scientific.size() < fixed.size()      ? scientific
                                                                        : fixed;
    return Copy(first, last, chosen.data(), chosen.size());
}

inline std::to_chars_result Printf(char* first, char* last, double value, std::chars_format format, int precision) {
    // The precision counts digits after the point for fixed and scientific, but significant digits
    // for %g: 3.14159 at precision 2 is "3.14" fixed and "3.1" general.
    const char* pattern = format == std::chars_format::fixed ? "%.*f" : format == std::chars_format::scientific ? "%.*e" : "%.*g";
    char buffer[512];
    const int size = std::snprintf(buffer, sizeof buffer, pattern, precision, value);
    // snprintf returns the length the whole text needs, so a text cut off by the buffer is refused
    // here and not copied.
    if (size < 0 || size_t(size) >= sizeof buffer) return {last, std::errc::value_too_large};
    return Copy(first, last, buffer, size_t(size));
}

} // namespace tarvok_charconv

// The desktop's tests compare the helpers above with its own standard library.
#ifndef TARVOK_CHARCONV_HELPERS_ONLY
namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value, chars_format = chars_format::general) {
    return tarvok_charconv::Parse(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value, chars_format = chars_format::general) {
    return tarvok_charconv::Parse(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return tarvok_charconv::Shortest(first, last, value, chars_format::general);
}
// Keeping T as float matters: 0.1f prints as "0.1", while widened to double it would need many
// more digits to read back.
inline to_chars_result to_chars(char* first, char* last, float value) {
    return tarvok_charconv::Shortest(first, last, value, chars_format::general);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return tarvok_charconv::Shortest(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return tarvok_charconv::Shortest(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    return tarvok_charconv::Printf(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
    return tarvok_charconv::Printf(first, last, double(value), format, precision);
}

} // namespace std
#endif
