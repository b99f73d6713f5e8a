/*
 * Turns text into numbers along two paths that share only the trimming of blanks. Reals lose their
 * sign first, are matched against the two special words, then pass a filter that drops group
 * commas before std::from_chars reads them. Integers go to std::from_chars almost as they are, so
 * a comma fails there. On both paths the reader must stop exactly at the end of the text, which is
 * what rejects trailing characters.
 */
#include "core/text/NumberParse.h"

#include "core/text/Ascii.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace core {
namespace {

// Splits off the sign; `negative` says which one it was.
std::string_view Unsigned(std::string_view text, bool& negative) {
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return text;
}

// The number text with group separators removed, or nothing when the shape is wrong.
std::optional<std::string> Cleaned(std::string_view body) {
    std::string out;
    bool seenPoint = false;
    bool seenExponent = false;
    bool seenDigit = false;
    for (char c : body) {
        if (c == ',') {
            // Groups exist only in the integer part: "1,234.5" becomes "1234.5", but "1.5,0" gives
            // nothing.
            if (seenPoint || seenExponent) return std::nullopt;
            continue;
        }
        if (c == '.')
            seenPoint = true;
        else if (c == 'e' || c == 'E')
            seenExponent = true;
        else if (c >= '0' && c <= '9')
            seenDigit = seenDigit || !seenExponent;
        else if (!(seenExponent && (c == '+' || c == '-')))
            return std::nullopt;
        out += c;
    }
    // Only digits ahead of the exponent count, so ".", "e5" and an empty body all end here.
    if (!seenDigit) return std::nullopt;
    return out;
}

template <class F>
std::optional<F> ParseReal(std::string_view text) {
    bool negative = false;
    std::string_view body = Unsigned(TrimAscii(text), negative);
    F sign = negative ? F(-1) : F(1);
    if (EqualsIgnoreCaseAscii(body, "NaN")) return std::numeric_limits<F>::quiet_NaN();
    if (EqualsIgnoreCaseAscii(body, "Infinity")) return sign * std::numeric_limits<F>::infinity();
    auto cleaned = Cleaned(body);
    if (!cleaned) return std::nullopt;
    const char* first = cleaned->data();
    const char* last = first + cleaned->size();
    F value{};
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // A repeated point or exponent gets through Cleaned and is caught here: "1.2.3" is read up to
    // "1.2", short of the end.
    if (end != last) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the exponent's sign and the leading digits.
        size_t e = cleaned->find_first_of("eE");
        bool tiny = e != std::string::npos && e + 1 < cleaned->size() && (*cleaned)[e + 1] == '-';
        // For a float, "1e-50" is tiny by its minus sign alone, while "1e39" is read again as a
        // double, is not below 1 and so gives infinity.
        if (e == std::string::npos || !tiny) {
            double wide = 0;
            auto wideResult = std::from_chars(first, last, wide);
            tiny = wideResult.ec == std::errc() && std::fabs(wide) < 1.0;
        }
        return tiny ? sign * F(0) : sign * std::numeric_limits<F>::infinity();
    }
    if (error != std::errc()) return std::nullopt;
    // The sign is multiplied in last, so "-0" keeps its negative zero.
    return sign * value;
}

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    text = TrimAscii(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // std::from_chars takes no plus, hence the removal above, but it does take a minus for
        // signed types; without this test "+-5" would read as -5.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    I value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }
std::optional<int32_t> ParseInt(std::string_view text) { return ParseInteger<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }
std::optional<uint32_t> ParseUInt(std::string_view text) { return ParseInteger<uint32_t>(text); }
std::optional<uint64_t> ParseUInt64(std::string_view text) { return ParseInteger<uint64_t>(text); }

} // namespace core
