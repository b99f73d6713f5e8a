#pragma once
// The one place that says where a run begins once start-up is done, unless a handler
// of the start request (the first-start tutorial) supplies another environment.
#include "core/Ref.h"

namespace Nimbra::Environments {
class Environment;
}

namespace app {

class Application;

core::Ref<Nimbra::Environments::Environment> MakeFirstEnvironment(Application& application);

} // namespace app
