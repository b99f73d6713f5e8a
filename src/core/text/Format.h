#pragma once
// Text templates with numbered holes: "{0}", "{1,-5}" (aligned in a field of 5,
// left), "{0:N0}" (a number specifier, see NumberFormat.h), "{0,8:0.00}", and "{{"
// / "}}" for literal braces. Field widths count UTF-16 units. A malformed template, or a hole whose number
// has no argument, throws std::invalid_argument naming the template and the place.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace core {

// One argument: text, an integer, a float, a double or a bool. Text is viewed, not
// copied, so the argument must outlive the call (temporaries in the call are fine).
class FormatArg {
public:
    FormatArg(std::string_view text)
        : kind_(Kind::Text)
        , text_(text) {}
    FormatArg(const std::string& text)
        : FormatArg(std::string_view(text)) {}
    FormatArg(const char* text)
        : FormatArg(std::string_view(text ? text : "")) {}
    FormatArg(bool value)
        : kind_(Kind::Bool)
        , int_(value) {}
    FormatArg(int value)
        : kind_(Kind::Int)
        , int_(value) {}
    FormatArg(long value)
        : kind_(Kind::Int)
        , int_(value) {}
    FormatArg(long long value)
        : kind_(Kind::Int)
        , int_(value) {}
    FormatArg(unsigned value)
        : kind_(Kind::UInt)
        , uint_(value) {}
    FormatArg(unsigned long value)
        : kind_(Kind::UInt)
        , uint_(value) {}
    FormatArg(unsigned long long value)
        : kind_(Kind::UInt)
        , uint_(value) {}
    FormatArg(float value)
        : kind_(Kind::Float)
        , double_(value) {}
    FormatArg(double value)
        : kind_(Kind::Double)
        , double_(value) {}
    FormatArg(char* text)
        : FormatArg(static_cast<const char*>(text)) {}
    // A char would silently read as a number and any other pointer as a bool.
    FormatArg(char) = delete;
    template <class T>
    FormatArg(T*) = delete;

    // The argument as text under a specifier; specifiers are ignored for text and bools.
    std::string Text(std::string_view specifier) const;
    // The whole number a plural counts by: a number, or text that is one whole number;
    // false for anything else.
    bool Count(int64_t& count) const;

private:
    enum class Kind { Text, Bool, Int, UInt, Float, Double };
    Kind kind_;
    std::string_view text_;
    int64_t int_ = 0;
    uint64_t uint_ = 0;
    double double_ = 0.0;
};

// Which of a word's plural forms a count takes, 0 being the first form written; an
// index past the forms given takes the last one.
using PluralRule = size_t (*)(int64_t count);
// One form for exactly one, the other for every other count.
size_t EnglishPlural(int64_t count);

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args,
                       PluralRule plural = EnglishPlural);

template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return FormatWith(pattern, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatWith(pattern, list);
    }
}

} // namespace core
