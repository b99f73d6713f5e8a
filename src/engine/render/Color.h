#pragma once
// Colours: 8-bit per channel for vertices and pixels, float RGBA for material
// values. Both are linear 0..1 in meaning; Color32 is the packed form.
#include "core/Math.h"

#include <cstdint>

namespace engine {

using Color = core::Vec4;

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color32, Color32) = default;
};

inline Color32 ToColor32(const Color& c) {
    auto channel = [](float v) {
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

inline Color ToColor(Color32 c) { return Color(c.r, c.g, c.b, c.a) / 255.0f; }

} // namespace engine
