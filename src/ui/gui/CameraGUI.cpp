/*
 * Keeps the GUI's screen size and everything derived from it in one file-wide state. Init opens
 * that state, Update passes a new size on to UpdateCamers, and width, version, figures and View
 * read the result. OnPreRender then hands the inverse half sizes to the shaders, so it has to run
 * after the update and before the GUI draws.
 */
#include "ui/gui/CameraGUI.h"

#include "core/Statics.h"
#include "engine/render/CameraView.h"
#include "engine/render/ShaderGlobals.h"
#include "ui/elements/Metrics.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Nimbra::UI {

namespace {
struct State {
    bool exists = false;
    CameraGUI::ScreenFigures figures;
    // The size last set up for; (0, 0) until the first update, which always counts.
    core::Vec2 screenSize{0.0f};
    int version = 0;
    bool stacked = false;
};
State gState;
// Kept outside State so that Init and Reset leave the callback in place; only the reset hook
// clears it.
std::function<void()> gSizeChanged;
const core::ResetHook kReset([] {
    gState = State{};
    gSizeChanged = nullptr;
});

// The GUI camera's clear colour when it is the base camera.
const engine::Color kBaseClear{0.0f, 0.0f, 0.0f, 1.0f};
// The near and far planes lie this far on either side of z = 0, the plane the 2-D elements are
// placed on.
constexpr float kDepthRange = 100000.0f;
} // namespace

void CameraGUI::Init() {
    gState = State{};
    gState.exists = true;
}

void CameraGUI::Update(core::Vec2 v2ScreenSize) {
    if (gState.exists) UpdateCamers(v2ScreenSize);
}

void CameraGUI::UpdateCamers(core::Vec2 size) {
    const core::Vec2 d = size - gState.screenSize;
    // Compares the squared distance, so a change under about 0.00001 pixel is no change and leaves
    // the version alone.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    ++gState.version;
    ScreenFigures& f = gState.figures;
    f.fScreenWidth = size.x;
    f.fScreenHeight = size.y;
    f.fScreenWidthHalf = size.x * 0.5f;
    f.fScreenHeightHalf = size.y * 0.5f;
    // A zero size, as a collapsed window may report, gives 0 here instead of a division by zero. A
    // width of 1920 gives 1 / 960.
    f.fScreenWidthHalfInvert = f.fScreenWidthHalf != 0.0f ? 1.0f / f.fScreenWidthHalf : 0.0f;
    f.fScreenHeightHalfInvert = f.fScreenHeightHalf != 0.0f ? 1.0f / f.fScreenHeightHalf : 0.0f;
    gState.screenSize = size;
    Metrics::screenWidth = size.x;
    Metrics::screenHeight = size.y;
    Metrics::SetScreenPixelsHigh(size.y);
    // Called last, so the callback already reads the new size, version and metrics.
    if (gSizeChanged) gSizeChanged();
}

void CameraGUI::SetSizeChangedCallback(std::function<void()> callback) { gSizeChanged = std::move(callback); }

void CameraGUI::Reset() { gState = State{}; }
bool CameraGUI::exists() { return gState.exists; }

int CameraGUI::width() { return static_cast<int>(gState.screenSize.x); }
int CameraGUI::height() { return static_cast<int>(gState.screenSize.y); }
int CameraGUI::version() { return gState.version; }
// A reference to the live state: its values change with the next size update.
const CameraGUI::ScreenFigures& CameraGUI::figures() { return gState.figures; }
void CameraGUI::Camers3DEnabled() { gState.stacked = true; }
void CameraGUI::Camers3DDesabled() { gState.stacked = false; }
bool CameraGUI::stacked() { return gState.stacked; }

engine::CameraView CameraGUI::View() {
    engine::CameraView view;
    const float w = gState.screenSize.x, h = gState.screenSize.y;
    // y grows downwards: the top edge is 0 and the bottom edge is the height.
    view.projection = engine::CameraView::Orthographic(0.0f, w, h, 0.0f, -kDepthRange, kDepthRange);
    // Moves the whole picture up and left: a point at x = 100 lands at 99.7.
    view.view = glm::translate(core::Mat4(1.0f), core::Vec3(kViewShiftPixels, kViewShiftPixels, 0.0f));
    view.orthographic = true;
    view.viewport = {0, 0, width(), height()};
    view.clear = gState.stacked ? engine::ClearFlags::DepthOnly : engine::ClearFlags::Color;
    view.clearColor = kBaseClear;
    view.cullingMask = kGuiLayerMask;
    return view;
}

void GUI_CameraBehaviour::OnPreRender() {
    const CameraGUI::ScreenFigures& f = CameraGUI::figures();
    engine::ShaderGlobals::Set("_camHHI", f.fScreenHeightHalfInvert);
    engine::ShaderGlobals::Set("_camHWI", f.fScreenWidthHalfInvert);
    engine::ShaderGlobals::Set("_camOffY", 0.0f);
    engine::ShaderGlobals::Set("_camOffX", 0.0f);
}

} // namespace Nimbra::UI
