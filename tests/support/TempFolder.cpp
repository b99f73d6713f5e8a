/*
 * Makes a folder with a name of its own, empties what an earlier run may have left there, and
 * deletes it again with the object. Write and Read take paths relative to it.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace testing_support {

TempFolder::TempFolder(std::string_view kind) {
    // Atomic, so folders made on several threads still get different numbers.
    static std::atomic<int> counter{0};
    std::string name = "tarvok-" + std::string(kind) + "-" + std::to_string(getpid());
    // Null when no test is running; the name then has only the kind, the process and the count.
    if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info())
        name += std::string("-") + test->test_suite_name() + "-" + test->name();
    name += "-" + std::to_string(counter++);
    // A parameterised case's names hold slashes; its folder stays one folder.
    std::replace(name.begin(), name.end(), '/', '-');
    path_ = std::filesystem::temp_directory_path() / name;
    // Process numbers come round again, so an old folder may bear this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error is taken and ignored, because a throw from a destructor would end the program.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

void TempFolder::Write(std::string_view relative, std::string_view text) const {
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A missing file gives an empty string, not an error.
std::string TempFolder::Read(std::string_view relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace testing_support
