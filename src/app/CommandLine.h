#pragma once
// The game's command line: parses the options and runs the game with them.

namespace app {

int RunFromCommandLine(int argc, char** argv);

} // namespace app
