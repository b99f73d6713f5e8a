#pragma once
// Colour over a 0..1 span: keys blended linearly, the ends held. No keys is white.
#include "engine/render/Color.h"

#include <vector>

namespace engine {

struct ColorGradient {
    struct Key {
        float time = 0.0f;
        Color color{1.0f};
    };
    // Sorted by time.
    std::vector<Key> keys;

    Color Evaluate(float t) const {
        if (keys.empty()) return Color(1.0f);
        if (t <= keys.front().time) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (t > keys[i].time) continue;
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return keys[i - 1].color + (keys[i].color - keys[i - 1].color) * f;
        }
        return keys.back().color;
    }
};

} // namespace engine
