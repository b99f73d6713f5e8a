#pragma once
// A test that runs the game over the baked content with a data folder of its own,
// made anew for each case and removed after it; skipped when no content is baked.
#include "driver/GameDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fmt/format.h>
#include <unistd.h>

namespace driver {

struct DataFolderTest : testing::Test {
    std::filesystem::path root;
    DriverOptions options;

    void SetUp() override {
        if (!std::filesystem::exists(options.contentFolder / "fonts/system/Config.txt"))
            GTEST_SKIP() << "content not baked";
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               fmt::format("tarvok-{}-{}-{}", test.test_suite_name(), getpid(), test.name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        options.dataFolder = root / "data";
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

} // namespace driver
