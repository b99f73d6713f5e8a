/*
 * Stores the elements by row and multiplies column vectors, so a product a * b applies b first and
 * then a. The methods left and up return the columns, which are the images of (1, 0) and (0, 1).
 */
#pragma once
// A 2x2 matrix for planar rotation: element rotation and rotating or homing shots.
#include "core/Math.h"

#include <cmath>
#include <string>

namespace Nimbra::Common {

struct Matrix2x2 {
    float _11 = 1, _12 = 0, _21 = 0, _22 = 1;

    constexpr Matrix2x2() = default;
    constexpr Matrix2x2(float a, float b, float c, float d)
        : _11(a)
        , _12(b)
        , _21(c)
        , _22(d) {}
    // A positive angle turns the x axis towards the y axis: a quarter turn takes (1, 0) to about
    // (0, 1).
    static Matrix2x2 Rotation(float angleRadians) {
        const float c = std::cos(angleRadians), s = std::sin(angleRadians);
        return {c, -s, s, c};
    }
    static constexpr Matrix2x2 Identity() { return {}; }
    core::Vec2 left() const { return {_11, _21}; }
    core::Vec2 up() const { return {_12, _22}; }
    friend core::Vec2 operator*(const Matrix2x2& m, core::Vec2 v) {
        return {v.x * m._11 + v.y * m._12, v.x * m._21 + v.y * m._22};
    }
    friend Matrix2x2 operator*(const Matrix2x2& a, const Matrix2x2& b) {
        return {a._11 * b._11 + a._12 * b._21, a._11 * b._12 + a._12 * b._22, a._21 * b._11 + a._22 * b._21,
                a._21 * b._12 + a._22 * b._22};
    }
    std::string ToString() const;
};

// The bounds are stored as given, with no check that min is at most max.
template <class T>
struct Range {
    T min{}, max{};
    Range() = default;
    Range(T lo, T hi)
        : min(lo)
        , max(hi) {}
};

} // namespace Nimbra::Common
