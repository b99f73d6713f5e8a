#include "engine/device/Preferences.h"

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

#include <charconv>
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

} // namespace

Preferences::Preferences(std::filesystem::path file)
    : file_(std::move(file)) {
    Load();
}

void Preferences::Load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    core::JsonError error;
    core::Json root = core::ParseJson(text.str(), &error);
    if (error.Failed() || !root.IsObject()) {
        const std::string where = error.Failed() ? error.Text() : std::string("not a JSON object");
        const std::filesystem::path aside = file_.string() + ".broken";
        std::error_code ec;
        std::filesystem::rename(file_, aside, ec);
        core::Log::Warning("{}: {}; starting from default settings (the file is kept as {})", file_.string(),
                           where, aside.filename().string());
        return;
    }
    values_ = root;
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

bool Preferences::Save() {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    const std::filesystem::path temp = file_.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << core::WriteJson(values_, core::JsonStyle::Pretty) << '\n';
        out.flush();
        if (!out) {
            core::Log::Error("cannot write preferences {}", temp.string());
            return false;
        }
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) {
        core::Log::Error("cannot write preferences {}: {}", file_.string(), ec.message());
        return false;
    }
    unsaved_ = false;
    return true;
}

} // namespace engine
