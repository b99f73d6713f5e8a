#pragma once
// Plugs the user interface into the frame: the GUI, its camera, the cursor and the
// default font at the framework's start; the GUI camera's size each frame (which
// raises the framework's screen-size event); the frame's touches, typed text and
// editing keys before the environments update; and the active GUI drawn over the
// 3-D picture once the scene has rendered.
namespace app {

class Application;

void WireUi(Application& application);

} // namespace app
