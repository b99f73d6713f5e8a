/*
 * Holds one process-wide snapshot of the input: Take overwrites every field of it, Current hands
 * out that same object by reference, and a core reset puts the defaults back.
 */
#include "ui/input/GuiFrame.h"

#include "core/Statics.h"
#include "engine/input/Input.h"

namespace Nimbra::UI {

namespace {
GuiFrame gFrame;
const core::ResetHook kReset([] { gFrame = GuiFrame{}; });
} // namespace

GuiFrame& GuiFrame::Current() { return gFrame; }

void GuiFrame::Take(const engine::Input& input, float deltaSeconds) {
    gFrame.touches.assign(input.Touches().begin(), input.Touches().end());
    gFrame.tabWentDown = input.WentDown(engine::Key::Tab);
    gFrame.text = input.Text();
    gFrame.pointer = input.PointerPosition();
    gFrame.wheel = input.Wheel();
    gFrame.deltaSeconds = deltaSeconds;
}

} // namespace Nimbra::UI
