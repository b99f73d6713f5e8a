/*
 * Turns desktop, window and command-line sizes into window sizes and canvas rectangles by
 * arithmetic alone, keeping no state between calls. ParseWindowSize yields sides already inside
 * the allowed range, so its result can go to FitRequestedWindow, which divides by both sides.
 * PortraitFrame works on whatever window results, in pixels.
 */
#include "engine/platform/WindowFit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Used when the desktop cannot tell its size (headless video drivers).
constexpr core::IVec2 kFallbackDesktop{1920, 1080};

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The ptr check refuses trailing text such as "800px", which from_chars would otherwise accept
    // as 800.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    if (value < kMinWindowPoints || value > kMaxWindowPoints) return std::nullopt;
    return value;
}

} // namespace

core::IVec2 FitPortraitWindow(core::IVec2 usableDesktop) {
    if (usableDesktop.x < kMinWindowPoints || usableDesktop.y < kMinWindowPoints)
        usableDesktop = kFallbackDesktop;
    const float aspect = float(kCanvasPoints.x) / float(kCanvasPoints.y);
    float height = float(usableDesktop.y) * kWindowShareOfDesktop;
    float width = height * aspect;
    const float maxWidth = float(usableDesktop.x) * kWindowShareOfDesktop;
    // Height leads, and width takes over only on a narrow desktop. On 1920x1080 the height is 972
    // and the width 449, well under the limit of 1728.
    if (width > maxWidth) {
        width = maxWidth;
        height = width / aspect;
    }
    return {std::max(kMinWindowPoints, int(std::lround(width))),
            std::max(kMinWindowPoints, int(std::lround(height)))};
}

core::IVec2 FitRequestedWindow(core::IVec2 requested, core::IVec2 usableDesktop) {
    if (usableDesktop.x < kMinWindowPoints || usableDesktop.y < kMinWindowPoints) return requested;
    if (requested.x <= usableDesktop.x && requested.y <= usableDesktop.y) return requested;
    // The smaller ratio makes both sides fit: 1170x2532 on 1920x1080 scales by about 0.427 to
    // 499x1080.
    const double scale = std::min(double(usableDesktop.x) / double(requested.x),
                                  double(usableDesktop.y) / double(requested.y));
    // The early return for tiny desktops keeps most at or above kMinWindowPoints, as std::clamp
    // requires.
    auto side = [scale](int points, int most) {
        return std::clamp(int(std::lround(double(points) * scale)), kMinWindowPoints, most);
    };
    return {side(requested.x, usableDesktop.x), side(requested.y, usableDesktop.y)};
}

RectInt PortraitFrame(core::IVec2 window) {
    if (window.x <= 0 || window.y <= 0) return {0, 0, window.x, window.y};
    const float canvas = float(kCanvasPoints.x) / float(kCanvasPoints.y);
    const float shape = float(window.x) / float(window.y);
    // Rounding to whole pixels shifts the shape slightly; the tolerance avoids borders a pixel
    // wide.
    if (std::abs(shape / canvas - 1.0f) <= kPortraitShapeTolerance) return {0, 0, window.x, window.y};
    // Too wide gives side borders: 1920x1080 yields a 499 wide frame at x 710. Too tall gives
    // borders above and below.
    if (shape > canvas) {
        const int width = std::max(1, int(std::lround(float(window.y) * canvas)));
        return {(window.x - width) / 2, 0, width, window.y};
    }
    const int height = std::max(1, int(std::lround(float(window.x) / canvas)));
    return {0, (window.y - height) / 2, window.x, height};
}

bool DrawsNowhere(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

std::optional<std::string> MissingDisplay(std::string_view driver, const char* requested) {
    if (!DrawsNowhere(driver)) return std::nullopt;
    // The null test comes first because a string_view cannot be built from a null pointer.
    if (requested && std::string_view(requested) == driver) return std::nullopt;
    return "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set, or "
           "the display cannot be reached); run it on a desktop, or set SDL_VIDEODRIVER=" +
           std::string(driver) + " to run without a window";
}

std::optional<core::IVec2> ParseWindowSize(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto w = ParseSide(text.substr(0, x));
    // A second x stays in this half and fails there, so "800x600x2" is refused.
    auto h = ParseSide(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return core::IVec2{*w, *h};
}

} // namespace engine
