#pragma once
// SIGTERM and SIGINT ask the game to close: the handler only sets a flag, which the
// frame runner reads at the start of each frame and turns into its one close path.
namespace engine {

// Installs the handlers; calling it again is harmless.
void InstallStopSignals();
bool StopSignalRaised();
void ClearStopSignal();

} // namespace engine
