#pragma once
// SIGTERM, SIGINT, SIGHUP and SIGQUIT ask the game to close: the handler only sets a
// flag, which the frame runner reads at the start of each frame and turns into its one
// close path, so the game's closing save is written. SIGPIPE is ignored, so a write to
// a connection closed at the other end fails instead of killing the game.
namespace engine {

// Installs the handlers; calling it again is harmless.
void InstallStopSignals();
bool StopSignalRaised();
void ClearStopSignal();

} // namespace engine
