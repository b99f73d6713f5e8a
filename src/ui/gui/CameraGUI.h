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

    // The screen figures of the last size set up: size, half size and 1 / half size.
    struct ScreenFigures {
        float fScreenWidth = 0.0f;
        float fScreenHeight = 0.0f;
        float fScreenWidthHalf = 0.0f;
        float fScreenHeightHalf = 0.0f;
        float fScreenWidthHalfInvert = 0.0f;
        float fScreenHeightHalfInvert = 0.0f;
    };

    static void Init();
    // Takes the screen size in pixels; does nothing before Init or after Reset.
    static void Update(core::Vec2 v2ScreenSize);
    static void Update(int widthPixels, int heightPixels) {
        Update(core::Vec2(static_cast<float>(widthPixels), static_cast<float>(heightPixels)));
    }
    static void Reset();
    static bool exists();
    // Called after every size change; the application points it at its own
    // screen-size-changed event.
    static void SetSizeChangedCallback(std::function<void()> callback);

    static int width();
    static int height();
    static int version();
    static const ScreenFigures& figures();
    // Stacked over a 3-D camera (depth clear only) or the base camera (colour clear).
    static void Camers3DEnabled();
    static void Camers3DDesabled();
    static bool stacked();

    // The view the GUI renders with.
    static engine::CameraView View();

private:
    // A size that differs from the one set up last raises the version, takes the
    // new figures and calls the size-changed callback.
    static void UpdateCamers(core::Vec2 size);
};

// Feeds the GUI camera's screen figures to the shaders just before the GUI draws.
struct GUI_CameraBehaviour {
    static void OnPreRender();
};

} // namespace Nimbra::UI
