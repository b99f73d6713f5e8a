#pragma once
// A test that runs the game over the baked content with a data folder of its own,
// made anew for each case and removed with it; skipped when no content is baked.
// Look tests draw pictures for a person into the folder an environment variable names.
#include "driver/GameDriver.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace driver {

template <class Base>
struct DataFolderTestOf : Base {
    testing_support::TempFolder folder{"game"};
    std::filesystem::path root = folder.Path();
    DriverOptions options;
    // Where the pictures go, when the case draws them.
    std::filesystem::path look;

    void SetUp() override {
        if (!std::filesystem::exists(options.contentFolder / "fonts/system/Config.txt"))
            GTEST_SKIP() << "content not baked";
        options.dataFolder = root / "data";
    }

    // Pictures for a person to look at, drawn by a real GL context into the folder the
    // variable names, made when missing; false when the variable is not set.
    bool DrawInto(const char* variable) {
        const char* named = std::getenv(variable);
        if (!named) return false;
        look = named;
        std::filesystem::create_directories(look);
        options.gl = true;
        return true;
    }
};

using DataFolderTest = DataFolderTestOf<testing::Test>;
template <class Param>
using DataFolderTestWithParam = DataFolderTestOf<testing::TestWithParam<Param>>;

} // namespace driver
