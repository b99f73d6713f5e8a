#pragma once
// The game's start: the outside-service settings provider and the start-up
// environment the framework builds lazily, inside its environments manager.
#include "app/startup/StartupServices.h"
#include "core/Ref.h"

#include <functional>

namespace Nimbra::Environments {
class Environment;
}

namespace app {

class MainLoop {
public:
    // The factory the framework's start calls once; the provider lives for the run.
    static std::function<core::Ref<Nimbra::Environments::Environment>()>
    StartupFactory(StartupServices services);
};

} // namespace app
