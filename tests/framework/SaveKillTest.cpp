// A process killed at random moments while it saves, over and over: every restart
// reads the save last finished or the one being written, whole, beside a whole backup. The short form runs
// with the tests; TARVOK_SAVE_KILLS=200 runs the long one.
#include "core/math/Random.h"
#include "framework/common/Utillities.h"
#include "framework/save/ProgressFiles.h"
#include "support/TempFolder.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Nimbra::DataProcess;
namespace fs = std::filesystem;

namespace {

// Save number n: its number, then a body long enough to take several writes, whose
// every byte depends on n, so a mix of two saves or a torn one is seen.
std::string Document(int n) {
    std::string text = std::to_string(n) + ":";
    const size_t size = 48 * 1024 + static_cast<size_t>(n % 7) * 4096;
    for (size_t i = 0; text.size() < size; ++i)
        text.push_back(static_cast<char>('a' + (i * 31 + static_cast<size_t>(n)) % 26));
    return text;
}

// The number of a whole save, or -1 for a torn or foreign one.
int NumberOf(const ProgressReadResult& read) {
    const std::string text(read.rawData.begin(), read.rawData.end());
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return -1;
    const int n = std::atoi(text.substr(0, colon).c_str());
    return text == Document(n) ? n : -1;
}

// The child: saves n, n+1, ... and tells the parent each number once it is saved.
[[noreturn]] void SaveForever(int first, int report) {
    try {
        for (int n = first;; ++n) {
            ProgressWriter::Write(std::string_view(Document(n)), "progress");
            if (::write(report, &n, sizeof n) != sizeof n) ::_exit(3);
        }
    } catch (...) {
        ::_exit(4);
    }
}

TEST(SaveKillTest, EveryRestartReadsTheLastOrThePreviousSave) {
    // The children end by _exit, so only this process removes the folder.
    const testing_support::TempFolder temp{"savekill"};
    const fs::path& folder = temp.Path();
    Nimbra::Common::PersistentData::SetFolder(folder);
    const char* asked = std::getenv("TARVOK_SAVE_KILLS");
    const int kills = asked ? std::max(1, std::atoi(asked)) : 20;
    core::Random random(20261229);

    ProgressWriter::Write(std::string_view(Document(0)), "progress");
    int saved = 0;
    int killedMidway = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            SaveForever(saved + 1, pipe[1]);
        }
        ::close(pipe[1]);
        // The kill lands while it saves, not while the child starts: after its first save.
        int last = saved, n = 0;
        if (::read(pipe[0], &n, sizeof n) == sizeof n) last = n;
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 30000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself, status " << status;
        while (::read(pipe[0], &n, sizeof n) == sizeof n)
            last = n;
        ::close(pipe[0]);

        const ProgressReadResult read = ProgressReader::Read("progress");
        ASSERT_EQ(read.state, ReadState::Success) << "kill " << kill;
        ASSERT_FALSE(read.fromBackup) << "kill " << kill;
        // The backup is replaced in one rename too: it is there, and whole, after every kill.
        EXPECT_GE(NumberOf(ProgressReader::ReadFile(folder / "progress.back")), 0) << "kill " << kill;
        const int found = NumberOf(read);
        EXPECT_TRUE(found == last || found == last + 1)
            << "kill " << kill << ": read save " << found << ", last finished " << last;
        if (found == last + 1) ++killedMidway;
        saved = std::max(found, last);
        // The restart goes on from what it read, as the game does.
        if (found != saved) ProgressWriter::Write(std::string_view(Document(saved)), "progress");
    }
    EXPECT_GE(saved, kills) << "every kill lands after at least one save";
    RecordProperty("killed_between_rename_and_report", killedMidway);
}

} // namespace
