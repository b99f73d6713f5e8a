/*
 * Converts colours between float channels, bytes and hex text, and blends them channel by channel.
 * Both text directions pass through Color32, so text carries 8 bits per channel.
 */
#include "core/math/Color.h"

#include "core/math/Scalar.h"

#include <cmath>

namespace core {
namespace {

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255.0f)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color LerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    int digits[8] = {};
    for (size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    bool shortForm = n <= 4;
    size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 255, so text with three or six digits gives an opaque colour.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t c = 0; c < channels; ++c) {
        // Multiplying by 17 doubles a hex digit: 8 becomes 136, which is 0x88, the same as 8 * 16
        // + 8.
        int value = shortForm ? digits[c] * 17 : digits[2 * c] * 16 + digits[2 * c + 1];
        bytes[c] = static_cast<uint8_t>(value);
    }
    return Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
}

std::string ToHex(const Color& color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    Color32 c = color.ToColor32();
    std::string text;
    for (uint8_t byte : {c.r, c.g, c.b, c.a}) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

} // namespace core
