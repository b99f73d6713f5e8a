#pragma once
// Asked once at the end of start-up, on the profile's bus: a handler that wants the
// run to begin somewhere other than home (the first-start tutorial's battle) supplies
// that environment. With readyOverrided the supplier also says when it is ready to be
// shown, by calling EnvironmentReady.
#include "core/Ref.h"
#include "domain/model/ProgressEvent.h"
#include "framework/environments/Environment.h"

#include <stdexcept>

namespace Tarvok::Model {

class StartEnvironmentRequest : public ProgressEvent {
public:
    StartEnvironmentRequest()
        : ProgressEvent("StartEnvironmentRequest") {}

    // Throws when an environment was supplied already; the first one stays.
    void Override(core::Ref<Nimbra::Environments::Environment> supplied, bool overrideReady) {
        if (environment) throw std::logic_error("Startup environment already overrided");
        environment = std::move(supplied);
        readyOverrided = overrideReady;
    }
    bool environmentOverrided() const { return static_cast<bool>(environment); }
    void EnvironmentReady() { onEnvironmentReady.Invoke(); }

    core::Ref<Nimbra::Environments::Environment> environment;
    bool readyOverrided = false;
    Nimbra::Events::FEventHandler<> onEnvironmentReady;
};

} // namespace Tarvok::Model
