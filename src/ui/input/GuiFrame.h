#pragma once
// What a GUI reads of the frame: the touches (engine convention, y from the
// bottom), the Tab key, the text typed and the time step. The application fills
// it from the engine's input before the environments update; tests fill it by hand.
#include "core/List.h"
#include "engine/input/Touch.h"

#include <string>

namespace Nimbra::UI {

struct GuiFrame {
    core::List<engine::Touch> touches;
    bool tabWentDown = false;
    std::string text;
    float deltaSeconds = 1.0f / 60.0f;

    static GuiFrame& Current();
};

} // namespace Nimbra::UI
