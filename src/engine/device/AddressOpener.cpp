/*
 * Checks an address and hands it to a launcher that opens it. Open turns away whatever Acceptable
 * refuses before the launcher sees it, and logs either kind of failure. The default launcher is
 * SpawnDetached, which has one form for the browser and one that spawns a process; it reports that
 * the opening began, not that the user saw the page.
 */
#include "engine/device/AddressOpener.h"

#include "core/Log.h"

#include <algorithm>
#include <cctype>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;
#endif

namespace engine {

namespace {

constexpr size_t kMaxAddressBytes = 2048;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

#ifdef __EMSCRIPTEN__

// In the browser the address opens in a new tab; the last argument is the address.
bool SpawnDetached(const std::vector<std::string>& args) {
    if (args.empty()) return false;
    return EM_ASM_INT(
               {
                   var tab = window.open(UTF8ToString($0), "_blank");
                   if (tab) tab.opener = null;
                   return tab ? 1 : 0;
               },
               args.back().c_str()) != 0;
}

#else

bool SpawnDetached(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // The spawn call finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Failure comes back as a positive error number, not -1, so the test is against 0.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The opener hands over to the browser and exits soon; reap it off the main thread.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

#endif

} // namespace

AddressOpener::AddressOpener()
    : launcher_(SpawnDetached) {}

bool AddressOpener::Acceptable(std::string_view address) {
    if (address.size() > kMaxAddressBytes) return false;
    if (!StartsWith(address, "https://") && !StartsWith(address, "http://") &&
        !StartsWith(address, "mailto:"))
        return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and fall under the 0x20 test,
        // refusing UTF-8 text.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool AddressOpener::Open(std::string_view address) {
    if (!Acceptable(address)) {
        core::Log::Warning("not opening address '{}': only http, https and mailto addresses without spaces",
                           address);
        return false;
    }
    if (!launcher_({"xdg-open", std::string(address)})) {
        core::Log::Warning("could not start xdg-open for {}", address);
        return false;
    }
    return true;
}

} // namespace engine
