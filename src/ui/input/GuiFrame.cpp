#include "ui/input/GuiFrame.h"

#include "core/Statics.h"

namespace Nimbra::UI {

namespace {
GuiFrame gFrame;
const core::ResetHook kReset([] { gFrame = GuiFrame{}; });
} // namespace

GuiFrame& GuiFrame::Current() { return gFrame; }

} // namespace Nimbra::UI
