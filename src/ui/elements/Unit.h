#pragma once
// Lengths as screens write them: a number with what it measures. A bare number is
// a pixel length; Points, Percent, Pixels, ScreenHeight and ScreenWidth (and the
// _pt, _pc, _px literals) say the unit where it is written.
#include <string>
#include <string_view>

namespace Nimbra::UI {

enum class UnitType : int {
    pixel = 0,
    percent = 1,
    uv = 2,
    screenHeight = 3,
    screenWidth = 4,
    points = 5,
    automatic = 6,
    invalid = 7
};

const char* UnitTypeName(UnitType type);

struct Unit {
    float value = 0.0f;
    UnitType type = UnitType::pixel;

    constexpr Unit() = default;
    constexpr Unit(float v)
        : value(v) {}
    constexpr Unit(float v, UnitType t)
        : value(v)
        , type(t) {}
    static constexpr Unit SH(float v) { return {v, UnitType::screenHeight}; }
    static constexpr Unit zero() { return {}; }

    // Three decimals and the unit's suffix ("px", "%", "sh", "sw"; none for the rest).
    std::string ToStyleString() const;
    // "auto", or a number followed by one of "px", "%", "sh", "sw"; anything else is 0 invalid.
    static Unit Parse(std::string_view text);

    friend constexpr bool operator==(Unit, Unit) = default;
    friend constexpr Unit operator*(Unit u, float f) { return {u.value * f, u.type}; }
    friend constexpr Unit operator/(Unit u, float f) { return {u.value / f, u.type}; }
    friend constexpr Unit operator+(Unit u, float f) { return {u.value + f, u.type}; }
    friend constexpr Unit operator-(Unit u, float f) { return {u.value - f, u.type}; }
};

#define TARVOK_UI_UNIT_HELPER(Name, Type)                                                                    \
    struct Name {                                                                                            \
        float value;                                                                                         \
        constexpr explicit Name(float v)                                                                     \
            : value(v) {}                                                                                    \
        constexpr operator Unit() const { return {value, UnitType::Type}; }                                  \
    };
TARVOK_UI_UNIT_HELPER(Points, points)
TARVOK_UI_UNIT_HELPER(Percent, percent)
TARVOK_UI_UNIT_HELPER(Pixels, pixel)
TARVOK_UI_UNIT_HELPER(ScreenHeight, screenHeight)
TARVOK_UI_UNIT_HELPER(ScreenWidth, screenWidth)
#undef TARVOK_UI_UNIT_HELPER

namespace literals {
constexpr Unit operator""_pt(long double v) { return {static_cast<float>(v), UnitType::points}; }
constexpr Unit operator""_pt(unsigned long long v) { return {static_cast<float>(v), UnitType::points}; }
constexpr Unit operator""_pc(long double v) { return {static_cast<float>(v), UnitType::percent}; }
constexpr Unit operator""_pc(unsigned long long v) { return {static_cast<float>(v), UnitType::percent}; }
constexpr Unit operator""_px(long double v) { return {static_cast<float>(v), UnitType::pixel}; }
constexpr Unit operator""_px(unsigned long long v) { return {static_cast<float>(v), UnitType::pixel}; }
} // namespace literals

} // namespace Nimbra::UI
