#pragma once
// The default window: the canvas's portrait shape at about nine tenths of the usable
// desktop height, narrower when the desktop is narrow; and the parsing of a size
// given on the command line.
#include "core/Math.h"

#include <optional>
#include <string_view>

namespace engine {

inline constexpr core::IVec2 kCanvasPoints{1170, 2532};
inline constexpr float kWindowShareOfDesktop = 0.9f;
inline constexpr int kMinWindowPoints = 64;
inline constexpr int kMaxWindowPoints = 16384;

core::IVec2 FitPortraitWindow(core::IVec2 usableDesktop);

// "WxH" with both in [kMinWindowPoints, kMaxWindowPoints]; empty when malformed.
std::optional<core::IVec2> ParseWindowSize(std::string_view text);

} // namespace engine
