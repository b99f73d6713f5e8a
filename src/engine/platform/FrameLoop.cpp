#include "engine/platform/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <memory>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

void CallFrame(void* user) {
    auto* frame = static_cast<std::function<bool()>*>(user);
    if (!(*frame)()) emscripten_cancel_main_loop();
}

} // namespace

void RunFrameLoop(std::function<bool()> frame) {
    // The loop outlives this call: the browser keeps calling it after main returns.
    auto* kept = new std::function<bool()>(std::move(frame));
    emscripten_set_main_loop_arg(CallFrame, kept, 0, 1);
}

#else

void RunFrameLoop(std::function<bool()> frame) {
    while (frame()) {}
}

#endif

} // namespace engine
