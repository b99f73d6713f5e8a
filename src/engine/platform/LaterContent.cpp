#include "engine/platform/LaterContent.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

void FetchLaterContent() {
    EM_ASM({
        if (Module.tarvokFetchLater) Module.tarvokFetchLater();
    });
}

namespace {

bool taken = false;

} // namespace

bool LaterContentArriving() {
    if (taken) return false;
    return EM_ASM_INT({
               return Module.tarvokLaterArriving &&
                              (Module.tarvokLaterArriving() || Module.tarvokLaterArrived())
                          ? 1
                          : 0;
           }) != 0;
}

bool TakeLaterContentArrival() {
    if (taken ||
        EM_ASM_INT({ return Module.tarvokLaterArrived && Module.tarvokLaterArrived() ? 1 : 0; }) == 0)
        return false;
    taken = true;
    return true;
}

#else

void FetchLaterContent() {}

bool LaterContentArriving() { return false; }

bool TakeLaterContentArrival() { return false; }

#endif

} // namespace engine
