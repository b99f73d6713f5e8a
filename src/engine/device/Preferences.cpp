#include "engine/device/Preferences.h"

#include "core/Log.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// One "key=value" a line; backslash escapes keep keys and values on one line.
std::string Escape(std::string_view text, bool key) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '=' && key)
            out += "\\=";
        else
            out += c;
    }
    return out;
}

// Splits and unescapes one line; false when it has no '=' or a bad escape.
bool ParseLine(std::string_view line, std::string& key, std::string& value) {
    key.clear();
    value.clear();
    std::string* into = &key;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\') {
            if (++i == line.size()) return false;
            switch (line[i]) {
            case '\\':
                *into += '\\';
                break;
            case 'n':
                *into += '\n';
                break;
            case 'r':
                *into += '\r';
                break;
            case '=':
                *into += '=';
                break;
            default:
                return false;
            }
        } else if (c == '=' && into == &key) {
            into = &value;
        } else {
            *into += c;
        }
    }
    return into == &value && !key.empty();
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

} // namespace

Preferences::Preferences(std::filesystem::path file)
    : file_(std::move(file)) {
    Load();
}

void Preferences::Load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::string line, key, value;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!ParseLine(line, key, value)) {
            core::Log::Warning("{}:{}: not a key=value line; skipped", file_.string(), number);
            continue;
        }
        values_[key] = value;
    }
}

const std::string* Preferences::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool Preferences::Has(std::string_view key) const { return Find(key) != nullptr; }

int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::string* text = Find(key);
    int value = 0;
    return text && ParseNumber(*text, value) ? value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const std::string* text = Find(key);
    float value = 0.0f;
    return text && ParseNumber(*text, value) ? value : fallback;
}

bool Preferences::GetBool(std::string_view key, bool fallback) const {
    const std::string* text = Find(key);
    if (!text) return fallback;
    if (*text == "true" || *text == "1") return true;
    if (*text == "false" || *text == "0") return false;
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* text = Find(key);
    return text ? *text : std::string(fallback);
}

void Preferences::Set(std::string_view key, std::string value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    unsaved_ = true;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, fmt::format("{}", value)); }
// fmt prints the shortest text that reads back as the same float, with no locale.
void Preferences::SetFloat(std::string_view key, float value) { Set(key, fmt::format("{}", value)); }
void Preferences::SetBool(std::string_view key, bool value) { Set(key, value ? "true" : "false"); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    unsaved_ = true;
}

void Preferences::Clear() {
    if (values_.empty()) return;
    values_.clear();
    unsaved_ = true;
}

bool Preferences::Save() {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    const std::filesystem::path temp = file_.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (const auto& [key, value] : values_)
            out << Escape(key, true) << '=' << Escape(value, false) << '\n';
        out.flush();
        if (!out) {
            core::Log::Error("cannot write preferences {}: {}", temp.string(), std::strerror(errno));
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
