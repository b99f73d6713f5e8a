// The inputs fuzzing found or grew, kept per reader under tests/fuzz/cases and read
// again on every run: each is refused or read, never a crash or a sanitizer report.
#include "fuzz/readers/FuzzReaders.h"
#include "support/LogGuard.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::ExpectLog;

std::vector<fs::path> Cases(const std::string& reader) {
    std::vector<fs::path> files;
    const fs::path folder = fs::path(TARVOK_SOURCE_DIR) / "tests/fuzz/cases" / reader;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzCases : public testing::TestWithParam<const char*> {};

TEST_P(FuzzCases, EveryKeptCaseIsReadOrRefusedWithoutAFault) {
    const fs::path content = TARVOK_TEST_CONTENT;
    if (!fs::exists(content / "fonts/system/Config.txt")) GTEST_SKIP() << "content not baked";
    const std::vector<fs::path> files = Cases(GetParam());
    ASSERT_FALSE(files.empty()) << "no kept cases for " << GetParam();
    // Refusals are reported as the game reports them; here they are the point.
    ExpectLog warnings(core::LogLevel::Warning, "", 0), errors(core::LogLevel::Error, "", 0),
        exceptions(core::LogLevel::Exception, "", 0);
    auto reader = fuzz::FindReader(GetParam())->open();
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        reader->Read(bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCases,
                         testing::Values("json", "save", "style", "markup", "level", "packet"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
