#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

namespace app {

int RunFromCommandLine(int argc, char** argv) {
    CLI::App cli{"Tarvok: a vertically scrolling jet shoot-'em-up."};
    std::string dataDir;
    std::string window;
    cli.set_version_flag("--version", std::string("tarvok ") + TARVOK_VERSION);
    cli.add_option("--data-dir", dataDir, "Folder for saves and settings (default: the user's data folder)");
    cli.add_option("--window", window, "Window size in pixels, as WxH (default: fits the desktop)");
    CLI11_PARSE(cli, argc, argv);
    return 0;
}

} // namespace app
