#pragma once
// The one orthographic camera of the GUI: pixels, origin at the top left, y down,
// layer 20 only. Its version grows on every size change, so each GUI adapts once.
#include "core/Math.h"

#include <functional>

namespace engine {
struct CameraView;
}

namespace Nimbra::UI {

class CameraGUI {
public:
    static constexpr int kGuiLayer = 20;
    static constexpr int kGuiLayerMask = 1 << kGuiLayer;
    // Half-pixel nudge of the view so texel centres land on pixel centres.
    static constexpr float kViewShiftPixels = -0.3f;

    static void Init();
    // Takes the screen size in pixels; a change raises the version and calls the
    // application's size-changed callback.
    static void Update(int widthPixels, int heightPixels);
    static void Reset();
    // Called after every size change; the application points it at its own
    // screen-size-changed event.
    static void SetSizeChangedCallback(std::function<void()> callback);

    static int width();
    static int height();
    static int version();
    // Stacked over a 3-D camera (depth clear only) or the base camera (colour clear).
    static void Camers3DEnabled();
    static void Camers3DDesabled();
    static bool stacked();

    // The view the GUI renders with.
    static engine::CameraView View();
};

} // namespace Nimbra::UI
