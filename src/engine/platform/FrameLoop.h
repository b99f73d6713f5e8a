#pragma once
// Who calls the frames. On the desktop a plain loop does; in the browser the page
// must return to the browser between frames, so the browser calls each frame from
// its display refresh, and the call that starts them returns at once.
#include <functional>

namespace engine {

// Calls `frame` until it returns false; where FrameLoopOutlivesCall(), the calls
// go on after this returns, so whatever they use must stay.
void RunFrameLoop(std::function<bool()> frame);

bool FrameLoopOutlivesCall();

} // namespace engine
