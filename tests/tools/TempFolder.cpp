/*
 * Gives each object its own folder, fills and reads files below it, and deletes the tree at the
 * end.
 */
#include "tools/TempFolder.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

namespace tools_test {

TempFolder::TempFolder() {
    // The process id separates parallel test programs, the counter the objects within one.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("tarvok-bake-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left files here.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal doesn't throw from the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

void TempFolder::Write(std::string_view relative, std::string_view text) const {
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string TempFolder::Read(std::string_view relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    // A file that can't be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace tools_test
