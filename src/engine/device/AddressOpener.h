#pragma once
// Opens a web or mail address in the user's own programs. Addresses come from
// content and servers, so they are checked (http, https or mailto; no spaces or
// control characters; nothing an opener could read as an option) and handed to
// the opener as one argument, never through a shell.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AddressOpener {
public:
    // Starts a program with these arguments (argv[0] is the program), without a
    // shell; returns whether it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // The default launcher runs xdg-open.
    AddressOpener();
    explicit AddressOpener(Launcher launcher)
        : launcher_(std::move(launcher)) {}

    // Returns false, with a warning in the log, for an address it will not open.
    bool Open(std::string_view address);

    static bool Acceptable(std::string_view address);

private:
    Launcher launcher_;
};

} // namespace engine
