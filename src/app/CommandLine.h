#pragma once
// The game's command line: --help, --version, --data-dir DIR and --window WxH.
// Parsing is apart from running so that its errors can be tested: a bad option is
// one line on stderr and exit code 2.
#include "core/Math.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::string dataDir;
    std::optional<core::IVec2> window;
};

struct ParsedCommandLine {
    Options options;
    // Set when the program should stop at once with this code (help, version, errors).
    std::optional<int> exitCode;
};

inline constexpr int kUsageExitCode = 2;

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Parses, boots and runs the game; returns the process exit code.
int RunFromCommandLine(int argc, char** argv);

} // namespace app
