#include "engine/platform/StopSignals.h"

#include "core/Statics.h"

#include <csignal>

namespace engine {

namespace {

volatile std::sig_atomic_t gStopRaised = 0;

extern "C" void OnStopSignal(int) { gStopRaised = 1; }

const core::ResetHook kReset([] { gStopRaised = 0; });

} // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool StopSignalRaised() { return gStopRaised != 0; }

void ClearStopSignal() { gStopRaised = 0; }

} // namespace engine
