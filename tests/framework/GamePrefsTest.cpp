#include "framework/game/GamePrefs.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Utillities.h"
#include "framework/device/VibrationManager.h"
#include "framework/save/ProgressFiles.h"
#include "framework/statistic/MetricsController.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace Tarvok::Game;
namespace fs = std::filesystem;

namespace {

class GamePrefsTest : public testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("tarvok-prefs-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
        Nimbra::Common::PersistentData::SetFolder(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(GamePrefsTest, NewSettingsAppliedAndSavedExactly) {
    auto prefs = GamePrefs::TryLoadOrCreate();
    EXPECT_FALSE(fs::exists(folder / "prefs.sav")) << "nothing is written until a save";
    EXPECT_FALSE(prefs->config.vibration);
    EXPECT_EQ(Nimbra::Common::VibrationManager::Active(), nullptr);
    EXPECT_FLOAT_EQ(Nimbra::Common::MusicManager::globalVolume(), 1.0f);
    prefs->config.ChangeMusic(40);
    prefs->Save();
    auto read = Nimbra::DataProcess::ProgressReader::Read("prefs");
    EXPECT_EQ(
        std::string(read.rawData.begin(), read.rawData.end()),
        R"({"Config":{"vibration":0,"sndValume":100,"musicValume":40,"controll":0},"legal":{"accepted":0,"version":0}})");
    EXPECT_EQ(fs::file_size(folder / "prefs.sav"), read.rawData.size() + 14);
    auto again = GamePrefs::TryLoadOrCreate();
    EXPECT_EQ(again->config.musicValume, 40);
    EXPECT_FLOAT_EQ(Nimbra::Common::MusicManager::globalVolume(), 0.4f);
}

TEST_F(GamePrefsTest, DefaultsByKeyAndBadDocuments) {
    GamePrefs prefs;
    ASSERT_TRUE(
        prefs.TryLoad(R"({"Config":{"sndValume":"55","musicValume":true,"vibration":7,"controll":1}})"));
    EXPECT_EQ(prefs.config.audioValume, 55);
    EXPECT_EQ(prefs.config.musicValume, 100);
    EXPECT_TRUE(prefs.config.vibration);
    EXPECT_EQ(prefs.config.ControlType, ControllType::Direct);
    EXPECT_FALSE(prefs.legal.agreementAccepted);
    EXPECT_NE(prefs.Document().find("\"vibration\":1"), std::string::npos);
    ASSERT_TRUE(prefs.TryLoad(R"({"legal":{}})"));
    EXPECT_TRUE(prefs.config.vibration) << "a missing key reads vibration on";

    Nimbra::DataProcess::ProgressWriter::Write(std::string_view("[1,2]"), "prefs");
    auto fallback = GamePrefs::TryLoadOrCreate();
    EXPECT_EQ(fallback->config.audioValume, 100);
    bool sawError = false;
    for (auto& e : Nimbra::Statistic::MetricsController::Queued()) {
        auto* err = dynamic_cast<Nimbra::Statistic::ErrorEvent*>(e.get());
        if (err && err->group == "PlayerState") sawError = true;
    }
    EXPECT_TRUE(sawError);
}

} // namespace
