/*
 * Tests points and rectangles after making sizes non-negative, so a rectangle dragged backwards
 * behaves like its ordinary form.
 */
#include "core/math/Rect.h"

namespace core {

bool Rect::Contains(Vec2 point) const {
    Rect r = Normalized();
    return point.x >= r.XMin() && point.x < r.XMax() && point.y >= r.YMin() && point.y < r.YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    Rect a = Normalized();
    Rect b = other.Normalized();
    return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
}

Rect Rect::Normalized() const {
    Rect r = *this;
    if (r.width < 0.0f) {
        // The corner moves before the sign flips: x = 5 with width -2 becomes x = 3 with width 2.
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0.0f) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

} // namespace core
