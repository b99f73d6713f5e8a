/*
 * Works out where the baked content lies from the path of the running executable, and checks that
 * a given folder exists.
 */
#include "app/ContentFolder.h"

#include <fmt/format.h>
#include <stdexcept>
#include <system_error>

namespace app {

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    // Linux keeps this link to the running binary, so neither the current folder nor argv[0]
    // matters.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) throw std::runtime_error(fmt::format("cannot find the game's own folder: {}", ec.message()));
    return exe.parent_path();
}

std::filesystem::path ContentBesideExecutable() { return ContentBesideExecutable(ExecutableFolder()); }

std::filesystem::path ContentBesideExecutable(const std::filesystem::path& executableFolder) {
    std::error_code ec;
    const std::filesystem::path beside = executableFolder / "content";
    if (std::filesystem::is_directory(beside, ec)) return beside;
    // For a game in /usr/bin this is /usr/share/tarvok/content.
    const std::filesystem::path installed = executableFolder.parent_path() / "share" / "tarvok" / "content";
    if (std::filesystem::is_directory(installed, ec)) return installed;
    // Neither exists: the path is returned unchecked, and CheckContentFolder is what turns a
    // missing folder into an error.
    return beside;
}

std::filesystem::path CheckContentFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        throw std::runtime_error(
            fmt::format("no content in {}: build the game with scripts/play", folder.string()));
    }
    return folder;
}

} // namespace app
