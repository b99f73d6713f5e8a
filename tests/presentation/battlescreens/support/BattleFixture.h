#pragma once
// The real application booted headless with a battle pushed over its first
// environment: a level of the baked content flown with the profile's jet. Frames
// step on the driver's manual clock; touches go through the real input path.
#include "driver/DataFolderTest.h"
#include "driver/GameDriver.h"
#include "presentation/battlescreens/environment/BattleEnvironment.h"

#include "support/LogGuard.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Nimbra::UI {
class Element;
}

namespace screens_test {

class BattleFixture : public driver::DataFolderTest {
protected:
    static constexpr int kStartupFrames = driver::kStartupFrames;
    static constexpr const char* kLevel = "company_1_01";

    void SetUp() override;
    void TearDown() override;

    // Opens the hangar's jet in that slot and makes it the one that goes into battle, as
    // the hangar's jet screen does.
    static void ChooseJet(size_t slot);
    // A start record for the level with the profile's active jet and its fitting.
    static std::shared_ptr<Tarvok::Battle::Core::StartLevelData>
    StartRecord(const std::string& level = kLevel);
    // Builds and pushes a battle, then steps until its scene is loaded and the battle started.
    Tarvok::Emvironments::BattleEnvironment& PushBattle(const std::string& level = kLevel);
    // Touches the screen once and steps until the level runs.
    bool StartLevel();
    // The simulation's jet takes a deadly hit; the level then waits for a choice or fails.
    void KillJet();
    // Pushes and starts a battle, loses the jet and taps the second chance's gold button
    // once its window is up; false when a step of that fails.
    bool LoseAndTapGold();
    // The simulation ends the level as won.
    void Win();
    // A shown element of that name in the active GUI, or null.
    static Nimbra::UI::Element* Find(const std::string& name);
    // Taps a point of the screen given in GUI pixels (y down).
    void TapGui(core::Vec2 guiPixels);
    // Touch down at a GUI point and hold it there for frames; the finger stays down.
    void PressGui(core::Vec2 guiPixels, int id = 0);
    void ReleaseGui(core::Vec2 guiPixels, int id = 0);

    // Pictures for a person to look at: false when the variable names no folder (the
    // test skips); else the folder, a real GL context and a phone's screen.
    bool DrawInto(const char* variable);

    std::unique_ptr<driver::GameDriver> game;
    core::Ref<Tarvok::Emvironments::BattleEnvironment> battle;
};

} // namespace screens_test
