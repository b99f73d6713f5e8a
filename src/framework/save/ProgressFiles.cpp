#include "framework/save/ProgressFiles.h"

#include "core/Log.h"
#include "core/math/Random.h"
#include "framework/common/Utillities.h"
#include "framework/statistic/MetricsController.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Nimbra::DataProcess {
namespace {

namespace fs = std::filesystem;
constexpr uint8_t kSignature[3] = {'q', 'v', 'k'};
constexpr int kVersion = 1;
constexpr size_t kKeyBytes = 10;
constexpr size_t kHeaderBytes = 3 + 1 + kKeyBytes;

fs::path PathOf(std::string_view name, const char* extension) {
    return Common::PersistentData::Folder() / (std::string(name) + extension);
}

std::vector<uint8_t> ReadAll(std::ifstream& in, const fs::path& path) {
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFully(int fd, const uint8_t* data, size_t size, const fs::path& path) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The codec's view of one file, with no report.
struct Inspection {
    ReadState state = ReadState::NotFound;
    std::vector<uint8_t> body;
    int32_t version = 0;
    std::string problem;
};

Inspection Inspect(const fs::path& path) {
    Inspection result;
    FileHeader header;
    try {
        // An unreadable file, as much as a damaged one, is a bad file and never thrown.
        std::ifstream in;
        if (!ProgressReader::CheckFile(path, in)) return result;
        ProgressReader::ParseFile(ReadAll(in, path), header);
        result.state = ReadState::Success;
        result.body = std::move(header.rawData);
    } catch (const std::exception& e) {
        result.state = ReadState::InvalidFile;
        result.problem = e.what();
    }
    result.version = header.protocolVersion;
    return result;
}

// What keeps the file from being a good save, or nothing.
std::string ProblemOf(const Inspection& file, const BodyCheck& check) {
    if (file.state != ReadState::Success) return file.problem;
    return check ? check(file.body) : std::string();
}

void SyncFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The live file becomes the backup in one rename: a hard link (or a copy where links
// are not to be had) under a staging name first, so there is always a backup.
void KeepAsBackup(const fs::path& sav, const fs::path& back, const fs::path& staged) {
    std::error_code ec;
    fs::remove(staged, ec);
    if (::link(sav.c_str(), staged.c_str()) != 0) {
        fs::copy_file(sav, staged, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            core::Log::Warning("Save {} could not be copied to its backup: {}", sav.string(), ec.message());
            fs::remove(staged, ec);
            return;
        }
        SyncFile(staged);
    }
    if (::rename(staged.c_str(), back.c_str()) != 0) {
        core::Log::Warning("Save backup {} could not be replaced: {}", back.string(), std::strerror(errno));
        fs::remove(staged, ec);
    }
}

void ReportSetAside(const fs::path& file, const std::string& problem, const fs::path& keptAs) {
    if (keptAs.empty())
        core::Log::Error("Save file {} is unreadable ({}) and could not be moved aside", file.string(),
                         problem);
    else
        core::Log::Warning("Save file {} is unreadable ({}): kept as {}", file.string(), problem,
                           keptAs.filename().string());
}

} // namespace

void ProgressReader::ReportInvalid(const std::string& message) {
    using Statistic::CustomEventParam;
    using Statistic::MetricsController;
    MetricsController::LogError("PlayerState", "Progress parse error " + message, core::StackText(2));
    MetricsController::LogCustomEvent("issue", CustomEventParam("progress", "parseError"));
}

bool ProgressReader::CheckFile(const fs::path& filePath, std::ifstream& file) {
    std::error_code ec;
    if (!fs::exists(filePath, ec)) {
        file.close();
        return false;
    }
    file.open(filePath, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + filePath.string() + ": " + std::strerror(errno));
    return true;
}

void ProgressReader::ParseFile(const std::vector<uint8_t>& file, FileHeader& header) {
    if (file.size() < 3 || std::memcmp(file.data(), kSignature, 3) != 0)
        throw std::runtime_error("fileSegnature not match");
    header.protocolVersion = file.size() > 3 ? file[3] : -1;
    size_t pos = 4;
    ParseHeader(file, pos, header);
    ParseData(file, pos, header);
}

void ProgressReader::ParseHeader(const std::vector<uint8_t>& file, size_t& pos, FileHeader& header) {
    if (header.protocolVersion > kVersion)
        throw std::runtime_error("Unsuported protocol " + std::to_string(header.protocolVersion));
    ParseHeader_v1(file, pos, header);
}

void ProgressReader::ParseData(const std::vector<uint8_t>& file, size_t& pos, FileHeader& header) {
    if (header.protocolVersion > kVersion)
        throw std::runtime_error("Unsuported protocol " + std::to_string(header.protocolVersion));
    ParseData_v1(file, pos, header);
}

// A short file reads as far as it goes: missing key bytes stay 0.
void ProgressReader::ParseHeader_v1(const std::vector<uint8_t>& file, size_t& pos, FileHeader& header) {
    for (size_t i = 0; i < kKeyBytes && pos < file.size(); ++i)
        header.key[i] = file[pos++];
    header.dataLength = static_cast<int32_t>(file.size() > pos ? file.size() - pos : 0);
}

void ProgressReader::ParseData_v1(const std::vector<uint8_t>& file, size_t& pos, FileHeader& header) {
    header.rawData.assign(file.begin() + static_cast<std::ptrdiff_t>(std::min(pos, file.size())), file.end());
    pos = file.size();
    for (size_t i = 0; i < header.rawData.size(); ++i)
        header.rawData[i] ^= header.key[i % kKeyBytes];
}

ProgressReadResult ProgressReader::ReadFile(const fs::path& path) {
    Inspection file = Inspect(path);
    if (file.state == ReadState::InvalidFile) ReportInvalid(file.problem);
    ProgressReadResult result;
    result.state = file.state;
    result.rawData = std::move(file.body);
    result.file = path;
    result.protocolVersion = file.version;
    result.problem = std::move(file.problem);
    return result;
}

ProgressReadResult ProgressReader::Read(std::string_view name, const BodyCheck& check) {
    std::vector<DamagedFile> damaged;
    for (const char* extension : {".sav", ".back"}) {
        const fs::path path = PathOf(name, extension);
        ProgressReadResult file = ReadFile(path);
        if (file.state == ReadState::NotFound) continue;
        DamagedFile found{path, {}, file.problem, false};
        if (file.state == ReadState::Success && check) {
            found.problem = check(file.rawData);
            found.bodyRefused = !found.problem.empty();
        }
        if (found.problem.empty()) {
            // A stop between writes, or a damaged live file: the last good file is the backup.
            file.fromBackup = std::string_view(extension) == ".back";
            if (file.fromBackup) core::Log::Warning("Save {} read from its backup", name);
            file.damaged = std::move(damaged);
            return file;
        }
        found.keptAs = SetAside(path, file.protocolVersion);
        ReportSetAside(path, found.problem, found.keptAs);
        damaged.push_back(std::move(found));
    }
    ProgressReadResult result;
    if (!damaged.empty()) {
        result.state = ReadState::InvalidFile;
        result.file = damaged.front().file;
        result.problem = damaged.front().problem;
    }
    result.damaged = std::move(damaged);
    return result;
}

fs::path ProgressReader::SetAside(const fs::path& file, int32_t protocolVersion) {
    const std::string reason = protocolVersion > kVersion ? "v" + std::to_string(protocolVersion) : "damaged";
    const std::string base = file.extension() == ".sav" ? file.stem().string() : file.filename().string();
    std::error_code ec;
    fs::path target;
    for (int n = 1; n < 10000; ++n) {
        target = file.parent_path() / (base + "." + reason + (n > 1 ? "." + std::to_string(n) : ""));
        if (fs::symlink_status(target, ec).type() == fs::file_type::not_found) break;
        target.clear();
    }
    if (target.empty()) return {};
    if (::rename(file.c_str(), target.c_str()) == 0) {
        SyncFolder(file.parent_path());
        return target;
    }
    fs::copy_file(file, target, fs::copy_options::none, ec);
    if (ec) return {};
    return target;
}

void ProgressWriter::Write(std::string_view text, std::string_view name, const BodyCheck& check) {
    Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), name, check);
}

