#pragma once
// The process's render device. Boot sets the GL device; until then (and in
// headless runs) a null device stands in. Each change of device starts a new
// epoch: resources compare the epoch their handles belong to and upload again
// rather than use or free a handle of a device that is gone.
#include "engine/render/RenderDevice.h"

#include <cstdint>
#include <memory>

namespace engine {

class Graphics {
public:
    static RenderDevice& Device();
    static uint32_t Epoch();
    // Takes ownership; null installs a fresh null device.
    static void SetDevice(std::unique_ptr<RenderDevice> device);

    // Where the game's screen lies in the window, in window pixels from the bottom
    // left. Passes drawn for the screen, and reads of it, are shifted by its origin,
    // so everything above sees a screen that starts at (0, 0).
    static void SetScreenFrame(const RectInt& frame);
    static RectInt ScreenFrame();
};

} // namespace engine
