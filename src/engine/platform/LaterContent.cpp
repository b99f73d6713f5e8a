#include "engine/platform/LaterContent.h"

#include "core/Statics.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

LaterContentStandIn* gStandIn = nullptr;
// The packages the game has listed so far.
int gTaken = 0;

const core::ResetHook kReset([] {
    gStandIn = nullptr;
    gTaken = 0;
});

#ifdef __EMSCRIPTEN__

bool PageComing() {
    // The page may not define these functions; a missing one counts as nothing coming.
    return EM_ASM_INT({ return Module.tarvokLaterArriving && Module.tarvokLaterArriving() ? 1 : 0; }) != 0;
}

int PageArrivals() {
    return EM_ASM_INT({ return Module.tarvokLaterArrivals ? Module.tarvokLaterArrivals() : 0; });
}

void PageFetch() {
    EM_ASM({
        if (Module.tarvokFetchLater) Module.tarvokFetchLater();
    });
}

LaterContentBytes PageBytes() {
    LaterContentBytes bytes;
    bytes.loaded =
        EM_ASM_DOUBLE({ return Module.tarvokLaterProgress ? Module.tarvokLaterProgress()[0] : 0; });
    bytes.total = EM_ASM_DOUBLE({ return Module.tarvokLaterProgress ? Module.tarvokLaterProgress()[1] : 0; });
    return bytes;
}

#else

bool PageComing() { return false; }
int PageArrivals() { return 0; }
void PageFetch() {}
LaterContentBytes PageBytes() { return {}; }

#endif

bool Coming() { return gStandIn ? gStandIn->coming > 0 : PageComing(); }
int Arrivals() { return gStandIn ? gStandIn->arrived : PageArrivals(); }

} // namespace

void FetchLaterContent() {
    if (gStandIn)
        gStandIn->fetchAsked = true;
    else
        PageFetch();
}

bool LaterContentArriving() { return Coming() || Arrivals() > gTaken; }

bool TakeLaterContentArrival() {
    const int arrivals = Arrivals();
    if (arrivals <= gTaken) return false;
    // Catches up with the whole count: with 3 arrived and 1 taken, this call returns true and the
    // next one false.
    gTaken = arrivals;
    return true;
}

LaterContentBytes LaterContentProgress() { return gStandIn ? gStandIn->bytes : PageBytes(); }

void StandInForLaterContent(LaterContentStandIn* standIn) {
    gStandIn = standIn;
    gTaken = 0;
}

} // namespace engine
