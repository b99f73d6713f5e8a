/*
 * Picks the vibrator when the program runs: in a browser build by asking the page, elsewhere
 * always the null one.
 */
#include "engine/device/Vibrator.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

class BrowserVibrator final : public Vibrator {
public:
    bool Available() const override { return true; }
    void Vibrate(int milliseconds) override {
        EM_ASM({ navigator.vibrate($0); }, milliseconds);
    }
};

// Must come before any BrowserVibrator is made, since that class calls navigator.vibrate without
// checking that it exists.
bool BrowserCanVibrate() {
    return EM_ASM_INT({ return typeof navigator.vibrate == "function" ? 1 : 0; }) != 0;
}

} // namespace

std::unique_ptr<Vibrator> OpenVibrator() {
    if (BrowserCanVibrate()) return std::make_unique<BrowserVibrator>();
    return std::make_unique<NullVibrator>();
}

#else

std::unique_ptr<Vibrator> OpenVibrator() { return std::make_unique<NullVibrator>(); }

#endif

} // namespace engine
