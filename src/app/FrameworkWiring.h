#pragma once
// Plugs the application framework into the engine: its frame loop into the engine's
// application stage, focus and pause into one focus state, the window's close into the
// framework's close (the one place the final save hangs from), and the engine services
// the framework reaches (clock, resources, data folder, audio, vibration, back key).
// Screen-size changes reach the framework through the GUI camera (see UiWiring).
#include "core/Ref.h"

#include <functional>

namespace Nimbra::Environments {
class Environment;
}

namespace app {

class Application;

void WireFramework(Application& application,
                   std::function<core::Ref<Nimbra::Environments::Environment>()> startup);

} // namespace app
