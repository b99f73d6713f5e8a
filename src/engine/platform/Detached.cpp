/*
 * Natively the work moves into a thread that nothing joins; under Emscripten it finishes before
 * the call returns.
 */
#include "engine/platform/Detached.h"

#ifndef __EMSCRIPTEN__
#include <thread>
#endif

namespace engine {

void RunDetached(std::function<void()> work) {
#ifdef __EMSCRIPTEN__
    work();
#else
    std::thread(std::move(work)).detach();
#endif
}

} // namespace engine
