#pragma once
// Colours as RGBA floats in [0, 1] and as 8-bit bytes. No gamma conversion
// anywhere: the numbers are the ones the shaders receive.
#include "core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Each channel clamped to [0, 1] and rounded to the nearest byte.
    Color32 ToColor32() const;

    bool operator==(const Color&) const = default;
};

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

inline Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
inline Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
inline Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
inline Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}

Color Lerp(const Color& a, const Color& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);

// Reads "#RRGGBB", "#RRGGBBAA" and the short "#RGB" and "#RGBA" (each digit doubled);
// the "#" may be left out, case does not matter. Anything else gives nothing.
std::optional<Color> ParseHexColor(std::string_view text);
// "RRGGBBAA" in upper case, without "#".
std::string ToHex(const Color& color);

} // namespace core
