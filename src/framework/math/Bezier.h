/*
 * Weights the control points by powers of t and u = 1 - t, so each curve starts at src for t = 0
 * and ends at dst for t = 1.
 */
#pragma once
// Quadratic and cubic Bezier points and the cubic's tangent; t is not clamped.
#include "core/Math.h"

namespace Nimbra::Common {

class Bezier {
public:
    template <class T>
    static T BezierQuadratic(const T& src, const T& p, const T& dst, float t) {
        const float u = 1 - t;
        return u * u * src + 2 * t * u * p + t * t * dst;
    }
    static core::Vec3 BezierCubic(core::Vec3 src, core::Vec3 p1, core::Vec3 p2, core::Vec3 dst, float t) {
        const float u = 1 - t;
        return u * u * u * src + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * dst;
    }
    // The derivative of BezierCubic by t, not normalised: at t = 0 it is 3 * (p1 - src), which is
    // zero when those points coincide.
    static core::Vec3 BezierCubicTangent(core::Vec3 src, core::Vec3 p1, core::Vec3 p2, core::Vec3 dst,
                                         float t) {
        const float u = 1 - t;
        return 3 * u * u * (p1 - src) + 6 * u * t * (p2 - p1) + 3 * t * t * (dst - p2);
    }
};

} // namespace Nimbra::Common
