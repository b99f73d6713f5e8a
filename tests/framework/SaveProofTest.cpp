// Every file the game writes proves itself whole: damage that still parses (a key
// gone, a key twice, a key's name changed, a byte of a value) is found in the
// settings and the preferences as in the profile, the backup answers for it, and
// the damaged file never becomes the backup. With no backup, a damaged value costs
// only itself. A second copy of the game on a folder in use writes nothing there.
#include "core/Statics.h"
#include "engine/device/DataFolder.h"
#include "engine/device/FileProof.h"
#include "engine/device/Preferences.h"
#include "framework/audio/MusicManager.h"
#include "framework/common/Utillities.h"
#include "framework/game/GamePrefs.h"
#include "framework/save/ProgressFiles.h"
#include "framework/save/SaveHealth.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::Proof;
using Nimbra::DataProcess::SavedFile;
using Nimbra::DataProcess::SaveHealth;
using Nimbra::DataProcess::UnreadableNews;
using testing_support::ExpectLog;

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The four kinds of damage a reader cannot see, on one key and its value, written
// as they would be in the compact or the laid-out text.
struct KeyDamage {
    const char* name;
    std::function<std::string(const std::string& text)> apply;
};

std::vector<KeyDamage> DamagesOf(std::string key, std::string value, std::string other, bool spaced) {
    const std::string colon = spaced ? "\": " : "\":";
    const std::string member = "\"" + key + colon + value;
    return {
        {"the key gone", [=](const std::string& t) { return Replaced(t, member + ",", ""); }},
        {"the key twice",
         [=](const std::string& t) { return Replaced(t, member, member + ",\"" + key + colon + other); }},
        {"the key's name changed",
         [=](const std::string& t) {
             std::string changed = key;
             changed[1] = static_cast<char>(changed[1] + 3);
             return Replaced(t, "\"" + key + "\"", "\"" + changed + "\"");
         }},
        {"a byte of the value",
         [=](const std::string& t) { return Replaced(t, member, "\"" + key + colon + other); }},
    };
}

TEST(FileProofTest, EveryDamageBreaksTheProofAndOlderFilesProveNothing) {
    const std::string document = R"({"Config":{"musicValume":40,"sndValume":55},"legal":{"accepted":1}})";
    const std::string proven = engine::WithProof(document);
    EXPECT_EQ(engine::CheckProof(proven).proof, Proof::Whole);
    EXPECT_EQ(engine::WithoutProof(proven), document);
    EXPECT_EQ(engine::WithoutProof(engine::WithProof("{}")), "{}");
    EXPECT_EQ(engine::CheckProof(engine::WithProof("{}")).proof, Proof::Whole);
    EXPECT_EQ(engine::WithProof("abc"), "abc") << "only an object takes a proof";
    EXPECT_EQ(engine::CheckProof(document).proof, Proof::None) << "an older file proves nothing";

    std::vector<KeyDamage> damages = DamagesOf("musicValume", "40", "41", false);
    damages.push_back(
        {"the proof gone", [](const std::string& t) { return "{" + t.substr(t.find(',') + 1); }});
    damages.push_back(
        {"the proof's end gone", [](const std::string& t) { return t.substr(0, t.rfind(',')) + "}"; }});
    damages.push_back(
        {"the proof's name changed", [](const std::string& t) { return Replaced(t, "_proof", "_pruof"); }});
    damages.push_back({"a digit of the proof", [](const std::string& t) {
                           std::string d = t;
                           d[12] = d[12] == '0' ? '1' : '0';
                           return d;
                       }});
    for (const KeyDamage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const engine::ProofCheck check = engine::CheckProof(damage.apply(proven));
        EXPECT_EQ(check.proof, Proof::Broken);
        EXPECT_FALSE(check.problem.empty());
    }
    // Every single flipped bit of the text is found.
    int unseen = 0;
    for (size_t i = 0; i < proven.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = proven;
            flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
            unseen += engine::CheckProof(flipped).proof == Proof::Whole;
        }
    EXPECT_EQ(unseen, 0);
    // A laid-out text proves whole with its members where its writer put them.
    const std::string laidOut = engine::FillProof(
        "{\n  \"_proof\": \"0000000000000000\",\n  \"language\": \"ru\",\n  \"_proven\": 1\n}\n");
    EXPECT_EQ(engine::CheckProof(laidOut).proof, Proof::Whole);
    EXPECT_EQ(engine::CheckProof(Replaced(laidOut, "\"ru\"", "\"en\"")).proof, Proof::Broken);
}

