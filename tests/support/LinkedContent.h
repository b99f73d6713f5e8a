#pragma once
// A content folder made of links to the baked content, with one file left out: missing,
// or for the test to write its own. Tests that need content with one fault build it so,
// without copying the rest.
#include <filesystem>

namespace testing_support {

// The baked content linked into `broken` entry by entry down the folders of `left`,
// which is left out.
inline void LinkContentWithout(const std::filesystem::path& broken, const std::filesystem::path& left,
                               const std::filesystem::path& content = TARVOK_TEST_CONTENT) {
    namespace fs = std::filesystem;
    fs::path from = content, to = broken;
    for (const fs::path& part : left) {
        fs::create_directories(to);
        for (const fs::directory_entry& entry : fs::directory_iterator(from))
            if (entry.path().filename() != part)
                fs::create_symlink(entry.path(), to / entry.path().filename());
        from /= part;
        to /= part;
    }
}

} // namespace testing_support
