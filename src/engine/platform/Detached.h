#pragma once
// Work that must not hold up the frame loop: on a detached thread where there are
// threads, and at once, on the calling thread, in the browser build, which has none.
// The work touches only what it captures.
#include <functional>

namespace engine {

void RunDetached(std::function<void()> work);

} // namespace engine
