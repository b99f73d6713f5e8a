/*
 * Turns numbers into display text by way of a Decimal, a string of digits with a point position,
 * so that rounding and grouping work on digits and not on binary fractions. FormatReal and
 * FormatInteger first try the specifier as a letter with a precision, then as a pattern. Either
 * way they end up with a Layout, and Render rounds the Decimal to it and writes the text. General
 * text and hexadecimal go around Render.
 */
#include "core/text/NumberFormat.h"

#include "core/text/Ascii.h"
#include "core/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace core {
namespace {

constexpr int kMaxDecimals = 30;

// A magnitude as decimal digits: value = 0.digits x 10^point, without leading zeros.
struct Decimal {
    // Kept apart from the digits, so it can still be set when rounding leaves zero; Render then
    // drops the sign.
    bool negative = false;
    std::string digits;
    int point = 0;
};

// Takes plain digits with an optional '-' and '.', no exponent. "0.05" has its point at 1 and
// digits "005"; dropping two leading zeros leaves "5" with point 1 - 2 = -1, which is 0.5 x 10^-1.
// Zero becomes empty digits with point 0.
Decimal FromPlainText(std::string_view text) {
    Decimal d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    size_t dot = text.find('.');
    d.point = static_cast<int>(dot == std::string_view::npos ? text.size() : dot);
    for (char c : text)
        if (c != '.') d.digits += c;
    size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) lead = d.digits.size();
    d.digits.erase(0, lead);
    d.point = d.digits.empty() ? 0 : d.point - static_cast<int>(lead);
    return d;
}

// Keeps `decimals` digits after the point, rounding the first dropped digit's half up.
void RoundAt(Decimal& d, int decimals) {
    // The number of leading digits that survive. When it is negative, even the first digit lies
    // more than one place beyond the last one kept, so the value rounds to zero.
    int keep = d.point + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (!up) {
        // With keep at 0 no digits remain, and the value takes the same form as any other zero.
        if (d.digits.find_first_not_of('0') == std::string::npos) {
            d.digits.clear();
            d.point = 0;
        }
        return;
    }
    int i = keep - 1;
    for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i)
        d.digits[static_cast<size_t>(i)] = '0';
    if (i >= 0) {
        ++d.digits[static_cast<size_t>(i)];
    } else {
        // The carry ran through every kept digit: 9.96 to one decimal keeps "99", turns it into
        // "00", then "100" with the point moved from 1 to 2, which is 10.0.
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    }
}

// The exact value rounded at `decimals`, ties away from zero. A tie needs a value whose
// binary fraction ends within decimals + 1 places, and then printing one more digit is exact.
Decimal ExactDecimal(double value, int decimals) {
    // The largest double has 309 integer digits; with a sign, a point and up to 31 decimals that
    // still fits.
    char buffer[400];
    // 0.125 at two decimals may tie, as 0.125 x 8 is whole, so "0.125" is printed and RoundAt
    // makes it 0.13. 1.005 is stored slightly low and 1.005 x 8 is not whole, so it is printed
    // straight to "1.00"; an extra digit would show "1.005" and wrongly round up.
    bool mayTie = std::trunc(std::ldexp(value, decimals + 1)) == std::ldexp(value, decimals + 1);
    int printed = mayTie ? decimals + 1 : decimals;
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, printed).ptr;
    Decimal d = FromPlainText(std::string_view(buffer, static_cast<size_t>(end - buffer)));
    RoundAt(d, decimals);
    return d;
}

// The value cut to `significant` digits first, as patterns see it.
Decimal SignificantDecimal(double value, int significant) {
    char buffer[64];
    auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1)
            .ptr;
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    size_t e = text.find('e');
    Decimal d = FromPlainText(text.substr(0, e));
    int exponent = 0;
    // from_chars accepts a '-' but not a '+', so a plus is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // The mantissa has its point after one digit, so 1234.5, printed as 1.2345e+03, goes from
    // point 1 to point 4.
    d.point += exponent;
    return d;
}

// Going through text keeps every digit of a 64-bit value, which a double could not.
Decimal IntegerDecimal(bool negative, uint64_t magnitude) {
    return FromPlainText((negative ? "-" : "") + std::to_string(magnitude));
}

