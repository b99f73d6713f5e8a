#pragma once
// The player's small settings (volumes, language, flags), kept as one JSON object in
// a file in the data folder. A getter returns its default when the key is missing or
// holds another kind of value. Nothing is written until Save().
#include "core/json/Json.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    // Reads the file when it exists; a broken one is set aside with a warning that
    // names the file and the place, and the game starts from defaults.
    explicit Preferences(std::filesystem::path file);

    bool Has(std::string_view key) const { return values_.Has(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void Clear();

    // Writes the file through a temporary one, so a crash never leaves half a file.
    // Returns false, with an error in the log, when it cannot.
    bool Save();
    bool Unsaved() const { return unsaved_; }
    const std::filesystem::path& File() const { return file_; }

private:
    void Set(std::string_view key, core::Json value);
    void Load();

    std::filesystem::path file_;
    core::Json values_ = core::Json::NewObject();
    bool unsaved_ = false;
};

} // namespace engine
