#include "engine/device/DataFolder.h"

#include "core/Log.h"
#include "core/Statics.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kFolderName = "tarvok";
constexpr const char* kLockFile = "tarvok.lock";

struct Claim {
    std::filesystem::path folder;
    int fd = -1;
    bool inUse = false;
};

Claim& TheClaim() {
    static Claim claim;
    return claim;
}
const core::ResetHook kReleaseClaim([] { ReleaseDataFolder(); });

// The lock file the claim holds is still the one in the folder: removing the folder
// (or the file) takes the lock with it, and another copy could claim a new one.
bool StillHeld(const Claim& claim) {
    struct stat held {};
    struct stat there {};
    if (::fstat(claim.fd, &held) != 0) return false;
    if (::stat((claim.folder / kLockFile).c_str(), &there) != 0) return false;
    return held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

} // namespace

bool ClaimDataFolder(const std::filesystem::path& folder) {
    ReleaseDataFolder();
    Claim& claim = TheClaim();
    claim.folder = folder;
    const std::filesystem::path lock = folder / kLockFile;
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder that cannot hold the lock file is one no copy can write to either.
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        claim.inUse = held;
        return !held;
    }
    claim.fd = fd;
    return true;
}

bool DataFolderInUse() {
    Claim& claim = TheClaim();
    if (claim.fd >= 0 && !StillHeld(claim)) {
        // The profile in memory is all there is, so the folder is made again at once
        // and claimed again, before a copy started meanwhile can take it unwarned.
        const std::filesystem::path folder = claim.folder;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ClaimDataFolder(folder))
            core::Log::Warning("The data folder {} lost its lock and is claimed again", folder.string());
        else
            core::Log::Warning("The data folder {} was made again by another copy of the game",
                               folder.string());
    }
    return claim.inUse;
}

void ReleaseDataFolder() {
    Claim& claim = TheClaim();
    if (claim.fd >= 0) ::close(claim.fd);
    claim = Claim();
}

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
