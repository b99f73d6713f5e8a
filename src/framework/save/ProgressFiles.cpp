#include "framework/save/ProgressFiles.h"
#include "framework/save/SaveHealth.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "core/math/Random.h"
#include "engine/device/DataFolder.h"
#include "engine/device/FileProof.h"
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

WriteFaultHook& FaultHook() {
    static WriteFaultHook hook;
    return hook;
}
const core::ResetHook kResetFaultHook([] { FaultHook() = nullptr; });

void WriteFully(int fd, const uint8_t* data, size_t size, const fs::path& path) {
    if (FaultHook())
        if (int error = FaultHook()(path))
            throw SaveWriteError("cannot write " + path.string() + ": " + std::strerror(error), error);
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            throw SaveWriteError("cannot write " + path.string() + ": " + std::strerror(error), error);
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
    // Why a body that carries a proof does not prove whole; empty when it does, or
    // carries none.
    std::string unproven;
};

std::string_view TextOf(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A proven body goes to its owner as it was written; one whose proof fails goes as it
// is, the proof's members beside the document's.
void CheckBody(Inspection& file) {
    const engine::ProofCheck proof = engine::CheckProof(TextOf(file.body));
    if (proof.proof == engine::Proof::Broken) {
        file.unproven = "it does not prove whole: " + proof.problem;
    } else if (proof.proof == engine::Proof::Whole) {
        const std::string body = engine::WithoutProof(TextOf(file.body));
        file.body.assign(body.begin(), body.end());
    }
}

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
        CheckBody(result);
    } catch (const std::exception& e) {
        result.state = ReadState::InvalidFile;
        result.problem = e.what();
    }
    result.version = header.protocolVersion;
    return result;
}

// What keeps the file from being a good save, or nothing. A body that does not prove
// whole is refused even when its owner takes it; it is still the owner's to read in
// part when nothing else reads whole.
BodyVerdict VerdictOn(const Inspection& file, const BodyCheck& check) {
    if (file.state != ReadState::Success) return BodyVerdict(file.problem);
    BodyVerdict verdict = check ? check(file.body) : BodyVerdict();
    if (file.unproven.empty()) return verdict;
    const bool owned = verdict.problem.empty() || verdict.partial;
    verdict.problem = file.unproven + (verdict.problem.empty() ? "" : "; " + verdict.problem);
    verdict.partial = owned;
    verdict.holdsNothing = false;
    return verdict;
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
    if (!file.unproven.empty()) {
        result.whole = false;
        result.problem = std::move(file.unproven);
    }
    return result;
}

ProgressReadResult ProgressReader::Read(std::string_view name, const BodyCheck& check) {
    // Each file met that is not whole, in the order read; a partial one is moved aside
    // only once it is known whether something else reads whole.
    struct Met {
        ProgressReadResult file;
        DamagedFile found;
        BodyVerdict verdict;
    };
    std::vector<Met> met;
    std::vector<DamagedFile> damaged;
    auto keepAside = [&damaged](Met& m) {
        m.found.keptAs = SetAside(m.found.file, m.file.protocolVersion);
        ReportSetAside(m.found.file, m.found.problem, m.found.keptAs);
        damaged.push_back(std::move(m.found));
    };
    for (const char* extension : {".sav", ".back"}) {
        const fs::path path = PathOf(name, extension);
        Inspection inspected = Inspect(path);
        if (inspected.state == ReadState::NotFound) continue;
        if (inspected.state == ReadState::InvalidFile) ReportInvalid(inspected.problem);
        BodyVerdict verdict = VerdictOn(inspected, check);
        ProgressReadResult file;
        file.state = inspected.state;
        file.file = path;
        file.protocolVersion = inspected.version;
        file.problem = inspected.problem;
        file.fromBackup = std::string_view(extension) == ".back";
        file.rawData = std::move(inspected.body);
        DamagedFile found{path, {}, verdict.problem, file.state == ReadState::Success, inspected.version};
        if (verdict.problem.empty()) {
            // A stop between writes, or a damaged live file: the last good file is the backup.
            if (file.fromBackup) core::Log::Warning("Save {} read from its backup", name);
            for (Met& m : met)
                keepAside(m);
            file.damaged = std::move(damaged);
            return file;
        }
        met.push_back({std::move(file), std::move(found), std::move(verdict)});
    }
    // Nothing reads whole: the first document that lost only part of itself answers.
    Met* answer = nullptr;
    for (Met& m : met)
        if (!answer && m.file.state == ReadState::Success && m.verdict.partial) answer = &m;
    for (Met& m : met)
        if (&m != answer || !m.verdict.holdsNothing) keepAside(m);
    ProgressReadResult result;
    if (answer) {
        result = std::move(answer->file);
        result.whole = false;
        result.problem = answer->verdict.problem;
    } else if (!damaged.empty()) {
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
    fs::path kept = engine::KeepAside(file, base, reason);
    if (!kept.empty()) SyncFolder(file.parent_path());
    return kept;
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
    if (engine::DataFolderInUse()) {
        SaveHealth::Written(name, WriteFault::InUse);
        throw SaveWriteError("the data folder is in use by another copy of the game", EBUSY);
    }
    // The caller keeps its plain bytes: the scrambled copy is the file's own.
    const std::array<uint8_t, kKeyBytes> key = GenerateKey();
    const std::string proven = engine::WithProof(TextOf(data));
    data = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(proven.data()), proven.size());
    std::vector<uint8_t> file(kHeaderBytes + data.size());
    std::memcpy(file.data(), kSignature, 3);
    file[3] = kVersion;
    std::memcpy(file.data() + 4, key.data(), kKeyBytes);
    if (!data.empty()) std::memcpy(file.data() + kHeaderBytes, data.data(), data.size());
    Encode(std::span<uint8_t>(file).subspan(kHeaderBytes), key);
    try {
        WriteToFile(file, name, check);
    } catch (const SaveWriteError& failure) {
        SaveHealth::Written(name, failure.Fault());
        throw;
    } catch (...) {
        SaveHealth::Written(name, WriteFault::Other);
        throw;
    }
    SaveHealth::Written(name, WriteFault::None);
}

