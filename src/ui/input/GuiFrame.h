#pragma once
// What a GUI reads of the frame: the touches (engine convention, y from the
// bottom), the Tab key, the text typed, the wheel and the time step. The application fills
// it from the engine's input before the environments update; tests fill it by hand.
#include "core/List.h"
#include "core/Math.h"
#include "engine/input/Touch.h"

#include <string>

namespace engine {
class Input;
}

namespace Nimbra::UI {

struct GuiFrame {
    core::List<engine::Touch> touches;
    bool tabWentDown = false;
    std::string text;
    float deltaSeconds = 1.0f / 60.0f;
    // The pointer in screen pixels, y from the bottom.
    core::Vec2 pointer{0.0f};
    // Wheel notches turned this frame: y > 0 brings on what lies further down.
    core::Vec2 wheel{0.0f};

    static GuiFrame& Current();
    // Fills the current frame from the engine's input; the application calls it
    // once a frame before the environments update.
    static void Take(const engine::Input& input, float deltaSeconds);
};

} // namespace Nimbra::UI
