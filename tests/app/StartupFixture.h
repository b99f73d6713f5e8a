#pragma once
// The framework's start with the real start-up environment over the baked content,
// without the engine: resources, the null render device, the GUI at a given screen
// size, a manual clock and a data folder of the test's own. Start() runs in frame 0;
// Frame() counts one frame and runs it and the release of removed objects.
#include "app/startup/StartupServices.h"
#include "core/Math.h"
#include "engine/TimeClock.h"
#include "engine/assets/Resources.h"
#include "engine/device/Preferences.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace app_test {

class StartupFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the start-up environment through the framework's start.
    void Start();
    void Frame(int frames = 1);
    std::string ReadData(const std::string& file) const;

    testing_support::TempFolder temp{"startup"};
    std::filesystem::path folder = temp.Path();
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::Preferences> preferences;
    engine::ManualClock clock;
    app::StartupServices services;
    core::IVec2 screen{584, 1266};

private:
    int64_t frames_ = 0;
};

} // namespace app_test
