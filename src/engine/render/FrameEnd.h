#pragma once
// The end of a frame's drawing, for the frame loop and what reuses resources once a
// frame. With a keeping device in front (KeepingRenderDevice) a frame that drew what
// the screen shows already is not presented.
#include "core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

// Ends the frame's drawing and counts the frame: false when the screen already shows
// what the frame drew, so that there is nothing new to present.
bool EndDrawnFrame();
// Frames ended so far.
uint64_t DrawnFrames();
// The window may have lost its picture (shown again, resized): the next frame is
// presented whatever it holds.
void ForgetScreen();
// For a check of what the screen shows: each frame drawn in part is drawn whole as well,
// beside the screen.
void DrawWholeToo(bool on);
// The last presented frame as drawn whole beside the screen, in RGBA rows from the
// bottom; false when that frame was drawn whole on the screen itself, or could not be
// drawn beside it.
bool ShownWhole(std::vector<uint8_t>& rgba, core::IVec2& size);

} // namespace engine
