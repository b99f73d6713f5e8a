#pragma once
// The end of a frame's drawing, for the frame loop and what reuses resources once a
// frame. With a keeping device in front (KeepingRenderDevice) a frame that drew what
// the screen shows already is not presented.
#include <cstdint>

namespace engine {

// Ends the frame's drawing and counts the frame: false when the screen already shows
// what the frame drew, so that there is nothing new to present.
bool EndDrawnFrame();
// Frames ended so far.
uint64_t DrawnFrames();
// The window may have lost its picture (shown again, resized): the next frame is
// presented whatever it holds.
void ForgetScreen();

} // namespace engine
