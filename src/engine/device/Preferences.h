#pragma once
// The player's small settings (volumes, language, flags), kept in one file in the
// data folder. Values are text underneath and typed on reading: a getter returns its
// default when the key is missing or its text does not fit the type. Nothing is
// written until Save().
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    // Reads the file when it exists; broken lines are skipped with a warning that
    // names the file and the line.
    explicit Preferences(std::filesystem::path file);

    bool Has(std::string_view key) const;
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
    const std::string* Find(std::string_view key) const;
    void Set(std::string_view key, std::string value);
    void Load();

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
    bool unsaved_ = false;
};

} // namespace engine
