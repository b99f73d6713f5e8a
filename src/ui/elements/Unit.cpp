/*
 * Turns lengths into style text and back. Parse looks for a suffix, hands what stands before it to
 * ParseFloat and reports a bad number as a warning; a failure comes back as an invalid unit, not
 * an exception.
 */
#include "ui/elements/Unit.h"

#include "framework/develop/DevTools.h"

#include <charconv>
#include <fmt/format.h>

namespace Nimbra::UI {

namespace {
// Accepts the text only if the number uses all of it, so "12 3" fails.
bool ParseFloat(std::string_view text, float& out) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // from_chars doesn't accept a leading plus, so it is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}
} // namespace

const char* UnitTypeName(UnitType type) {
    switch (type) {
    case UnitType::pixel:
        return "pixel";
    case UnitType::percent:
        return "percent";
    case UnitType::uv:
        return "uv";
    case UnitType::screenHeight:
        return "screenHeight";
    case UnitType::screenWidth:
        return "screenWidth";
    case UnitType::points:
        return "points";
    case UnitType::automatic:
        return "auto";
    case UnitType::invalid:
        return "invalid";
    }
    // Reached only by a value outside the enum, such as one cast from an int.
    return "invalid";
}

// Points come out as a bare number, which Parse reads as invalid.
std::string Unit::ToStyleString() const {
    const char* suffix = "";
    switch (type) {
    case UnitType::pixel:
        suffix = "px";
        break;
    case UnitType::percent:
        suffix = "%";
        break;
    case UnitType::screenHeight:
        suffix = "sh";
        break;
    case UnitType::screenWidth:
        suffix = "sw";
        break;
    default:
        break;
    }
    return fmt::format("{:.3f}{}", value, suffix);
}

Unit Unit::Parse(std::string_view text) {
    if (text == "auto") return {0.0f, UnitType::automatic};
    struct Suffix {
        std::string_view text;
        UnitType type;
    };
    static constexpr Suffix kSuffixes[] = {{"px", UnitType::pixel},
                                           {"%", UnitType::percent},
                                           {"sh", UnitType::screenHeight},
                                           {"sw", UnitType::screenWidth}};
    // For "50%" the px search finds nothing, % is found at 2, and "50" gives 50 percent.
    for (const Suffix& s : kSuffixes) {
        const size_t at = text.find(s.text);
        if (at == std::string_view::npos) continue;
        float v = 0.0f;
        if (ParseFloat(text.substr(0, at), v)) return {v, s.type};
        // The last suffix in the table, so returning here ends the search with the same result as
        // falling out of the loop; only the report differs, adding the rejected part.
        if (s.type == UnitType::screenWidth) {
            Develop::DevTools::Report(
                fmt::format("Ошибка парсинга единиц стиля {}|{}->not a number", text, text.substr(0, at)), "",
                Develop::ReportLevel::warning);
            return {0.0f, UnitType::invalid};
        }
        Develop::DevTools::Report(fmt::format("Ошибка парсинга единиц стиля {}->not a number", text), "",
                                  Develop::ReportLevel::warning);
    }
    // Text with no known suffix gets here without a report.
    return {0.0f, UnitType::invalid};
}

} // namespace Nimbra::UI
