#pragma once
// A running application with a manual clock, a data folder and a content folder of
// its own, for the platform services.
#include "core/Ref.h"
#include "engine/TimeClock.h"
#include "engine/assets/Resources.h"
#include "framework/FApplication.h"
#include "framework/common/Clocks.h"
#include "framework/common/Utillities.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace services_test {

class EmptyEnvironment : public Nimbra::Environments::Environment {
protected:
    core::Ref<Nimbra::Environments::IEnvironmentGui> CreateGUI() override { return nullptr; }
    void ActivationAction() override {}
    void DeactivationAction() override {}
    void DeleteAction() override {}
    void UpdateAction() override {}
};

class ServicesFixture : public testing::Test {
protected:
    engine::ManualClock clock;
    testing_support::TempFolder temp{"services"};
    std::filesystem::path root = temp.Path();
    std::unique_ptr<engine::Resources> resources;

    void SetUp() override {
        Nimbra::Common::Clocks::Use(&clock);
        // A table's rows may each set up again: every row starts from empty folders.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
        std::filesystem::create_directories(root / "content");
        Nimbra::Common::PersistentData::SetFolder(root / "data");
        Nimbra::FApplication::InitApplication([] { return core::Make<EmptyEnvironment>(); });
    }
    void TearDown() override {
        Nimbra::Common::Utillities::SetResources(nullptr);
        resources.reset();
        Nimbra::Common::Clocks::Use(nullptr);
    }

    static void WriteText(const std::filesystem::path& path, std::string_view text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Content files must exist before the resources list the folder.
    void UseContent() {
        resources = std::make_unique<engine::Resources>(root / "content");
        Nimbra::Common::Utillities::SetResources(resources.get());
    }
    void Frame(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        Nimbra::FApplication::UpdateCycle(static_cast<float>(seconds));
    }
    // Runs frames, letting workers finish, until the condition holds or 5 s of real time passed.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        return true;
    }
};

} // namespace services_test
