#include "engine/device/Preferences.h"

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "engine/device/DataFolder.h"
#include "engine/device/FileProof.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

// The double nearest the float's shortest text, so the file shows 0.1 for 0.1f and
// reads back as the same float.
double ShortestDouble(float value) {
    const std::string text = fmt::format("{}", value);
    double out = value;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

std::filesystem::path BackupOf(const std::filesystem::path& file) { return file.string() + ".back"; }

// The file's JSON object; what keeps it from being one goes to `problem`, and what
// keeps one from proving whole to `unproven`.
core::Json ReadObject(const std::filesystem::path& path, std::string& problem,
                      std::string* unproven = nullptr) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = std::string("cannot be opened: ") + std::strerror(errno != 0 ? errno : EIO);
        return {};
    }
    std::stringstream stream;
    stream << in.rdbuf();
    const std::string text = stream.str();
    core::JsonError error;
    core::Json root = core::ParseJson(text, &error);
    if (error.Failed())
        problem = error.Text();
    else if (!root.IsObject())
        problem = "not a JSON object";
    const ProofCheck proof = CheckProof(text);
    if (proof.proof == Proof::Broken && unproven) *unproven = "it does not prove whole: " + proof.problem;
    if (root.IsObject()) {
        root.Erase(kProofMember);
        root.Erase(kProvenMember);
    }
    return root;
}

// True when the file reads whole: a JSON object that proves whole, or an older file
// without a proof.
bool ReadsWhole(const std::filesystem::path& path, std::string& problem) {
    std::string unproven;
    ReadObject(path, problem, &unproven);
    if (problem.empty()) problem = unproven;
    return problem.empty();
}

int SyncPath(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

} // namespace

Preferences::Preferences(std::filesystem::path file)
    : file_(std::move(file)) {
    Load();
}

void Preferences::Load() {
    const std::filesystem::path back = BackupOf(file_);
    // A file that parses but does not prove whole answers only when nothing reads whole.
    std::optional<core::Json> partial;
    for (const std::filesystem::path& path : {file_, back}) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        std::string problem, unproven;
        core::Json root = ReadObject(path, problem, &unproven);
        existed_ = true;
        if (problem.empty() && unproven.empty()) {
            if (path == back)
                core::Log::Warning("{}: read from its backup {}", file_.string(), back.filename().string());
            values_ = std::move(root);
            fromBackup_ = path == back;
            return;
        }
        if (problem.empty() && !partial) partial = std::move(root);
        if (problem.empty()) problem = unproven;
        const std::filesystem::path kept = KeepAside(path, path.filename().string(), "broken");
        core::Log::Warning("{}: {}; {}", path.string(), problem,
                           kept.empty() ? std::string("it could not be kept aside")
                                        : "the file is kept as " + kept.filename().string());
        if (kept.empty() && path == file_) keepsUnreadable_ = true;
        keptAside_.push_back(kept.empty() ? path : kept);
    }
    // Nothing read whole: what the damaged file holds is kept, and written at once.
    if (partial) {
        values_ = std::move(*partial);
        unsaved_ = true;
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const core::Json* v = values_.Find(key);
    return v && v->IsInteger() ? v->AsInt(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const core::Json* v = values_.Find(key);
    return v && v->IsNumber() ? v->AsFloat(fallback) : fallback;
}

bool Preferences::GetBool(std::string_view key, bool fallback) const {
    const core::Json* v = values_.Find(key);
    return v && v->IsBool() ? v->AsBool(fallback) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const core::Json* v = values_.Find(key);
    return std::string(v && v->IsString() ? v->AsString() : fallback);
}

void Preferences::Set(std::string_view key, core::Json value) {
    const core::Json* old = values_.Find(key);
    if (old && *old == value && old->GetKind() == value.GetKind()) return;
    values_.Set(key, std::move(value));
    unsaved_ = true;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, core::Json(value)); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, core::Json(ShortestDouble(value))); }
void Preferences::SetBool(std::string_view key, bool value) { Set(key, core::Json(value)); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, core::Json(value)); }

void Preferences::Delete(std::string_view key) {
    if (values_.Erase(key)) unsaved_ = true;
}

void Preferences::Clear() {
    if (values_.Empty()) return;
    values_ = core::Json::NewObject();
    unsaved_ = true;
}

bool Preferences::Gone() const {
    std::error_code ec;
    return existed_ && !std::filesystem::exists(file_, ec);
}

bool Preferences::Save() {
    const bool written = Write();
    if (written) unsaved_ = false;
    return written;
}

bool Preferences::Write() {
    namespace fs = std::filesystem;
    const fs::path temp = file_.string() + ".tmp";
    auto fail = [&](int error, const std::string& what) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        core::Log::Error("cannot write preferences {}: {}", file_.string(), what);
        if (onWritten_) onWritten_(error != 0 ? error : EIO);
        return false;
    };
    if (keepsUnreadable_) return fail(EACCES, "the unreadable file there could not be kept aside");
    // Another copy of the game writes this folder: nothing of this one goes there.
    if (DataFolderInUse()) {
        if (onWritten_) onWritten_(EBUSY);
        return false;
    }
    std::error_code ec;
    // The data folder may be new, or removed while the game ran.
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    core::Json proven = core::Json::NewObject();
    proven.Set(kProofMember, core::Json(std::string(16, '0')));
    for (const core::JsonMember& member : values_.Members())
        proven.Set(member.key, member.value);
    proven.Set(kProvenMember, core::Json(1));
    const std::string text = FillProof(core::WriteJson(proven, core::JsonStyle::Pretty) + "\n");
    {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return fail(errno, std::string("cannot create ") + temp.string() + ": " + std::strerror(errno));
        const char* data = text.data();
        size_t left = text.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, data, left);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                const int error = errno;
                ::close(fd);
                return fail(error,
                            std::string("cannot write ") + temp.string() + ": " + std::strerror(error));
            }
            data += n;
            left -= static_cast<size_t>(n);
        }
        // On the disk before it takes the file's name, so a crash never leaves it empty.
        if (::fsync(fd) != 0) {
            const int error = errno;
            ::close(fd);
            return fail(error, std::string("cannot flush ") + temp.string() + ": " + std::strerror(error));
        }
        if (::close(fd) != 0) return fail(errno, std::string("cannot close ") + temp.string());
    }
    if (fs::exists(file_, ec)) {
        // The file replaced becomes the backup when it reads whole; one that does not
        // was damaged or changed beside the game and is kept aside, never overwritten,
        // and never pushes out the backup.
        std::string problem;
        if (ReadsWhole(file_, problem)) {
            fs::rename(file_, BackupOf(file_), ec);
        } else if (const std::filesystem::path kept = KeepAside(file_, file_.filename().string(), "broken");
                   kept.empty()) {
            return fail(EACCES, file_.string() + " cannot be read nor kept aside");
        } else {
            core::Log::Warning("{}: {}; the file is kept aside", file_.string(), problem);
            if (onChangedBeside_) onChangedBeside_(kept);
        }
    }
    fs::rename(temp, file_, ec);
    if (ec) return fail(ec.value(), ec.message());
    if (file_.has_parent_path()) SyncPath(file_.parent_path(), O_RDONLY | O_DIRECTORY);
    existed_ = true;
    if (onWritten_) onWritten_(0);
    return true;
}

} // namespace engine
