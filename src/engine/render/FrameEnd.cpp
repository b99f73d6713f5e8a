#include "engine/render/FrameEnd.h"

#include "engine/render/Graphics.h"
#include "engine/render/KeepingRenderDevice.h"

namespace engine {
namespace {

uint64_t frames = 0;

KeepingRenderDevice* Keeping() { return dynamic_cast<KeepingRenderDevice*>(&Graphics::Device()); }

} // namespace

bool EndDrawnFrame() {
    ++frames;
    KeepingRenderDevice* keeping = Keeping();
    return !keeping || keeping->EndFrame();
}

uint64_t DrawnFrames() { return frames; }

void ForgetScreen() {
    if (KeepingRenderDevice* keeping = Keeping()) keeping->ForgetScreen();
}

} // namespace engine
