#pragma once
// A fresh folder under the system's temporary folder, removed with the object. Its name
// holds the process, the running case and a count, so that cases run side by side, and
// two folders of one case, never share one.
#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

class TempFolder {
public:
    // `kind` starts the folder's name, to tell what left it should a run be cut short.
    explicit TempFolder(std::string_view kind = "test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes a file relative to the folder, making its parent folders.
    void Write(std::string_view relative, std::string_view text) const;
    std::string Read(std::string_view relative) const;

private:
    std::filesystem::path path_;
};

} // namespace testing_support
