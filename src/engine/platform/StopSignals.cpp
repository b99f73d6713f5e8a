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
    // A closed terminal (SIGHUP) and Ctrl+\ (SIGQUIT) end the game too; left to their
    // defaults they would kill it before its closing save.
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        sigaction(signal, &action, nullptr);
    // A write to a connection closed at the other end (the X server's, when it goes
    // away) fails with an error the caller sees, instead of killing the game.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool StopSignalRaised() { return gStopRaised != 0; }

void ClearStopSignal() { gStopRaised = 0; }

} // namespace engine
