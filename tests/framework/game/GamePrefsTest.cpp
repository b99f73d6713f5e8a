/*
 * Saves, damages and reloads the game settings in a temporary folder and checks which source
 * answers: the settings file, its backup or the defaults. Most tests go through
 * GamePrefs::TryLoadOrCreate, which also applies the values to the static sound, music and
 * vibration services. A file judged damaged is put aside as prefs.damaged and reported in the
 * metrics queue, while Save keeps a good earlier file as prefs.back. The fixture writes files byte
 * by byte, so a test can produce damage that Save itself would not.
 */
#include "framework/game/GamePrefs.h"
#include "engine/device/FileProof.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Utillities.h"
#include "framework/device/VibrationManager.h"
#include "framework/save/ProgressFiles.h"
#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <fstream>

#include <gtest/gtest.h>

using namespace Tarvok::Game;
namespace fs = std::filesystem;

namespace {

class GamePrefsTest : public testing::Test {
protected:
    // Has to be declared before the folder below: members are initialised in declaration order,
    // and the path is taken from this object.
    testing_support::TempFolder temp{"prefs"};
    fs::path folder = temp.Path();
    // The save code finds its files through this static folder, so it must be set before a test
    // touches the settings.
    void SetUp() override { Nimbra::Common::PersistentData::SetFolder(folder); }
    // Gives an empty vector when the file is missing, so a comparison with expected bytes fails
    // instead of throwing.
    std::vector<uint8_t> Bytes(const char* file) const {
        std::ifstream in(folder / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so
    // the bytes are on disk before a test loads them.
    void Put(const char* file, const std::vector<uint8_t>& bytes) const {
        std::ofstream(folder / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A file of the save format around a body, with a key of ones.
    static std::vector<uint8_t> Encoded(std::string_view body) {
        // 14 bytes come before the body: three letters and eleven ones. Each body character is
        // combined with 1 by XOR, so '{' (0x7B) is stored as 'z' (0x7A) and '}' (0x7D) as '|'
        // (0x7C).
        std::vector<uint8_t> file = {'q', 'v', 'k', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        for (char c : body)
            file.push_back(static_cast<uint8_t>(c ^ 1));
        return file;
    }
    // The settings' "PlayerState" reports queued since the mark.
    static int Errors(size_t mark) {
        // Counting from a mark leaves out the reports that earlier steps or rounds of a loop have
        // queued.
        int count = 0;
        const auto& queued = Nimbra::Statistic::MetricsController::Queued();
        for (size_t i = mark; i < queued.size(); ++i)
            if (auto* error = dynamic_cast<const Nimbra::Statistic::ErrorEvent*>(queued[i].get()))
                count += error->group == "PlayerState";
        return count;
    }
};

TEST_F(GamePrefsTest, NewSettingsAppliedAndSavedExactly) {
    auto prefs = GamePrefs::TryLoadOrCreate();
    EXPECT_FALSE(fs::exists(folder / "prefs.sav")) << "nothing is written until a save";
    // With no file at all vibration starts off, while a file that lacks the key reads it as on.
    // The two cases must not be merged.
    EXPECT_FALSE(prefs->config.vibration);
    EXPECT_EQ(Nimbra::Common::VibrationManager::Active(), nullptr);
    EXPECT_FLOAT_EQ(Nimbra::Common::MusicManager::globalVolume(), 1.0f);
    prefs->config.ChangeMusic(40);
    prefs->Save();
    auto read = Nimbra::DataProcess::ProgressReader::Read("prefs");
    // The text is compared whole, so key order and the writing of booleans as 0 and 1 are part of
    // the format. The key "sndValume" belongs to the field audioValume.
    EXPECT_EQ(
        std::string(read.rawData.begin(), read.rawData.end()),
        R"({"Config":{"vibration":0,"sndValume":100,"musicValume":40,"controll":0},"legal":{"accepted":0,"version":0}})");
    // The file holds the document with its proof, which the reader takes off again.
    EXPECT_EQ(fs::file_size(folder / "prefs.sav"),
              engine::WithProof(std::string(read.rawData.begin(), read.rawData.end())).size() + 14);
    // Loading also applies the values: the stored 40 becomes a global volume of 0.4 without a
    // further call.
    auto again = GamePrefs::TryLoadOrCreate();
    EXPECT_EQ(again->config.musicValume, 40);
    EXPECT_FLOAT_EQ(Nimbra::Common::MusicManager::globalVolume(), 0.4f);
}

TEST_F(GamePrefsTest, DefaultsByKeyAndBadDocuments) {
    GamePrefs prefs;
    // Each key shows one conversion: the text "55" is read as a number, true is no number and
    // gives the default 100, and 7 counts as on because it is not zero. It is written back as 1.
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

    // An array is valid JSON but not a settings object. With no backup to turn to, loading warns,
    // reports the error and hands out defaults.
    Nimbra::DataProcess::ProgressWriter::Write(std::string_view("[1,2]"), "prefs");
    std::unique_ptr<GamePrefs> fallback;
    {
        testing_support::ExpectLog aside(core::LogLevel::Warning, "kept as prefs.damaged");
        fallback = GamePrefs::TryLoadOrCreate();
    }
    EXPECT_EQ(fallback->config.audioValume, 100);
    bool sawError = false;
    // Looks through the whole queue instead of at a fixed position, as other reports may stand
    // beside the one wanted.
    for (auto& e : Nimbra::Statistic::MetricsController::Queued()) {
        auto* err = dynamic_cast<Nimbra::Statistic::ErrorEvent*>(e.get());
        if (err && err->group == "PlayerState" && err->message.starts_with("GamePrefs error"))
            sawError = true;
    }
    EXPECT_TRUE(sawError);
}

// Settings a file holds out of range are damage; with no backup to read they are
// brought into range, written back so, and the file is kept aside.
TEST_F(GamePrefsTest, ValuesOutOfRangeAreClampedWithoutABackup) {
    // Values go to the nearer end of their range: -500 becomes 0, 900 becomes 100, control type 7
    // becomes Direct and -3 becomes Swipes. The last row lies in range and shows that good values
    // raise no alarm.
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
        SCOPED_TRACE(c.config);
        // A backup left in the folder would answer in place of the clamped values, and an old
        // prefs.damaged would spoil the existence check below.
        fs::remove(folder / "prefs.back");
        fs::remove(folder / "prefs.damaged");
        Put("prefs.sav", Encoded(std::string(R"({"Config":)") + c.config + R"(,"legal":{}})"));
        // 55 stands in the good row alone, so it serves as the mark for it.
        const bool inRange = c.sound == 55;
        std::unique_ptr<GamePrefs> prefs;
        {
            // An expected count of 0 turns the guard round: for the good row the warning must not
            // appear.
            testing_support::ExpectLog aside(core::LogLevel::Warning, "kept as prefs.damaged",
                                             inRange ? 0 : 1);
            prefs = GamePrefs::TryLoadOrCreate();
        }
        EXPECT_EQ(fs::exists(folder / "prefs.damaged"), !inRange);
        EXPECT_EQ(prefs->WasRebuilt(), !inRange);
        EXPECT_EQ(prefs->config.audioValume, c.sound);
        EXPECT_EQ(prefs->config.musicValume, c.music);
        EXPECT_EQ(prefs->config.ControlType, c.control);
        EXPECT_FLOAT_EQ(Nimbra::Common::MusicManager::globalVolume(), c.music * 0.01f);
        // The comma closes the number, so that 55 cannot be found inside 550.
        EXPECT_NE(prefs->Document().find("\"sndValume\":" + std::to_string(c.sound) + ","),
                  std::string::npos);
    }
}

// Damage that still parses: a section name that lost a letter, a value of the wrong
// type or range. The backup answers, and stays the backup after a save.
TEST_F(GamePrefsTest, DamageThatStillParsesGivesTheBackup) {
    auto played = GamePrefs::TryLoadOrCreate();
    played->legal.AcceptAgreement(3);
    played->config.ChangeMusic(40);
    // Saved twice on purpose: the first save finds no earlier file to keep, the second turns that
    // first file into prefs.back. Both hold the same settings.
    played->Save();
    played->Save();
    const std::vector<uint8_t> back = Bytes("prefs.back");
    const std::string body = played->Document();
    // If the piece to replace is absent, the check fails and the text is returned unchanged,
    // because calling replace with npos would throw and hide the message.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = body;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // The numbers stand close to the limits: 101 is one above the highest volume and 2147483648 is
    // one above the largest signed 32-bit value. The text "lots" is damage, whereas a text holding
    // digits, such as "55", is accepted as a number.
    const struct {
        const char* name;
        std::string damaged;
    } cases[] = {
        {"Config lost its name", replaced("\"Config\"", "\"config\"")},
        {"legal lost its name", replaced("\"legal\"", "\"lEgal\"")},
        {"a key lost its name", replaced("\"musicValume\"", "\"musicValumE\"")},
        {"a volume a text", replaced("\"sndValume\":100", "\"sndValume\":\"lots\"")},
        {"a volume above 100", replaced("\"sndValume\":100", "\"sndValume\":101")},
        {"a volume past 32 bits", replaced("\"sndValume\":100", "\"sndValume\":2147483648")},
        {"a volume a huge double", replaced("\"sndValume\":100", "\"sndValume\":1e308")},
        {"a volume true", replaced("\"sndValume\":100", "\"sndValume\":true")},
        {"a control type out of range", replaced("\"controll\":0", "\"controll\":7")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(folder / "prefs.damaged");
        // Both files are written anew so that one round does not depend on what the save in the
        // round before left behind.
        Put("prefs.back", back);
        Put("prefs.sav", Encoded(c.damaged));
        const size_t mark = Nimbra::Statistic::MetricsController::Queued().size();
        std::unique_ptr<GamePrefs> prefs;
        {
            testing_support::ExpectLog aside(core::LogLevel::Warning, "kept as prefs.damaged");
            testing_support::ExpectLog fallback(core::LogLevel::Warning, "read from its backup");
            prefs = GamePrefs::TryLoadOrCreate();
        }
        // WasRebuilt speaks of values that had to be repaired. Here they came whole from the
        // backup, although the main file was damaged.
        EXPECT_FALSE(prefs->WasRebuilt());
        EXPECT_EQ(prefs->config.musicValume, 40);
        EXPECT_EQ(prefs->config.audioValume, 100);
        EXPECT_TRUE(prefs->legal.CheckAgreement(3));
        EXPECT_EQ(Bytes("prefs.damaged"), Encoded(c.damaged));
        EXPECT_EQ(Errors(mark), 1);
        // The save after a fallback must not push anything damaged over the good backup, so
        // prefs.back has to match byte for byte.
        prefs->Save();
        EXPECT_EQ(Bytes("prefs.back"), back);
    }
}

// A settings file holding nothing the settings know, with no backup, reads as empty
// sections and is no damage; with a backup that reads whole, the backup answers.
TEST_F(GamePrefsTest, AnEmptyDocumentReadsAsEmptySections) {
    for (const char* text : {"{}", R"({"other":1})"}) {
        SCOPED_TRACE(text);
        // The second round would otherwise find the backup made by the first, and the backup would
        // answer instead of the empty document.
        fs::remove(folder / "prefs.back");
        Put("prefs.sav", Encoded(text));
        const size_t mark = Nimbra::Statistic::MetricsController::Queued().size();
        auto prefs = GamePrefs::TryLoadOrCreate();
        EXPECT_TRUE(prefs->config.vibration);
        EXPECT_EQ(prefs->config.audioValume, 100);
        EXPECT_EQ(prefs->config.musicValume, 100);
        EXPECT_FALSE(prefs->WasRebuilt());
        EXPECT_EQ(Errors(mark), 0);
        prefs->config.ChangeMusic(30);
        prefs->Save();
        EXPECT_FALSE(fs::exists(folder / "prefs.damaged"));
        EXPECT_FALSE(fs::exists(folder / "prefs.back")) << "nothing worth keeping was replaced";

        // This second save finds a file with real settings, music at 30, and keeps it as the
        // backup. The same empty text that was accepted above now counts as damage, because there
        // is something better to read.
        prefs->Save();
        Put("prefs.sav", Encoded(text));
        std::unique_ptr<GamePrefs> fromBackup;
        {
            testing_support::ExpectLog aside(core::LogLevel::Warning, "kept as prefs.damaged");
            testing_support::ExpectLog fallback(core::LogLevel::Warning, "read from its backup");
            fromBackup = GamePrefs::TryLoadOrCreate();
        }
        EXPECT_EQ(fromBackup->config.musicValume, 30);
        // Cleared for the next round, which expects no prefs.damaged after its first load.
        fs::remove(folder / "prefs.damaged");
    }
}

// A damaged settings file gives the backup, so the agreement and the volumes survive.
TEST_F(GamePrefsTest, ADamagedFileGivesTheBackupAndIsKeptAside) {
    auto played = GamePrefs::TryLoadOrCreate();
    played->legal.AcceptAgreement(3);
    played->config.ChangeMusic(40);
    // Two saves are needed before prefs.back exists; the copy read below is the reference for both
    // rounds.
    played->Save();
    played->Save();
    std::vector<uint8_t> back;
    {
        std::ifstream in(folder / "prefs.back", std::ios::binary);
        back.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (std::string_view damage : {"cut", "not an object"}) {
        SCOPED_TRACE(damage);
        // Cutting at 14 bytes leaves the leading part with no body at all. The other branch stores
        // "z|", which decodes to "{}".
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
        // Puts a whole settings file back for the next round to damage, and must leave the backup
        // as it was.
        prefs->Save();
        std::ifstream in(folder / "prefs.back", std::ios::binary);
        EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), back);
        fs::remove(folder / "prefs.damaged");
    }
}

} // namespace
