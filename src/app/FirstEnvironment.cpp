#include "app/FirstEnvironment.h"

#include "app/Application.h"
#include "app/ShowcaseEnvironment.h"

namespace app {

// Until the home screens arrive, the run begins over the flight showcase.
core::Ref<Nimbra::Environments::Environment> MakeFirstEnvironment(Application& application) {
    return core::Make<ShowcaseEnvironment>(application.GetEngine(), application.ContentFolder());
}

} // namespace app
