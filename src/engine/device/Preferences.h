#pragma once
// The player's small settings (volumes, language, flags), kept as one JSON object in
// a file in the data folder, with the previous good file as its backup (".back"). A
// getter returns its default when the key is missing or holds another kind of value.
// Nothing is written until Save(), and a file that could not be read is never
// overwritten: it is kept aside as ".broken" and the backup is read. Each file
// carries a proof that it is whole (FileProof.h), so damage that still parses is
// found too; with no whole copy, what the damaged file holds is kept.
#include "core/json/Json.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Preferences {
public:
    // Reads the file when it exists; a broken or unopenable one is set aside with a
    // warning that names the file and the place, and the backup is read, else the
    // game starts from defaults.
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

    // Writes the file through a temporary one, so a crash never leaves half a file,
    // and keeps the file it replaces as the backup. A data folder removed meanwhile is
    // made again. Returns false, with an error in the log and no temporary file left,
    // when it cannot.
    bool Save();
    // Hears the outcome of every Save: 0, or the errno of the failure.
    void OnWritten(std::function<void(int error)> listener) { onWritten_ = std::move(listener); }
    // Hears of a file that was damaged or changed beside the game and kept aside by a
    // Save before it wrote the preferences again; given where it is kept.
    void OnChangedBeside(std::function<void(const std::filesystem::path& keptAs)> listener) {
        onChangedBeside_ = std::move(listener);
    }
    bool Unsaved() const { return unsaved_; }
    // The file was there (read or written) and is gone now, as with a data folder
    // removed while the game runs: the next save writes it again.
    bool Gone() const;
    const std::filesystem::path& File() const { return file_; }
    // The files found unreadable, or not proving whole, when the preferences were read,
    // where they are kept now; and whether the backup answered for them.
    const std::vector<std::filesystem::path>& KeptAside() const { return keptAside_; }
    bool FromBackup() const { return fromBackup_; }

private:
    void Set(std::string_view key, core::Json value);
    void Load();
    bool Write();

    std::filesystem::path file_;
    core::Json values_ = core::Json::NewObject();
    bool unsaved_ = false;
    std::function<void(int error)> onWritten_;
    std::function<void(const std::filesystem::path&)> onChangedBeside_;
    // An unreadable file stands where this one is written and could not be moved.
    bool keepsUnreadable_ = false;
    bool existed_ = false;
    bool fromBackup_ = false;
    std::vector<std::filesystem::path> keptAside_;
};

} // namespace engine
