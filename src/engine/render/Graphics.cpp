#include "engine/render/Graphics.h"

#include "engine/render/NullRenderDevice.h"

#include "core/Statics.h"

namespace engine {
namespace {

// Resources held by other statics may free their handles while the process exits,
// after the state below is gone; epoch 0 then tells them the device went with it.
bool stateGone = false;

struct State {
    std::unique_ptr<RenderDevice> device;
    uint32_t epoch = 1;
    RectInt screenFrame;
    ~State() { stateGone = true; }
};

State& Current() {
    static State state;
    return state;
}

const core::ResetHook resetDevice([] {
    Graphics::SetDevice(nullptr);
    Graphics::SetScreenFrame({});
});

} // namespace

RenderDevice& Graphics::Device() {
    State& s = Current();
    if (!s.device) s.device = std::make_unique<NullRenderDevice>();
    return *s.device;
}

uint32_t Graphics::Epoch() { return stateGone ? 0 : Current().epoch; }

void Graphics::SetDevice(std::unique_ptr<RenderDevice> device) {
    State& s = Current();
    s.device = std::move(device);
    ++s.epoch;
}

void Graphics::SetScreenFrame(const RectInt& frame) { Current().screenFrame = frame; }
RectInt Graphics::ScreenFrame() { return Current().screenFrame; }

} // namespace engine
