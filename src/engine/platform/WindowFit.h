#pragma once
// The default window: the canvas's portrait shape at about nine tenths of the usable
// desktop height, narrower when the desktop is narrow; the parsing of a size given
// on the command line; and the refusal of a video driver that shows nothing.
#include "core/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr core::IVec2 kCanvasPoints{1170, 2532};
inline constexpr float kWindowShareOfDesktop = 0.9f;
inline constexpr int kMinWindowPoints = 64;
inline constexpr int kMaxWindowPoints = 16384;

core::IVec2 FitPortraitWindow(core::IVec2 usableDesktop);

// Why the game cannot show a window when SDL chose `driver`, a driver that draws
// nowhere, without the caller naming it in `requested` (SDL_VIDEODRIVER); empty
// when the driver is a real display or the one asked for.
std::optional<std::string> MissingDisplay(std::string_view driver, const char* requested);

// "WxH" with both in [kMinWindowPoints, kMaxWindowPoints]; empty when malformed.
std::optional<core::IVec2> ParseWindowSize(std::string_view text);

} // namespace engine
