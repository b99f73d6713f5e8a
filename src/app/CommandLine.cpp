/*
 * Turns the arguments into a ParsedCommandLine and, unless that already holds an exit code, into
 * BootOptions to run the game with. Parsing reports through the two streams it is handed and
 * leaves exiting to its caller.
 */
#include "app/CommandLine.h"

#include "app/Application.h"
#include "engine/platform/WindowFit.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

namespace app {

namespace {

// CLI11's messages can span lines; ours are one line each.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    // A message that ended in line breaks now ends in spaces, which would show before the "(see
    // --help)" added to it.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App cli{"Tarvok: a vertically scrolling jet shoot-'em-up."};
    cli.name("tarvok");
    ParsedCommandLine parsed;
    std::string window;
    cli.set_version_flag("--version", std::string("tarvok ") + TARVOK_VERSION);
    cli.add_option("--data-dir", parsed.options.dataDir,
                   "Folder for saves and settings (default: the user's data folder)")
        ->type_name("DIR");
    cli.add_option("--window", window,
                   "Window size in points, as WxH; a size past the desktop is scaled down to fit it "
                   "(default: fits the desktop)")
        ->type_name("WxH");
    // CLI11 reports help and version by throwing as well, with types derived from ParseError, so
    // they must be caught before it or they would come out as usage errors.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        parsed.exitCode = 0;
        return parsed;
    } catch (const CLI::CallForVersion&) {
        out << cli.version() << '\n';
        parsed.exitCode = 0;
        return parsed;
    } catch (const CLI::ParseError& e) {
        err << "tarvok: " << OneLine(e.what()) << " (see --help)\n";
        parsed.exitCode = kUsageExitCode;
        return parsed;
    }
    if (!window.empty()) {
        parsed.options.window = engine::ParseWindowSize(window);
        if (!parsed.options.window) {
            err << "tarvok: --window wants WxH with both between " << engine::kMinWindowPoints << " and "
                << engine::kMaxWindowPoints << ", such as 540x1168; not '" << window << "'\n";
            parsed.exitCode = kUsageExitCode;
        }
    }
    // An empty string alone could also mean the option was left out, which is fine and selects the
    // default folder; the count tells the two apart.
    if (cli.count("--data-dir") && parsed.options.dataDir.empty()) {
        err << "tarvok: --data-dir wants a folder\n";
        parsed.exitCode = kUsageExitCode;
    }
    return parsed;
}

int RunFromCommandLine(int argc, char** argv) {
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (parsed.exitCode) return *parsed.exitCode;
    BootOptions boot;
    // Without --data-dir this is an empty path, which BootOptions reads as the user's data folder.
    boot.dataFolder = parsed.options.dataDir;
    boot.window = parsed.options.window;
    return RunApplication(std::move(boot));
}

} // namespace app
