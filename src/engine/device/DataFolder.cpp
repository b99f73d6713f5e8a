#include "engine/device/DataFolder.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kFolderName = "tarvok";

} // namespace

std::filesystem::path DefaultDataFolder(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid by the standard and ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::filesystem::path(xdgDataHome) / kFolderName;
    if (home && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / kFolderName;
    return std::filesystem::path("tarvok-data");
}

std::filesystem::path DefaultDataFolder() {
    return DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path PrepareDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error(fmt::format("cannot use data folder {}: {}", folder.string(),
                                             ec ? ec.message() : std::string("not a folder")));
    }
    const std::filesystem::path probe = folder / ".write-test";
    {
        std::ofstream out(probe);
        if (!out) throw std::runtime_error(fmt::format("cannot write to data folder {}", folder.string()));
    }
    std::filesystem::remove(probe, ec);
    return std::filesystem::absolute(folder, ec);
}

std::filesystem::path KeepAside(const std::filesystem::path& file, const std::string& base,
                                const std::string& reason) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target;
    for (int n = 1; n < 10000 && target.empty(); ++n) {
        fs::path candidate =
            file.parent_path() / (base + "." + reason + (n > 1 ? "." + std::to_string(n) : ""));
        if (fs::symlink_status(candidate, ec).type() == fs::file_type::not_found)
            target = std::move(candidate);
    }
    if (target.empty()) return {};
    fs::rename(file, target, ec);
    if (!ec) return target;
    fs::copy_file(file, target, fs::copy_options::none, ec);
    return ec ? fs::path() : target;
}

} // namespace engine
