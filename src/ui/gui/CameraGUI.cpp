#include "ui/gui/CameraGUI.h"

#include "core/Statics.h"
#include "engine/render/CameraView.h"
#include "ui/elements/Metrics.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Nimbra::UI {

namespace {
struct State {
    int width = 0;
    int height = 0;
    int version = 0;
    bool stacked = false;
};
State gState;
std::function<void()> gSizeChanged;
const core::ResetHook kReset([] {
    gState = State{};
    gSizeChanged = nullptr;
});

// The GUI camera's clear colour when it is the base camera.
const engine::Color kBaseClear{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kDepthRange = 100000.0f;
} // namespace

void CameraGUI::Init() { gState = State{}; }

void CameraGUI::Update(int w, int h) {
    if (w == gState.width && h == gState.height) return;
    gState.width = w;
    gState.height = h;
    ++gState.version;
    Metrics::screenWidth = static_cast<float>(w);
    Metrics::screenHeight = static_cast<float>(h);
    Metrics::SetScreenPixelsHigh(static_cast<float>(h));
    if (gSizeChanged) gSizeChanged();
}

void CameraGUI::SetSizeChangedCallback(std::function<void()> callback) { gSizeChanged = std::move(callback); }

void CameraGUI::Reset() { gState = State{}; }

int CameraGUI::width() { return gState.width; }
int CameraGUI::height() { return gState.height; }
int CameraGUI::version() { return gState.version; }
void CameraGUI::Camers3DEnabled() { gState.stacked = true; }
void CameraGUI::Camers3DDesabled() { gState.stacked = false; }
bool CameraGUI::stacked() { return gState.stacked; }

engine::CameraView CameraGUI::View() {
    engine::CameraView view;
    const float w = static_cast<float>(gState.width), h = static_cast<float>(gState.height);
    // y grows downwards: the top edge is 0 and the bottom edge is the height.
    view.projection = engine::CameraView::Orthographic(0.0f, w, h, 0.0f, -kDepthRange, kDepthRange);
    view.view = glm::translate(core::Mat4(1.0f), core::Vec3(kViewShiftPixels, kViewShiftPixels, 0.0f));
    view.orthographic = true;
    view.viewport = {0, 0, gState.width, gState.height};
    view.clear = gState.stacked ? engine::ClearFlags::DepthOnly : engine::ClearFlags::Color;
    view.clearColor = kBaseClear;
    view.cullingMask = kGuiLayerMask;
    return view;
}

} // namespace Nimbra::UI
