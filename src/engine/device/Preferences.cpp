#include "engine/device/Preferences.h"

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "engine/device/DataFolder.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <system_error>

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

// The file's JSON object; what keeps it from being one goes to `problem`.
core::Json ReadObject(const std::filesystem::path& path, std::string& problem) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = std::string("cannot be opened: ") + std::strerror(errno != 0 ? errno : EIO);
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    core::JsonError error;
    core::Json root = core::ParseJson(text.str(), &error);
    if (error.Failed())
        problem = error.Text();
    else if (!root.IsObject())
        problem = "not a JSON object";
    return root;
}

} // namespace

Preferences::Preferences(std::filesystem::path file)
    : file_(std::move(file)) {
    Load();
}

void Preferences::Load() {
    const std::filesystem::path back = BackupOf(file_);
    for (const std::filesystem::path& path : {file_, back}) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        std::string problem;
        core::Json root = ReadObject(path, problem);
        existed_ = true;
        if (problem.empty()) {
            if (path == back)
                core::Log::Warning("{}: read from its backup {}", file_.string(), back.filename().string());
            values_ = std::move(root);
            return;
        }
        const std::filesystem::path kept = KeepAside(path, path.filename().string(), "broken");
        core::Log::Warning("{}: {}; {}", path.string(), problem,
                           kept.empty() ? std::string("it could not be kept aside")
                                        : "the file is kept as " + kept.filename().string());
        if (kept.empty()) keepsUnreadable_ = true;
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
    std::error_code ec;
    // The data folder may be new, or removed while the game ran.
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    const std::string text = core::WriteJson(values_, core::JsonStyle::Pretty) + "\n";
    errno = 0;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return fail(errno, std::string("cannot create ") + temp.string() + ": " + std::strerror(errno));
        out << text;
        out.flush();
        if (!out)
            return fail(errno, std::string("cannot write ") + temp.string() + ": " + std::strerror(errno));
    }
    if (fs::exists(file_, ec)) {
        // The file replaced becomes the backup when it reads; one that does not was
        // changed beside the game and is kept aside, never overwritten.
        std::string problem;
        ReadObject(file_, problem);
        if (problem.empty()) {
            fs::rename(file_, BackupOf(file_), ec);
        } else if (KeepAside(file_, file_.filename().string(), "broken").empty()) {
            return fail(EACCES, file_.string() + " cannot be read nor kept aside");
        }
    }
    fs::rename(temp, file_, ec);
    if (ec) return fail(ec.value(), ec.message());
    existed_ = true;
    if (onWritten_) onWritten_(0);
    return true;
}

} // namespace engine
