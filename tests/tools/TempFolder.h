#pragma once
// A fresh folder under the system's temporary folder, removed with the object.
#include <filesystem>
#include <string>
#include <string_view>

namespace tools_test {

class TempFolder {
public:
    TempFolder();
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

} // namespace tools_test
