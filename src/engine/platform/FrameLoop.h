#pragma once
// Who calls the frames. On the desktop a plain loop does; in the browser the page
// must return to the browser between frames, so the browser calls each frame from
// its display refresh and this never returns.
#include <functional>

namespace engine {

// Calls `frame` until it returns false.
void RunFrameLoop(std::function<bool()> frame);

} // namespace engine
