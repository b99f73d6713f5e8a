/*
 * Checks the save files on disk: their byte layout, the outcome of reading whole and broken
 * headers, and how the live file, its backup and the copies of damaged files replace one another
 * over several writes. Each test works in its own temporary folder, set as the data folder before
 * the first write, and looks at raw bytes beside what the reader returns.
 */
#include "framework/common/Utillities.h"
#include "framework/save/ProgressFiles.h"
#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Nimbra::DataProcess;
namespace fs = std::filesystem;

namespace {

class SaveFilesTest : public testing::Test {
protected:
    testing_support::TempFolder temp{"save"};
    fs::path folder = temp.Path();
    void SetUp() override { Nimbra::Common::PersistentData::SetFolder(folder); }
    // A case that left the folder read-only still has it removed.
    void TearDown() override { fs::permissions(folder, fs::perms::owner_all); }
    std::vector<uint8_t> Bytes(const char* file) {
        std::ifstream in(folder / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Writes the bytes as given, past ProgressWriter, so no header is added and no backup is made;
    // this is how the tests plant a damaged file.
    void Put(const char* file, std::vector<uint8_t> bytes) {
        std::ofstream(folder / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static std::string Text(const ProgressReadResult& r) { return {r.rawData.begin(), r.rawData.end()}; }
    static int Reports() { return static_cast<int>(Nimbra::Statistic::MetricsController::Queued().size()); }
};

TEST_F(SaveFilesTest, RoundTripLayoutAndFreshKeys) {
    EXPECT_EQ(ProgressReader::Read("progress").state, ReadState::NotFound);
    EXPECT_EQ(Reports(), 0);
    const std::vector<uint8_t> abc = {'a', 'b', 'c'};
    ProgressWriter::Write(abc, "progress");
    EXPECT_EQ(abc, (std::vector<uint8_t>{'a', 'b', 'c'})) << "the caller's bytes stay plain";
    auto first = Bytes("progress.sav");
    // 3 signature bytes, 1 version byte, 10 key bytes and the 3 bytes of "abc" make 17. The key
    // bytes lie between 1 and 254, and the second write below has to get a different key.
    ASSERT_EQ(first.size(), 17u);
    EXPECT_EQ(std::string(first.begin(), first.begin() + 3), "qvk");
    EXPECT_EQ(first[3], 1);
    for (int i = 4; i < 14; ++i)
        EXPECT_TRUE(first[i] >= 1 && first[i] <= 254);
    EXPECT_EQ(Text(ProgressReader::Read("progress")), "abc");
    ProgressWriter::Write(std::string_view("second"), "progress");
    // The former live file becomes the backup byte for byte, so the backup is one save behind.
    EXPECT_EQ(Bytes("progress.back"), first);
    auto second = Bytes("progress.sav");
    EXPECT_NE(std::vector<uint8_t>(second.begin() + 4, second.begin() + 14),
              std::vector<uint8_t>(first.begin() + 4, first.begin() + 14));
    ProgressWriter::Write(std::string_view("third"), "progress");
    EXPECT_EQ(Bytes("progress.back"), second);
}

TEST_F(SaveFilesTest, HeaderCasesTable) {
    // A file cut after the signature or inside the key is read as an empty save, while two bytes
    // are too few to hold the signature. Versions 0 and 1 are accepted and 2 is refused.
    struct Case {
        std::vector<uint8_t> file;
        ReadState state;
        const char* body;
    } cases[] = {
        {{'x', 'v', 'k', 1}, ReadState::InvalidFile, ""},
        {{'q', 'v'}, ReadState::InvalidFile, ""},
        {{'q', 'v', 'k', 2, 0, 0}, ReadState::InvalidFile, ""},
        {{'q', 'v', 'k'}, ReadState::Success, ""},
        {{'q', 'v', 'k', 1, 5, 5}, ReadState::Success, ""},
        {{'q', 'v', 'k', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'h', 'i'}, ReadState::Success, "hi"},
    };
    for (const Case& c : cases) {
        Put("prefs.sav", c.file);
        int before = Reports();
        ProgressReadResult r = ProgressReader::ReadFile(folder / "prefs.sav");
        EXPECT_EQ(r.state, c.state);
        EXPECT_EQ(Text(r), c.body);
        EXPECT_EQ(Reports() - before, c.state == ReadState::InvalidFile ? 2 : 0);
    }
    auto& queued = Nimbra::Statistic::MetricsController::Queued();
    auto* error = dynamic_cast<Nimbra::Statistic::ErrorEvent*>(queued[0].get());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->group, "PlayerState");
    EXPECT_EQ(error->message, "Progress parse error fileSegnature not match");
    // An invalid file queues two reports, so the three invalid cases fill indexes 0 to 5 and the
    // third, with version 2, begins at 4. This counts on a queue that was empty when the test
    // began.
    auto* version = dynamic_cast<Nimbra::Statistic::ErrorEvent*>(queued[4].get());
    ASSERT_TRUE(version);
    EXPECT_EQ(version->message, "Progress parse error Unsuported protocol 2");
}

TEST_F(SaveFilesTest, DamagedLiveFileFallsBackIsKeptAsideAndNeverBecomesTheBackup) {
    // The owner's check: here a body is whole when it starts with "g" or "n".
    const BodyCheck check = [](std::span<const uint8_t> body) {
        // An empty result accepts the body; other text is the reason for refusing it and appears
        // in the warning.
        return !body.empty() && (body[0] == 'g' || body[0] == 'n') ? std::string() : std::string("not ours");
    };
    ProgressWriter::Write(std::string_view("good"), "progress", check);
    // Now "great" is live and "good" is the backup, so damage to the live file costs one save.
    ProgressWriter::Write(std::string_view("great"), "progress", check);
    Put("progress.sav", {'j', 'u', 'n', 'k'});
    ProgressReadResult r;
    {
        testing_support::ExpectLog aside(core::LogLevel::Warning,
                                         "(fileSegnature not match): kept as progress.damaged");
        testing_support::ExpectLog fallback(core::LogLevel::Warning, "read from its backup");
        r = ProgressReader::Read("progress", check);
    }
    EXPECT_EQ(r.state, ReadState::Success);
    EXPECT_TRUE(r.fromBackup);
    EXPECT_EQ(Text(r), "good");
    ASSERT_EQ(r.damaged.size(), 1u);
    EXPECT_FALSE(r.damaged[0].bodyRefused);
    EXPECT_EQ(Bytes("progress.damaged"), (std::vector<uint8_t>{'j', 'u', 'n', 'k'}));
    EXPECT_FALSE(fs::exists(folder / "progress.sav"));

    // A live file damaged after it was read (here: a body the owner refuses) is kept
    // aside by the next write too, and the backup stays.
    ProgressWriter::Write(std::string_view("next"), "progress", check);
    // Written without the check, so a body the owner refuses gets into the live file and "next"
    // becomes the backup. The checked write after it must set "bad" aside, under .2 because
    // progress.damaged is taken; making it the backup would lose "next".
    ProgressWriter::Write(std::string_view("bad"), "progress");
    {
        testing_support::ExpectLog aside(core::LogLevel::Warning, "(not ours): kept as progress.damaged.2");
        ProgressWriter::Write(std::string_view("newer"), "progress", check);
    }
    EXPECT_EQ(Text(ProgressReader::ReadFile(folder / "progress.back")), "next");
    EXPECT_EQ(Text(ProgressReader::ReadFile(folder / "progress.damaged.2")), "bad");
    EXPECT_EQ(Text(ProgressReader::Read("progress", check)), "newer");
    EXPECT_FALSE(fs::exists(folder / "progress.back.tmp"));

    // A stop between the moves of an older scheme left only the backup.
    fs::remove(folder / "progress.sav");
    testing_support::ExpectLog fallback(core::LogLevel::Warning, "read from its backup");
    EXPECT_EQ(Text(ProgressReader::Read("progress")), "next");
}

TEST_F(SaveFilesTest, StaleTempReplacedAndRefusedWriteKeepsTheOldFile) {
    // Stands for the leftover of a write that was cut short; the next write has to replace it.
    Put("prefs.tmp", {'o', 'l', 'd'});
    ProgressWriter::Write(std::string_view("one"), "prefs");
    EXPECT_FALSE(fs::exists(folder / "prefs.tmp"));
    EXPECT_EQ(Text(ProgressReader::Read("prefs")), "one");
    // Root ignores folder permissions, so the write would not be refused; the stale temporary file
    // has been checked by then.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    // Without write permission on the folder no file can be created or renamed in it, while "one"
    // stays readable.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(ProgressWriter::Write(std::string_view("two"), "prefs"), std::runtime_error);
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(Text(ProgressReader::Read("prefs")), "one");
}

} // namespace