class SaveProofTest : public testing::Test {
protected:
    testing_support::TempFolder temp{"proof"};
    fs::path folder = temp.Path();
    void SetUp() override {
        Nimbra::Common::PersistentData::SetFolder(folder);
        SaveHealth::TakeUnreadableNews();
    }
    void TearDown() override { engine::ReleaseDataFolder(); }
    std::string Bytes(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Put(const fs::path& file, const std::string& bytes) const {
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The body of a file of the save format, as it is stored.
    static std::string Body(const std::string& file) {
        std::string body;
        for (size_t i = 14; i < file.size(); ++i)
            body.push_back(static_cast<char>(file[i] ^ file[4 + (i - 14) % 10]));
        return body;
    }
    static std::string Encoded(const std::string& body) {
        std::string file = "qvk\x01";
        file.append(10, '\x01');
        for (char c : body)
            file.push_back(static_cast<char>(c ^ 1));
        return file;
    }
    void ClearFolder() const {
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
    }
};

// The settings saved with 55 and 40 and the agreement; every damage to the live
// file, beside a good backup, gives the backup; with no backup only the damaged
// value is lost, and the damaged file is kept aside either way.
TEST_F(SaveProofTest, SettingsDamageThatParsesGivesTheBackupOrCostsOnlyItsValue) {
    using Tarvok::Game::GamePrefs;
    {
        auto played = GamePrefs::TryLoadOrCreate();
        played->config.ChangeAudio(55);
        played->config.ChangeMusic(40);
        played->legal.AcceptAgreement(3);
        played->Save();
        played->Save();
    }
    const std::string back = Bytes(folder / "prefs.back"), live = Bytes(folder / "prefs.sav");
    for (const bool withBackup : {true, false}) {
        for (const KeyDamage& damage : DamagesOf("musicValume", "40", "47", false)) {
            SCOPED_TRACE(std::string(damage.name) + (withBackup ? " with a backup" : " alone"));
            ClearFolder();
            if (withBackup) Put(folder / "prefs.back", back);
            const std::string damaged = Encoded(damage.apply(Body(live)));
            Put(folder / "prefs.sav", damaged);
            std::unique_ptr<GamePrefs> prefs;
            {
                ExpectLog aside(core::LogLevel::Warning, "kept as prefs.damaged");
                ExpectLog fromBackup(core::LogLevel::Warning, "read from its backup", withBackup ? 1 : 0);
                prefs = GamePrefs::TryLoadOrCreate();
            }
            EXPECT_EQ(Bytes(folder / "prefs.damaged"), damaged) << "kept byte for byte";
            EXPECT_EQ(prefs->config.audioValume, 55);
            EXPECT_TRUE(prefs->legal.CheckAgreement(3));
            if (withBackup) {
                EXPECT_EQ(prefs->config.musicValume, 40);
            }
            EXPECT_EQ(SaveHealth::TakeUnreadableNews(),
                      (std::vector{UnreadableNews{SavedFile::Settings, withBackup, 0}}));
            prefs->Save();
            prefs->Save();
            // The backup is now the file written first, and it proves whole.
            auto backup = Nimbra::DataProcess::ProgressReader::ReadFile(folder / "prefs.back");
            EXPECT_TRUE(backup.whole);
            EXPECT_EQ(engine::CheckProof(Body(Bytes(folder / "prefs.back"))).proof, Proof::Whole);
            EXPECT_EQ(GamePrefs::TryLoadOrCreate()->config.audioValume, 55);
        }
    }
    // An older file, without a proof, reads as it always did.
    ClearFolder();
    Put(folder / "prefs.sav", Encoded(engine::WithoutProof(Body(live))));
    EXPECT_EQ(GamePrefs::TryLoadOrCreate()->config.musicValume, 40);
    EXPECT_TRUE(SaveHealth::TakeUnreadableNews().empty());
}

// The same for the preferences: the chosen language survives damage beside a
// backup, and a damaged file is never rotated into the backup.
TEST_F(SaveProofTest, PreferencesDamageThatParsesGivesTheBackupOrCostsOnlyItsValue) {
    const fs::path file = folder / "preferences.json", backFile = folder / "preferences.json.back";
    {
        engine::Preferences prefs(file);
        prefs.SetString("language", "ru");
        prefs.SetInt("sound", 3);
        ASSERT_TRUE(prefs.Save());
        prefs.SetFloat("music", 0.25f);
        ASSERT_TRUE(prefs.Save());
    }
    const std::string back = Bytes(backFile), live = Bytes(file);
    EXPECT_EQ(engine::CheckProof(live).proof, Proof::Whole);
    for (const bool withBackup : {true, false}) {
        std::vector<KeyDamage> damages = DamagesOf("sound", "3", "4", true);
        for (const KeyDamage& language : DamagesOf("language", "\"ru\"", "\"en\"", true))
            if (withBackup) damages.push_back(language);
        for (const KeyDamage& damage : damages) {
            SCOPED_TRACE(std::string(damage.name) + (withBackup ? " with a backup" : " alone"));
            ClearFolder();
            if (withBackup) Put(backFile, back);
            const std::string damaged = damage.apply(live);
            Put(file, damaged);
            {
                ExpectLog aside(core::LogLevel::Warning, "kept as preferences.json.broken");
                ExpectLog fromBackup(core::LogLevel::Warning, "read from its backup", withBackup ? 1 : 0);
                engine::Preferences prefs(file);
                EXPECT_EQ(prefs.GetString("language"), "ru");
                EXPECT_EQ(prefs.FromBackup(), withBackup);
                EXPECT_EQ(prefs.KeptAside(), std::vector{folder / "preferences.json.broken"});
                EXPECT_FALSE(prefs.Has("_proof"));
                if (!withBackup) {
                    EXPECT_EQ(prefs.GetFloat("music"), 0.25f) << "the rest is kept";
                }
                ASSERT_TRUE(prefs.Save());
            }
            EXPECT_EQ(Bytes(folder / "preferences.json.broken"), damaged);
            if (withBackup) {
                EXPECT_EQ(Bytes(backFile), back) << "the damaged file did not become the backup";
            }
            EXPECT_EQ(engine::Preferences(file).GetString("language"), "ru");
        }
    }
    // A damaged file met by a save (changed beside the game) is kept aside too.
    ClearFolder();
    Put(backFile, back);
    Put(file, live);
    engine::Preferences running(file);
    Put(file, Replaced(live, "\"ru\"", "\"en\""));
    running.SetInt("sound", 5);
    {
        ExpectLog aside(core::LogLevel::Warning, "the file is kept aside");
        ASSERT_TRUE(running.Save());
    }
    EXPECT_EQ(Bytes(backFile), back);
    // An older file without a proof reads as before.
    ClearFolder();
    Put(file, "{\"language\": \"fr\"}");
    EXPECT_EQ(engine::Preferences(file).GetString("language"), "fr");
    EXPECT_TRUE(engine::Preferences(file).KeptAside().empty());
}

// The folder held by another copy: this one writes none of the three files and
// says why; once the other lets go, the next copy claims it.
TEST_F(SaveProofTest, ASecondCopyOnAFolderInUseWritesNothing) {
    const int other = ::open((folder / "tarvok.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(engine::ClaimDataFolder(folder));
    EXPECT_TRUE(SaveHealth::FolderInUse());
    EXPECT_THROW(Nimbra::DataProcess::ProgressWriter::Write(std::string_view("{}"), "progress"),
                 Nimbra::DataProcess::SaveWriteError);
    EXPECT_EQ(SaveHealth::Failing(), Nimbra::DataProcess::WriteFault::InUse);
    auto prefs = Tarvok::Game::GamePrefs::TryLoadOrCreate();
    prefs->config.ChangeMusic(40);
    prefs->Save();
    EXPECT_TRUE(prefs->Unsaved());
    engine::Preferences preferences(folder / "preferences.json");
    preferences.SetString("language", "ru");
    EXPECT_FALSE(preferences.Save());
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder), {}), std::vector{folder / "tarvok.lock"});
    ::close(other);
    EXPECT_TRUE(engine::ClaimDataFolder(folder));
    EXPECT_FALSE(SaveHealth::FolderInUse());
    EXPECT_TRUE(preferences.Save());
    // The claim is this copy's: another one now finds the folder in use.
    const int later = ::open((folder / "tarvok.lock").c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_NE(::flock(later, LOCK_EX | LOCK_NB), 0);
    ::close(later);
}

// A file damaged or changed beside the running game is kept aside by the next write
// of it, and the player is told as the readers tell: at once while the game runs, or
// at the next start when the game was closing and could not.
TEST_F(SaveProofTest, AFileDamagedBesideTheGameIsToldWhenTheWriterKeepsItAside) {
    using Nimbra::DataProcess::ProgressWriter;
    const struct {
        const char* name;
        SavedFile file;
        const char* keptAs;
    } files[] = {{"progress", SavedFile::Progress, "progress.damaged"},
                 {"prefs", SavedFile::Settings, "prefs.damaged"}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const fs::path live = folder / (std::string(f.name) + ".sav");
        ProgressWriter::Write(std::string_view("{\"a\":1}"), f.name);
        std::string bytes = Bytes(live);
        bytes.back() = static_cast<char>(bytes.back() ^ 1);
        Put(live, bytes);
        {
            ExpectLog aside(core::LogLevel::Warning, "kept as " + std::string(f.keptAs));
            ProgressWriter::Write(std::string_view("{\"a\":2}"), f.name);
        }
        EXPECT_EQ(Bytes(folder / f.keptAs), bytes) << "kept byte for byte";
        UnreadableNews told{f.file, false, 0, true};
        EXPECT_EQ(SaveHealth::TakeUnreadableNews(), std::vector{told});
        EXPECT_EQ(SaveHealth::KeptFiles().back(), folder / f.keptAs);
        EXPECT_TRUE(SaveHealth::TakeUnreadableNews().empty()) << "told once";
        EXPECT_FALSE(fs::exists(folder / "tarvok.untold"));

        // Kept aside by the closing save: the next start tells it.
        bytes = Bytes(live);
        bytes.back() = static_cast<char>(bytes.back() ^ 1);
        Put(live, bytes);
        {
            ExpectLog aside(core::LogLevel::Warning, "kept as " + std::string(f.keptAs) + ".2");
            ProgressWriter::Write(std::string_view("{\"a\":3}"), f.name);
        }
        core::ResetStatics();
        Nimbra::Common::PersistentData::SetFolder(folder);
        EXPECT_EQ(SaveHealth::TakeUnreadableNews(), std::vector{told});
        EXPECT_EQ(SaveHealth::KeptFiles().back(), folder / (std::string(f.keptAs) + ".2"));
        core::ResetStatics();
        Nimbra::Common::PersistentData::SetFolder(folder);
        EXPECT_TRUE(SaveHealth::TakeUnreadableNews().empty()) << "and only once";
    }
    // The preferences' writer tells its own the same way.
    engine::Preferences preferences(folder / "preferences.json");
    preferences.OnChangedBeside(
        [](const fs::path& keptAs) { SaveHealth::ChangedBeside(SavedFile::Settings, keptAs); });
    preferences.SetString("language", "ru");
    ASSERT_TRUE(preferences.Save());
    Put(folder / "preferences.json", "{\"language\": \"fr\", \"_proven\": 1}");
    preferences.SetString("language", "en");
    {
        ExpectLog aside(core::LogLevel::Warning, "the file is kept aside");
        ASSERT_TRUE(preferences.Save());
    }
    EXPECT_EQ(SaveHealth::TakeUnreadableNews(),
              (std::vector{UnreadableNews{SavedFile::Settings, false, 0, true}}));
}

// Removing the data folder under the game takes its lock along: the game makes the
// folder again and claims it at once, so a copy started afterwards finds it in use;
// a copy that made the folder first keeps it, and this one writes nothing from then on.
TEST_F(SaveProofTest, AFolderRemovedUnderTheGameIsClaimedAgain) {
    using Nimbra::DataProcess::ProgressWriter;
    using Nimbra::DataProcess::WriteFault;
    // What a copy started now does: make the folder and take the lock.
    const auto startAnotherCopy = [&] {
        fs::create_directories(folder);
        const int fd = ::open((folder / "tarvok.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        const bool claimed = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        return std::pair(fd, claimed);
    };
    ASSERT_TRUE(engine::ClaimDataFolder(folder));
    fs::remove_all(folder);
    {
        ExpectLog again(core::LogLevel::Warning, "lost its lock and is claimed again");
        EXPECT_FALSE(SaveHealth::FolderInUse());
    }
    EXPECT_TRUE(fs::is_directory(folder));
    auto [other, claimed] = startAnotherCopy();
    EXPECT_FALSE(claimed) << "a copy started after the folder was made again finds it in use";
    ::close(other);
    ProgressWriter::Write(std::string_view("{}"), "progress");

    fs::remove_all(folder);
    std::tie(other, claimed) = startAnotherCopy();
    ASSERT_TRUE(claimed);
    {
        ExpectLog lost(core::LogLevel::Warning, "made again by another copy");
        EXPECT_TRUE(SaveHealth::FolderInUse());
    }
    EXPECT_THROW(ProgressWriter::Write(std::string_view("{}"), "progress"),
                 Nimbra::DataProcess::SaveWriteError);
    EXPECT_EQ(SaveHealth::Failing(), WriteFault::InUse);
    EXPECT_FALSE(fs::exists(folder / "progress.sav"));
    ::close(other);
}

} // namespace
