#pragma once
// The default window: the canvas's portrait shape at about nine tenths of the usable
// desktop height, narrower when the desktop is narrow; a size asked for that the desktop
// cannot hold, scaled down to fit it; the canvas's frame inside a window of any shape;
// the parsing of a size given on the command line; and the refusal of a video driver
// that shows nothing.
#include "core/Math.h"
#include "engine/render/RenderDevice.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr core::IVec2 kCanvasPoints{1170, 2532};
inline constexpr float kWindowShareOfDesktop = 0.9f;
inline constexpr int kMinWindowPoints = 64;
inline constexpr int kMaxWindowPoints = 16384;

core::IVec2 FitPortraitWindow(core::IVec2 usableDesktop);

// The window asked for (--window), scaled down in both sides alike until it fits the
// usable desktop, so its shape is kept and the canvas letterboxes in it as it would
// at the size asked for. A size that fits, or a desktop that cannot tell its size,
// leaves the request as it is.
core::IVec2 FitRequestedWindow(core::IVec2 requested, core::IVec2 usableDesktop);

// Within this share of the canvas's shape a window is taken as portrait and filled.
inline constexpr float kPortraitShapeTolerance = 0.01f;

// Where the portrait canvas goes in a window of this many pixels (y from the bottom):
// the whole window when its shape is the canvas's, else the largest centred
// rectangle of the canvas's shape, the rest a border. The one place that decides
// it: drawing, pointers and every camera follow this rectangle.
RectInt PortraitFrame(core::IVec2 windowPixels);

// Whether SDL's video driver draws nowhere ("offscreen", "dummy"): it has no desktop,
// and the size it reports for one is a stand-in.
bool DrawsNowhere(std::string_view driver);

// Why the game cannot show a window when SDL chose `driver`, a driver that draws
// nowhere, without the caller naming it in `requested` (SDL_VIDEODRIVER); empty
// when the driver is a real display or the one asked for.
std::optional<std::string> MissingDisplay(std::string_view driver, const char* requested);

// "WxH" with both in [kMinWindowPoints, kMaxWindowPoints]; empty when malformed.
std::optional<core::IVec2> ParseWindowSize(std::string_view text);

} // namespace engine
