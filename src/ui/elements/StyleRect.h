/*
 * Holds plain values that are copied, blended and compared without checks: edges may be inverted,
 * which makes Width or Height negative. No conversion between units happens here, so arithmetic on
 * two rectangles makes sense only when their units match.
 */
#pragma once
// Four edges and a unit: padding (insets in the unit), client and crop rectangles
// (absolute pixel edges) and uv rectangles. Built from left, top, right, bottom.
#include "core/Math.h"
#include "ui/elements/Metrics.h"

#include <limits>
#include <string>

namespace Nimbra::UI {

struct StyleRect {
    float top = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    UnitType unitType = UnitType::pixel;

    constexpr StyleRect() = default;
    // Arguments run left, top, right, bottom, while the fields are declared top first.
    constexpr StyleRect(float l, float t, float r, float b, UnitType type)
        : top(t)
        , left(l)
        , right(r)
        , bottom(b)
        , unitType(type) {}
    // The default unit is read when the rectangle is built; changing it later doesn't affect
    // existing ones.
    StyleRect(float l, float t, float r, float b)
        : StyleRect(l, t, r, b, Metrics::defaultUnit) {}

    // Wider than any screen, for clips that clip nothing.
    static constexpr StyleRect Unbounded() {
        // Meant for comparing edges: Width and Height of this rectangle overflow to infinity.
        constexpr float big = std::numeric_limits<float>::max();
        return {-big, -big, big, big, UnitType::pixel};
    }

    core::Vec2 topLeft() const { return {left, top}; }
    core::Vec2 bottomRight() const { return {right, bottom}; }
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }

    // The unit comes from a, and t is not clamped, so values outside 0 to 1 extrapolate.
    static StyleRect Lerp(const StyleRect& a, const StyleRect& b, float t) {
        return {a.left + (b.left - a.left) * t, a.top + (b.top - a.top) * t,
                a.right + (b.right - a.right) * t, a.bottom + (b.bottom - a.bottom) * t, a.unitType};
    }
    friend StyleRect operator/(const StyleRect& r, float f) {
        return {r.left / f, r.top / f, r.right / f, r.bottom / f, Metrics::defaultUnit};
    }
    friend bool operator==(const StyleRect&, const StyleRect&) = default;
    std::string ToString() const;
};

struct PerspectiveParams {
    core::Vec2 pivot{0.0f};
    core::Vec2 angle{0.0f}; // radians
    float zFactor = 0.0f;
    float scale = 1.0f;

    static PerspectiveParams identity() { return {}; }
    static PerspectiveParams Lerp(const PerspectiveParams& a, const PerspectiveParams& b, float p);
    // Fades the effect towards none while keeping the pivot. Scale fades towards 1, not 0: a scale
    // of 1.2 at p 0.5 gives 1.1, and p 0 gives no tilt at scale 1.
    friend PerspectiveParams operator*(const PerspectiveParams& a, float p) {
        return {a.pivot, a.angle * p, a.zFactor * p, (a.scale - 1.0f) * p + 1.0f};
    }
};

} // namespace Nimbra::UI
