// Analytics as JSON lines in the data folder: one line a call, sending switched off
// until the connector starts, a bounded file that rolls over, and a file that cannot
// be written costing only the lines.
#include "services/analytics/AnalyticsFile.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Nimbra::Statistic::AnalyticsFile;

class AnalyticsFileTest : public testing::Test {
protected:
    // Gives the whole file with its newlines. A file that does not exist reads as an empty string.
    std::string Read(const char* name) const {
        std::ifstream in(folder / name);
        std::ostringstream text;
        text << in.rdbuf();
        return std::move(text).str();
    }
    // Declared before folder, whose initialiser reads its path; members are built in this order.
    testing_support::TempFolder temp{"analytics"};
    std::filesystem::path folder = temp.Path();
};

TEST_F(AnalyticsFileTest, OneLineACallOnceSendingIsOn) {
    // A fixed clock gives each line the same stamp, so the text can be compared exactly.
    AnalyticsFile file(folder, AnalyticsFile::kDefaultLimitBytes, [] { return int64_t{1700000000123}; });
    // Sent while sending is off: the line is dropped and not kept for later, so the file starts
    // with boot.
    file.Event("before");
    file.SetSendingEnabled(true);
    file.Event("boot");
    // The parameters are JSON already and go into the line as an object, not as a quoted string.
    file.Event("language", R"({"noTranslated":"German"})");
    // Quotes and the line break come out escaped, which keeps the record on one line.
    file.Error("Common", "bad \"thing\"", "at x\nat y");
    file.AdRevenue({"battle.ended", 0.0125, "USD", Nimbra::Statistic::AdsType::Interstitial},
                   Nimbra::Statistic::ServiceAdType::Interstitial);
    EXPECT_EQ(Read(AnalyticsFile::kFileName),
              "{\"t\":1700000000123,\"event\":\"boot\"}\n"
              "{\"t\":1700000000123,\"event\":\"language\",\"params\":{\"noTranslated\":\"German\"}}\n"
              "{\"t\":1700000000123,\"error\":\"Common\",\"message\":\"bad \\\"thing\\\"\",\"stack\":\"at "
              "x\\nat y\"}\n"
              "{\"t\":1700000000123,\"revenue\":0.0125,\"currency\":\"USD\",\"type\":3,\"placement\":"
              "\"battle.ended\"}\n");
}

TEST_F(AnalyticsFileTest, TheFileRollsOverAtItsLimit) {
    // A line with a one-digit number takes 33 bytes with its newline, so three make 99 and a
    // fourth would pass 100. The twelve lines need 398 bytes, more than the current and the old
    // file may hold together, so the oldest must go.
    AnalyticsFile file(folder, 100, [] { return int64_t{1}; });
    file.SetSendingEnabled(true);
    for (int i = 0; i < 12; ++i)
        file.Event("event-number-" + std::to_string(i));
    const std::string current = Read(AnalyticsFile::kFileName);
    const std::string old = Read(AnalyticsFile::kOldFileName);
    EXPECT_LE(current.size(), 100u);
    EXPECT_LE(old.size(), 100u);
    EXPECT_NE(current.find("event-number-11"), std::string::npos);
    EXPECT_EQ(old.find("event-number-0\""), std::string::npos) << "the oldest lines are gone";
}

TEST_F(AnalyticsFileTest, AFileThatCannotBeWrittenDropsLinesAndGoesOn) {
    // A folder in the file's place refuses every write, whoever runs the test.
    std::filesystem::create_directories(folder / AnalyticsFile::kFileName);
    AnalyticsFile file(folder);
    file.SetSendingEnabled(true);
    // Declared before the first event, since an undeclared warning would fail the test.
    testing_support::ExpectLog warning(core::LogLevel::Warning, "analytics: cannot write");
    file.Event("a");
    file.Event("b");
    EXPECT_EQ(file.DroppedLines(), 2);
}

} // namespace
