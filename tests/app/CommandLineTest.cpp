/*
 * Runs the command line parser over a table of argument lists and compares the exit code, standard
 * output and standard error with the expected ones. The parser writes to string streams passed in
 * by the test, so nothing reaches the terminal. A last call checks the values of accepted options,
 * which the table leaves out.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

struct Case {
    std::vector<const char*> args;
    // Empty means the program goes on to start; 0 ends it after help or version, and 2 after a
    // wrong argument.
    std::optional<int> exitCode;
    // Expected on stdout, or the one line expected on stderr.
    const char* out;
    const char* err;
};

TEST(CommandLineTest, OptionsAndTheirErrors) {
    const Case cases[] = {
        {{}, std::nullopt, "", ""},
        {{"--help"}, 0, "--data-dir DIR", ""},
        {{"--version"}, 0, "tarvok 0.1", ""},
        {{"--window", "540x1168"}, std::nullopt, "", ""},
        {{"--window=540X1168", "--data-dir", "/tmp/x"}, std::nullopt, "", ""},
        {{"--window", "540"}, 2, "", "tarvok: --window wants WxH"},
        {{"--window", "0x100"}, 2, "", "not '0x100'"},
        {{"--window", "540x1168x3"}, 2, "", "not '540x1168x3'"},
        {{"--window", "-5x100"}, 2, "", "--window wants WxH"},
        {{"--window"}, 2, "", "tarvok: --window"},
        {{"--data-dir"}, 2, "", "tarvok: --data-dir"},
        {{"--data-dir", ""}, 2, "", "--data-dir wants a folder"},
        {{"--fullscreen"}, 2, "", "--fullscreen"},
        {{"extra"}, 2, "", "extra"},
    };
    for (const Case& c : cases) {
        // The program's name takes the first place, as in main, so the parser sees one argument
        // more than the row lists.
        std::vector<const char*> argv = {"tarvok"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string joined;
        for (const char* a : c.args)
            joined += std::string(a) + ' ';
        SCOPED_TRACE(joined);
        std::ostringstream out, err;
        const app::ParsedCommandLine parsed = app::ParseCommandLine(int(argv.size()), argv.data(), out, err);
        EXPECT_EQ(parsed.exitCode, c.exitCode);
        // An empty text is found in any output, so stdout is really checked just for the help and
        // version rows.
        EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
        if (c.err[0] == '\0') {
            EXPECT_EQ(err.str(), "");
        } else {
            EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
            // The first line break must be the last character, which rules out a second line.
            EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << "one line: " << err.str();
        }
    }
    std::ostringstream out, err;
    const char* argv[] = {"tarvok", "--window", "540x1168", "--data-dir", "/tmp/d"};
    const app::Options options = app::ParseCommandLine(5, argv, out, err).options;
    EXPECT_EQ(options.window, core::IVec2(540, 1168));
    EXPECT_EQ(options.dataDir, "/tmp/d");
}

} // namespace
