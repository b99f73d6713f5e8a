#pragma once
// A 2 x 2 rotation for the hit test: four floats row-major; left is the first
// column and up the second.
#include "core/Math.h"

#include <cmath>

namespace Nimbra::UI {

struct Matrix2x2 {
    float m[4] = {1.0f, 0.0f, 0.0f, 1.0f};

    static Matrix2x2 Identity() { return {}; }
    static Matrix2x2 Rotation(float radians) {
        const float c = std::cos(radians), s = std::sin(radians);
        return {{c, -s, s, c}};
    }
    core::Vec2 left() const { return {m[0], m[2]}; }
    core::Vec2 up() const { return {m[1], m[3]}; }
    friend Matrix2x2 operator*(const Matrix2x2& a, const Matrix2x2& b) {
        return {{a.m[0] * b.m[0] + a.m[1] * b.m[2], a.m[0] * b.m[1] + a.m[1] * b.m[3],
                 a.m[2] * b.m[0] + a.m[3] * b.m[2], a.m[2] * b.m[1] + a.m[3] * b.m[3]}};
    }
};

} // namespace Nimbra::UI
