/*
 * Hands out a factory that makes the settings provider at its first call and builds the start-up
 * environment over it.
 */
#include "app/startup/MainLoop.h"

#include "app/startup/ConfigurationProvider.h"
#include "app/startup/StartupEnvironment.h"
#include "core/Statics.h"

#include <memory>

namespace app {

namespace {
// StartupEnvironment keeps only a reference to the provider, so it must outlive every environment
// built here.
std::unique_ptr<ConfigurtionProvider> gProvider;
const core::ResetHook kReset([] { gProvider.reset(); });
} // namespace

std::function<core::Ref<Nimbra::Environments::Environment>()>
MainLoop::StartupFactory(StartupServices services) {
    return [services = std::move(services)]() -> core::Ref<Nimbra::Environments::Environment> {
        if (!gProvider) gProvider = std::make_unique<ConfigurtionProvider>();
        return core::Make<StartupEnvironment>(*gProvider, services);
    };
}

} // namespace app
