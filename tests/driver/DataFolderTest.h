#pragma once
// A test that runs the game over the baked content with a data folder of its own,
// made anew for each case and removed after it; skipped when no content is baked.
// Look tests draw pictures for a person into the folder an environment variable names.
#include "driver/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <unistd.h>

namespace driver {

template <class Base>
struct DataFolderTestOf : Base {
    std::filesystem::path root;
    DriverOptions options;
    // Where the pictures go, when the case draws them.
    std::filesystem::path look;

    void SetUp() override {
        if (!std::filesystem::exists(options.contentFolder / "fonts/system/Config.txt"))
            GTEST_SKIP() << "content not baked";
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised case's names hold slashes; its folder stays one folder.
        std::string name = fmt::format("tarvok-{}-{}-{}", test.test_suite_name(), getpid(), test.name());
        std::replace(name.begin(), name.end(), '/', '-');
        root = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        options.dataFolder = root / "data";
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Pictures for a person to look at, drawn by a real GL context into the folder the
    // variable names, made when missing; false when the variable is not set.
    bool DrawInto(const char* variable) {
        const char* folder = std::getenv(variable);
        if (!folder) return false;
        look = folder;
        std::filesystem::create_directories(look);
        options.gl = true;
        return true;
    }
};

using DataFolderTest = DataFolderTestOf<testing::Test>;
template <class Param>
using DataFolderTestWithParam = DataFolderTestOf<testing::TestWithParam<Param>>;

} // namespace driver
