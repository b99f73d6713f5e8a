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

bool LaterContentArriving() {
    return EM_ASM_INT({ return Module.tarvokLaterArriving && Module.tarvokLaterArriving() ? 1 : 0; }) != 0;
}

#else

void FetchLaterContent() {}

bool LaterContentArriving() { return false; }

#endif

} // namespace engine
