#pragma once
// The map page fills the screen, so a point of the GUI (pixels, y down) maps to the
// map camera's viewport by the GUI's size (origin bottom-left).
#include "core/Math.h"
#include "ui/gui/CameraGUI.h"

#include <algorithm>

namespace Tarvok::Emvironments::Base {

inline core::Vec2 GuiToViewport(core::Vec2 guiPixels) {
    const float w = static_cast<float>(std::max(1, Nimbra::UI::CameraGUI::width()));
    const float h = static_cast<float>(std::max(1, Nimbra::UI::CameraGUI::height()));
    return {guiPixels.x / w, 1.0f - guiPixels.y / h};
}

} // namespace Tarvok::Emvironments::Base
