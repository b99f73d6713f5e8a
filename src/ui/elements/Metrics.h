#pragma once
// The screen figures every element's layout reads: the GUI camera's size, pixels
// per point, the tap zone and the unit of numbers written without one. The
// application sets the point scale and tap zone at start and on every resize.
#include "ui/elements/Unit.h"

namespace Nimbra::UI {

struct Metrics {
    // The canvas is this many points high whatever the window.
    static constexpr float kScreenPoints = 2532.0f;
    static constexpr float kTapZoneOfHeight = 0.02f;

    static inline float pointScale = 1.0f;
    static inline float tapZoneSize = 0.0f;
    static inline float screenWidth = 0.0f;
    static inline float screenHeight = 0.0f;
    static inline UnitType defaultUnit = UnitType::points;

    // Point scale and tap zone for a screen this many pixels high.
    static void SetScreenPixelsHigh(float pixels) {
        pointScale = pixels / kScreenPoints;
        tapZoneSize = pixels * kTapZoneOfHeight;
    }
};

} // namespace Nimbra::UI
