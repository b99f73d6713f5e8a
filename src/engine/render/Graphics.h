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
};

} // namespace engine
