/*
 * Formats floating-point values by letting std::to_chars round them in scientific form, then
 * rearranging the digits it produced. The digits and the exponent are pulled apart, the exponent
 * picks one of three layouts, and trailing zeros are dropped from the fraction in each of them. No
 * arithmetic is done on the value itself, so nothing is rounded twice.
 */
#include "core/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core {
namespace {

// The callers pass the fraction's digits alone with `pointAt` 0, so an all-zero fraction comes
// back empty and they then leave out the point.
void StripFraction(std::string& digits, size_t pointAt) {
    // Drops trailing zeros after the point, and the point when nothing follows it.
    while (digits.size() > pointAt && digits.back() == '0')
        digits.pop_back();
}

} // namespace

std::string GeneralText(double value, int significant) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    significant = std::clamp(significant, 1, 17);

    // Correctly rounded digits first, "d.ddde+XX"; the notation is chosen from their exponent.
    char buffer[64];
    // The precision counts digits after the point, hence one less than `significant`.
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());

    std::string out = negative ? "-" : "";
    // The exponent is taken after rounding: 9999999.6 at 7 digits becomes "1.000000e+07", and 7 >=
    // 7 gives "1E+07".
    if (exponent < -4 || exponent >= significant) {
        std::string mantissa = digits.substr(0, 1);
        std::string fraction = digits.substr(1);
        StripFraction(fraction, 0);
        out += mantissa;
        if (!fraction.empty()) out += "." + fraction;
        out += exponent < 0 ? "E-" : "E+";
        int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    if (exponent < 0) {
        // 0.00012 has exponent -4, so three zeros go ahead of its digits.
        std::string fraction = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        StripFraction(fraction, 0);
        return out + "0." + fraction;
    }
    // 1234.5 at 7 digits gives "1234500" and exponent 3: four integer digits, then "500" cut to
    // "5". The exponent is below `significant` here, so the split stays inside the digits.
    size_t integerDigits = static_cast<size_t>(exponent) + 1;
    std::string fraction = digits.substr(integerDigits);
    StripFraction(fraction, 0);
    out += digits.substr(0, integerDigits);
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

std::string IntToText(int64_t value) { return std::to_string(value); }
std::string UIntToText(uint64_t value) { return std::to_string(value); }

} // namespace core