// How many digits Render must and may show. With minInteger at 0 a half is written ".5", with 1 it
// is "0.5".
struct Layout {
    int minInteger = 1;
    int minFraction = 0;
    int maxFraction = 0;
    bool groups = false;
};

std::string Render(Decimal d, const Layout& layout) {
    RoundAt(d, layout.maxFraction);
    // Only zeros behind the point go, so 100 keeps its digits. Those that minFraction demands are
    // put back further down.
    while (!d.digits.empty() && d.digits.back() == '0' && static_cast<int>(d.digits.size()) > d.point)
        d.digits.pop_back();
    int size = static_cast<int>(d.digits.size());
    std::string integer;
    std::string fraction;
    if (d.point > 0) {
        integer = d.digits.substr(0, static_cast<size_t>(std::min(d.point, size)));
        // When the point lies beyond the stored digits, as for a large value cut to 15 digits,
        // zeros fill the gap.
        integer.append(static_cast<size_t>(std::max(0, d.point - size)), '0');
        if (d.point < size) fraction = d.digits.substr(static_cast<size_t>(d.point));
    } else {
        // A point at or below zero means zeros right after the decimal point: "5" with point -1
        // gives the fraction "05".
        fraction = std::string(static_cast<size_t>(-d.point), '0') + d.digits;
    }
    // Padding comes before grouping, so the added zeros are grouped too: 12 under "0,000" gives
    // "0,012".
    if (static_cast<int>(integer.size()) < layout.minInteger)
        integer.insert(0, static_cast<size_t>(layout.minInteger) - integer.size(), '0');
    if (static_cast<int>(fraction.size()) < layout.minFraction)
        fraction.append(static_cast<size_t>(layout.minFraction) - fraction.size(), '0');

    // A value that rounded to nothing loses its sign: -0.004 under "F2" gives "0.00".
    std::string out = d.negative && !d.digits.empty() ? "-" : "";
    for (size_t i = 0; i < integer.size(); ++i) {
        // Counts from the right: 1234567 has seven digits, so commas go before indexes 1 and 4,
        // giving "1,234,567".
        if (layout.groups && i > 0 && (integer.size() - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

[[noreturn]] void BadSpec(std::string_view specifier, const char* why) {
    throw std::invalid_argument("number format \"" + std::string(specifier) + "\": " + why);
}

// A pattern of '0' (a digit always shown), '#' (a digit shown when needed), ',' (groups) and '.'.
Layout PatternLayout(std::string_view specifier) {
    Layout layout;
    layout.minInteger = 0;
    bool afterPoint = false;
    for (char c : specifier) {
        if (c == '.') {
            if (afterPoint) BadSpec(specifier, "more than one decimal point");
            afterPoint = true;
        } else if (c == ',') {
            if (afterPoint) BadSpec(specifier, "digit groups after the decimal point");
            // Where the comma stands among the integer digits makes no difference; one is enough
            // to group them all by threes.
            layout.groups = true;
        } else if (c == '0' || c == '#') {
            if (!afterPoint) {
                layout.minInteger += c == '0' ? 1 : 0;
            } else {
                layout.maxFraction += 1;
                // A '0' also fixes the places before it: "0.0#" shows one or two decimals, but
                // "0.#0" always two.
                if (c == '0') layout.minFraction = layout.maxFraction;
            }
        } else {
            BadSpec(specifier, "unknown specifier");
        }
    }
    layout.maxFraction = std::min(layout.maxFraction, kMaxDecimals);
    return layout;
}

// A standard specifier: a letter and an optional precision of up to two digits.
bool StandardSpec(std::string_view specifier, char& letter, int& precision) {
    // False sends the caller on to PatternLayout, which accepts "0.0" but throws for a leftover
    // such as "N0x". letter and precision may have been written by then.
    if (specifier.empty() || specifier.size() > 3) return false;
    letter = ToUpperAscii(specifier.front());
    if (letter < 'A' || letter > 'Z') return false;
    // Marks a missing precision, which the callers tell apart from an explicit 0.
    precision = -1;
    if (specifier.size() > 1) {
        precision = 0;
        for (char c : specifier.substr(1)) {
            if (!IsDigitAscii(c)) return false;
            precision = precision * 10 + (c - '0');
        }
    }
    return true;
}

std::string Hex(uint64_t bits, int width, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // Runs at least once, so zero gives "0".
    do {
        out.insert(out.begin(), digits[bits & 15]);
        bits >>= 4;
    } while (bits != 0);
    // The cast keeps the comparison signed, so a width of -1 adds no padding.
    if (static_cast<int>(out.size()) < width) out.insert(0, static_cast<size_t>(width) - out.size(), '0');
    return out;
}

std::string FormatReal(double value, std::string_view specifier, int significant) {
    if (specifier.empty()) return GeneralText(value, significant);
    // NaN and infinity have no digits to lay out. They return before the specifier is checked, so
    // even an unknown one does not throw for them.
    if (std::isnan(value) || std::isinf(value)) return GeneralText(value, significant);
    char letter = 0;
    int precision = -1;
    if (StandardSpec(specifier, letter, precision)) {
        int decimals = std::min(precision < 0 ? 2 : precision, kMaxDecimals);
        switch (letter) {
        case 'F':
            return Render(ExactDecimal(value, decimals), {1, decimals, decimals, false});
        case 'N':
            return Render(ExactDecimal(value, decimals), {1, decimals, decimals, true});
        case 'G':
            // "G" and "G0" both use the digits of the value's type.
            return GeneralText(value, precision <= 0 ? significant : precision);
        case 'D':
        case 'X':
            BadSpec(specifier, "needs an integer");
        default:
            BadSpec(specifier, "unknown specifier");
        }
    }
    // Patterns see the shortened value, unlike F and N: 1.005 as a double becomes
    // 1.00500000000000, so "0.00" gives "1.01" where "F2" gives "1.00".
    return Render(SignificantDecimal(value, significant), PatternLayout(specifier));
}

std::string FormatInteger(bool negative, uint64_t magnitude, uint64_t bits, std::string_view specifier) {
    Decimal d = IntegerDecimal(negative, magnitude);
    if (specifier.empty()) return Render(d, {});
    char letter = 0;
    int precision = -1;
    if (StandardSpec(specifier, letter, precision)) {
        int decimals = std::min(precision < 0 ? 2 : precision, kMaxDecimals);
        switch (letter) {
        case 'D':
            // The sign is not counted in the width, so -5 under "D3" gives "-005". A missing
            // precision of -1 is raised to one digit.
            return Render(d, {std::max(precision, 1), 0, 0, false});
        case 'X':
            // The case of the letter chooses the case of the digits: 255 gives "00FF" under "X4"
            // and "00ff" under "x4".
            return Hex(bits, precision, specifier.front() == 'X');
        case 'F':
            return Render(d, {1, decimals, decimals, false});
        case 'N':
            return Render(d, {1, decimals, decimals, true});
        case 'G':
            return Render(d, {});
        default:
            BadSpec(specifier, "unknown specifier");
        }
    }
    return Render(d, PatternLayout(specifier));
}

} // namespace

std::string FormatNumber(double value, std::string_view specifier) {
    return FormatReal(value, specifier, 15);
}
std::string FormatNumber(float value, std::string_view specifier) { return FormatReal(value, specifier, 7); }

std::string FormatNumber(int64_t value, std::string_view specifier) {
    // Negating as unsigned is defined for INT64_MIN too, where -value would overflow.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // Hexadecimal shows the bits of the narrowest of 32 and 64 that holds the value.
    uint64_t bits = value >= INT32_MIN && value <= INT32_MAX ? static_cast<uint32_t>(value)
                                                             : static_cast<uint64_t>(value);
    // The sign and magnitude serve the decimal forms, the bits only X: -1 is "-1" under "D" and
    // "FFFFFFFF" under "X".
    return FormatInteger(value < 0, magnitude, bits, specifier);
}

std::string FormatNumber(uint64_t value, std::string_view specifier) {
    return FormatInteger(false, value, value, specifier);
}

} // namespace core
