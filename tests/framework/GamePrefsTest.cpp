/*
 * Checks how player settings are created, read, clamped, saved and recovered. The fixture points
 * the persistent data at an empty folder, and the tests load settings through TryLoadOrCreate,
 * change and save them, or write a file by hand and load that. Loading also applies the values to
 * static managers, so the music volume is read back from MusicManager to see that a setting took
 * effect.
 */
#include "framework/game/GamePrefs.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Utillities.h"
#include "framework/device/VibrationManager.h"
#include "framework/save/ProgressFiles.h"
#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"

#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace Tarvok::Game;
namespace fs = std::filesystem;

namespace {

class GamePrefsTest : public testing::Test {
protected:
    // The process id keeps test processes running side by side apart. Tests in one process share
    // the folder, which is why SetUp empties it first.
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
    // Compares the whole text because the key names and the order are the file format. The names
    // differ from the fields in places, such as sndValume for audioValume, and flags are written
    // as 0 or 1.
    EXPECT_EQ(
        std::string(read.rawData.begin(), read.rawData.end()),
        R"({"Config":{"vibration":0,"sndValume":100,"musicValume":40,"controll":0},"legal":{"accepted":0,"version":0}})");
    // The 14 bytes in front of the data are four leading bytes and a key of ten, the same layout
    // that the damaged file test writes by hand.
    EXPECT_EQ(fs::file_size(folder / "prefs.sav"), read.rawData.size() + 14);
    auto again = GamePrefs::TryLoadOrCreate();
    EXPECT_EQ(again->config.musicValume, 40);
    EXPECT_FLOAT_EQ(Nimbra::Common::MusicManager::globalVolume(), 0.4f);
}

TEST_F(GamePrefsTest, DefaultsByKeyAndBadDocuments) {
    GamePrefs prefs;
    ASSERT_TRUE(
        prefs.TryLoad(R"({"Config":{"sndValume":"55","musicValume":true,"vibration":7,"controll":1}})"));
    // A number in quotes is accepted, but true is not a number, so the music volume falls back to
    // 100. Any vibration value such as 7 reads as on, and is written back as 1.
    EXPECT_EQ(prefs.config.audioValume, 55);
    EXPECT_EQ(prefs.config.musicValume, 100);
    EXPECT_TRUE(prefs.config.vibration);
    EXPECT_EQ(prefs.config.ControlType, ControllType::Direct);
    EXPECT_FALSE(prefs.legal.agreementAccepted);
    EXPECT_NE(prefs.Document().find("\"vibration\":1"), std::string::npos);
    ASSERT_TRUE(prefs.TryLoad(R"({"legal":{}})"));
    EXPECT_TRUE(prefs.config.vibration) << "a missing key reads vibration on";

    // Well-formed JSON, but with an array at the top where an object is needed, so it cannot be
    // loaded and the defaults are used.
    Nimbra::DataProcess::ProgressWriter::Write(std::string_view("[1,2]"), "prefs");
    std::unique_ptr<GamePrefs> fallback;
    {
        testing_support::ExpectLog aside(core::LogLevel::Warning, "kept as prefs.damaged");
        fallback = GamePrefs::TryLoadOrCreate();
    }
    EXPECT_EQ(fallback->config.audioValume, 100);
    bool sawError = false;
    // Other events may be queued too, so the list is searched for the one error and not compared
    // by position.
    for (auto& e : Nimbra::Statistic::MetricsController::Queued()) {
        auto* err = dynamic_cast<Nimbra::Statistic::ErrorEvent*>(e.get());
        if (err && err->group == "PlayerState" && err->message.starts_with("GamePrefs error"))
            sawError = true;
    }
    EXPECT_TRUE(sawError);
}

// Settings that a file holds out of range are brought into it, and written back so.
TEST_F(GamePrefsTest, ValuesFromAFileAreClamped) {
    // Holds the text to load and the values expected after clamping. Volumes go to the nearest end
    // of 0 to 100, so -500 gives 0 and 900 gives 100; a control of 7 ends at Direct and one of -3
    // at Swipes.
    struct Case {
        const char* config;
        int sound, music;
        ControllType control;
    } cases[] = {
        {R"({"sndValume":-500,"musicValume":900,"controll":7})", 0, 100, ControllType::Direct},
        {R"({"sndValume":101,"musicValume":-1,"controll":-3})", 100, 0, ControllType::Swipes},
        {R"({"sndValume":55,"musicValume":40,"controll":1})", 55, 40, ControllType::Direct},
    };
    for (const Case& c : cases) {
        Nimbra::DataProcess::ProgressWriter::Write(std::string(R"({"Config":)") + c.config + "}", "prefs");
        auto prefs = GamePrefs::TryLoadOrCreate();
        EXPECT_EQ(prefs->config.audioValume, c.sound) << c.config;
        EXPECT_EQ(prefs->config.musicValume, c.music) << c.config;
        EXPECT_EQ(prefs->config.ControlType, c.control) << c.config;
        EXPECT_FLOAT_EQ(Nimbra::Common::MusicManager::globalVolume(), c.music * 0.01f) << c.config;
        // The comma after the number makes the match exact: without it, 55 would also be found in
        // 550.
        EXPECT_NE(prefs->Document().find("\"sndValume\":" + std::to_string(c.sound) + ","),
                  std::string::npos);
    }
}

// A damaged settings file gives the backup, so the agreement and the volumes survive.
TEST_F(GamePrefsTest, ADamagedFileGivesTheBackupAndIsKeptAside) {
    auto played = GamePrefs::TryLoadOrCreate();
    played->legal.AcceptAgreement(3);
    played->config.ChangeMusic(40);
    played->Save();
    // Saved twice with the same settings, so that the main file and the backup both hold them.
    played->Save();
    std::vector<uint8_t> back;
    {
        std::ifstream in(folder / "prefs.back", std::ios::binary);
        back.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The first kind of damage leaves the 14 leading bytes with no data after them. The second can
    // be decoded but holds no settings. Both have to lead to the backup.
    for (std::string_view damage : {"cut", "not an object"}) {
        SCOPED_TRACE(damage);
        if (damage == "cut")
            fs::resize_file(folder / "prefs.sav", 14);
        else // an empty object, with a key of ones
            std::ofstream(folder / "prefs.sav", std::ios::binary)
                << "qvk\x01" << std::string(10, '\x01') << "z|";
        std::unique_ptr<GamePrefs> prefs;
        {
            testing_support::ExpectLog aside(core::LogLevel::Warning, "kept as prefs.damaged");
            testing_support::ExpectLog fallback(core::LogLevel::Warning, "read from its backup");
            prefs = GamePrefs::TryLoadOrCreate();
        }
        EXPECT_TRUE(prefs->legal.CheckAgreement(3));
        EXPECT_EQ(prefs->config.musicValume, 40);
        // This save must not push anything from the damaged file into the backup, which is
        // compared byte for byte with its earlier content. It also leaves a good main file for the
        // next round.
        prefs->Save();
        std::ifstream in(folder / "prefs.back", std::ios::binary);
        EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), back);
        // Removed so that the next round has to set its own damaged file aside.
        fs::remove(folder / "prefs.damaged");
    }
}

} // namespace
