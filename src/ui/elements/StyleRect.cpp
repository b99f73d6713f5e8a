/*
 * Formats a rectangle as text, without its unit, and blends perspective settings field by field.
 */
#include "ui/elements/StyleRect.h"

#include <algorithm>
#include <fmt/format.h>

namespace Nimbra::UI {

std::string StyleRect::ToString() const {
    return fmt::format(" StyleRect({},{}|{},{})", left, top, right, bottom);
}

PerspectiveParams PerspectiveParams::Lerp(const PerspectiveParams& a, const PerspectiveParams& b, float p) {
    // Unlike StyleRect::Lerp this stops at the ends: p of 1.5 gives b.
    p = std::clamp(p, 0.0f, 1.0f);
    return {a.pivot + (b.pivot - a.pivot) * p, a.angle + (b.angle - a.angle) * p,
            a.zFactor + (b.zFactor - a.zFactor) * p, a.scale + (b.scale - a.scale) * p};
}

} // namespace Nimbra::UI
