#include "app/startup/Initializer.h"

#include "app/startup/StartupEnvironment.h"
#include "framework/FApplication.h"

namespace app {

void SyncIniter::Complite() {
    if (StartupEnvironment* owner = Owner.Get()) owner->CheckNextInitializer();
}

void AsyncIniter::Complite() {
    Nimbra::FApplication::BeforeUpdate().Add(
        [owner = Owner] {
            if (StartupEnvironment* env = owner.Get()) env->CheckNextInitializer();
        },
        "AsyncIniter.CheckNextInitializer");
}

} // namespace app
