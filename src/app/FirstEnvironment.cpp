/*
 * Supplies the environment a run begins in: a new BaseEnvironment on each call, whatever the
 * application.
 */
#include "app/FirstEnvironment.h"

#include "app/Application.h"
#include "presentation/home/shell/BaseEnvironment.h"

namespace app {

core::Ref<Nimbra::Environments::Environment> MakeFirstEnvironment(Application&) {
    return core::Make<Tarvok::Emvironments::BaseEnvironment>();
}

} // namespace app