std::array<uint8_t, 10> ProgressWriter::GenerateKey() {
    std::array<uint8_t, kKeyBytes> key{};
    for (uint8_t& b : key)
        b = static_cast<uint8_t>(core::SharedRandom().Range(1, 255));
    return key;
}

void ProgressWriter::Encode(std::span<uint8_t> data, const std::array<uint8_t, 10>& key) {
    for (size_t i = 0; i < data.size(); ++i)
        data[i] ^= key[i % kKeyBytes];
}

void ProgressWriter::Write(std::span<const uint8_t> data, std::string_view name, const BodyCheck& check) {
    // The caller keeps its plain bytes: the scrambled copy is the file's own.
    const std::array<uint8_t, kKeyBytes> key = GenerateKey();
    std::vector<uint8_t> file(kHeaderBytes + data.size());
    std::memcpy(file.data(), kSignature, 3);
    file[3] = kVersion;
    std::memcpy(file.data() + 4, key.data(), kKeyBytes);
    if (!data.empty()) std::memcpy(file.data() + kHeaderBytes, data.data(), data.size());
    Encode(std::span<uint8_t>(file).subspan(kHeaderBytes), key);
    WriteToFile(file, name, check);
}

void ProgressWriter::WriteToFile(std::span<const uint8_t> file, std::string_view name,
                                 const BodyCheck& check) {
    const fs::path tmp = PathOf(name, ".tmp"), back = PathOf(name, ".back"), sav = PathOf(name, ".sav");
    std::error_code ec;
    fs::remove(tmp, ec);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + tmp.string() + ": " + std::strerror(errno));
    try {
        WriteFully(fd, file.data(), file.size(), tmp);
        if (::fsync(fd) != 0)
            throw std::runtime_error("cannot flush " + tmp.string() + ": " + std::strerror(errno));
    } catch (...) {
        ::close(fd);
        fs::remove(tmp, ec);
        throw;
    }
    ::close(fd);

    // Only a live file that reads whole becomes the backup: a damaged one must not push
    // out the last good copy, and it is kept aside rather than replaced.
    if (fs::exists(sav, ec)) {
        const Inspection live = Inspect(sav);
        const std::string problem = ProblemOf(live, check);
        if (problem.empty()) {
            KeepAsBackup(sav, back, PathOf(name, ".back.tmp"));
        } else {
            const fs::path kept = ProgressReader::SetAside(sav, live.version);
            ReportSetAside(sav, problem, kept);
            if (kept.empty()) {
                fs::remove(tmp, ec);
                throw std::runtime_error("cannot keep the unreadable " + sav.string() + " aside");
            }
        }
    }
    if (::rename(tmp.c_str(), sav.c_str()) != 0) {
        int err = errno;
        fs::remove(tmp, ec);
        throw std::runtime_error("cannot replace " + sav.string() + ": " + std::strerror(err));
    }
    SyncFolder(sav.parent_path());
}

} // namespace Nimbra::DataProcess
