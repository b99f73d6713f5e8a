#pragma once
// Plugs the user interface into the frame: the GUI, its camera, the cursor and the
// default font at the framework's start; the GUI camera's size each frame (which
// raises the framework's screen-size event); the frame's touches, typed text and
// editing keys before the environments update; and the active GUI drawn over the
// 3-D picture once the scene has rendered.
#include "core/Math.h"

namespace app {

class Application;

void WireUi(Application& application);
// The UI's own start at the framework's start: GUI, camera at this screen size,
// cursor, the default font and the console's gestures.
void InitUi(core::IVec2 screenPixels);

} // namespace app
