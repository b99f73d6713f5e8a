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
    // It returns rather than unwinding the stack with a thrown exception, which
    // would run the destructors of what the frames use on its way out.
    auto* kept = new std::function<bool()>(std::move(frame));
    emscripten_set_main_loop_arg(CallFrame, kept, 0, 0);
}

bool FrameLoopOutlivesCall() { return true; }

#else

void RunFrameLoop(std::function<bool()> frame) {
    while (frame()) {}
}

bool FrameLoopOutlivesCall() { return false; }

#endif

} // namespace engine