void ProgressWriter::WriteTemporary(std::span<const uint8_t> file, const fs::path& tmp) {
    std::error_code ec;
    fs::remove(tmp, ec);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 && errno == ENOENT) {
        // The data folder was removed while the game ran: the profile in memory is all
        // there is, so the folder is made again.
        fs::create_directories(tmp.parent_path(), ec);
        if (!ec)
            core::Log::Warning("The data folder {} was gone and is made again", tmp.parent_path().string());
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    if (fd < 0) {
        const int error = errno;
        throw SaveWriteError("cannot create " + tmp.string() + ": " + std::strerror(error), error);
    }
    try {
        WriteFully(fd, file.data(), file.size(), tmp);
        if (::fsync(fd) != 0) {
            const int error = errno;
            throw SaveWriteError("cannot flush " + tmp.string() + ": " + std::strerror(error), error);
        }
    } catch (...) {
        ::close(fd);
        fs::remove(tmp, ec);
        throw;
    }
    if (::close(fd) != 0) {
        const int error = errno;
        fs::remove(tmp, ec);
        throw SaveWriteError("cannot close " + tmp.string() + ": " + std::strerror(error), error);
    }
}

void ProgressWriter::WriteToFile(std::span<const uint8_t> file, std::string_view name,
                                 const BodyCheck& check) {
    const fs::path tmp = PathOf(name, ".tmp"), back = PathOf(name, ".back"), sav = PathOf(name, ".sav");
    std::error_code ec;
    WriteTemporary(file, tmp);

    // Only a live file that reads whole becomes the backup: a damaged one must not push
    // out the last good copy, and it is kept aside rather than replaced. One that holds
    // nothing is simply replaced.
    if (fs::exists(sav, ec)) {
        const Inspection live = Inspect(sav);
        const BodyVerdict verdict = VerdictOn(live, check);
        if (verdict.problem.empty()) {
            KeepAsBackup(sav, back, PathOf(name, ".back.tmp"));
        } else if (!verdict.holdsNothing) {
            const fs::path kept = ProgressReader::SetAside(sav, live.version);
            ReportSetAside(sav, verdict.problem, kept);
            if (kept.empty()) {
                fs::remove(tmp, ec);
                throw SaveWriteError("cannot keep the unreadable " + sav.string() + " aside", EIO);
            }
            // Damaged or changed beside the running game: the player hears of it as of a
            // file the game could not read.
            SaveHealth::ChangedBeside(SaveHealth::FileNamed(name), kept);
        }
    }
    if (::rename(tmp.c_str(), sav.c_str()) != 0) {
        int err = errno;
        fs::remove(tmp, ec);
        throw SaveWriteError("cannot replace " + sav.string() + ": " + std::strerror(err), err);
    }
    SyncFolder(sav.parent_path());
}

SaveWriteError::SaveWriteError(const std::string& message, int error)
    : std::runtime_error(message)
    , error_(error) {}

WriteFault SaveWriteError::Fault() const { return FaultOf(error_); }

WriteFault FaultOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return WriteFault::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
        return WriteFault::NotWritable;
    case EBUSY:
        return WriteFault::InUse;
    default:
        return WriteFault::Other;
    }
}

void SetWriteFaultHook(WriteFaultHook hook) { FaultHook() = std::move(hook); }

} // namespace Nimbra::DataProcess
