#include "app/FirstEnvironment.h"

#include "app/Application.h"
#include "app/ShowcaseEnvironment.h"

namespace app {

// Until the home screens arrive, the run begins over the first level, flown by itself.
core::Ref<Nimbra::Environments::Environment> MakeFirstEnvironment(Application& application) {
    return core::Make<ShowcaseEnvironment>(application.GetEngine(), application.ContentFolder(), true);
}

} // namespace app
