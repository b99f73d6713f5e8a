#pragma once
// A float rectangle from a corner (x, y) with a width and height; whether y grows
// up or down is the caller's convention.
#include "core/Math.h"

namespace core {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Position() const { return {x, y}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // The lower edges count as inside, the upper ones do not.
    bool Contains(Vec2 point) const;
    // Shares an area of more than zero; negative sizes are first made positive.
    bool Overlaps(const Rect& other) const;
    // Width and height made non-negative by moving the corner.
    Rect Normalized() const;

    bool operator==(const Rect&) const = default;
};

} // namespace core
