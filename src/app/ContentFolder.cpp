#include "app/ContentFolder.h"

#include <fmt/format.h>
#include <stdexcept>
#include <system_error>

namespace app {

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) throw std::runtime_error(fmt::format("cannot find the game's own folder: {}", ec.message()));
    return exe.parent_path();
}

std::filesystem::path ContentBesideExecutable() { return ExecutableFolder() / "content"; }

std::filesystem::path CheckContentFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        throw std::runtime_error(
            fmt::format("no content in {}: build the game with scripts/play", folder.string()));
    }
    return folder;
}

} // namespace app
