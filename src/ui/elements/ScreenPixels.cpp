/*
 * Converts with the Metrics figures of the moment, so a result kept across a resize goes stale.
 */
#include "ui/elements/ScreenPixels.h"

#include "ui/elements/Metrics.h"

namespace Nimbra::UI {

std::optional<float> ScreenPixels(Unit length) {
    switch (length.type) {
    case UnitType::pixel:
        return length.value;
    case UnitType::points:
        // On a screen 1266 pixels high pointScale is 0.5, so 100 points give 50 pixels.
        return length.value * Metrics::pointScale;
    case UnitType::screenHeight:
        return length.value * Metrics::screenHeight;
    case UnitType::screenWidth:
        return length.value * Metrics::screenWidth;
    default:
        return std::nullopt;
    }
}

} // namespace Nimbra::UI
