#include "app/ContentFolder.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The build folder keeps the content beside the game; an installed game keeps it
// under share/tarvok; the folder beside wins when both exist.
TEST(ContentFolderTest, FindsTheBuildsOrTheInstalledContent) {
    const testing_support::TempFolder temp("content");
    const fs::path& root = temp.Path();
    const fs::path bin = root / "bin";
    fs::create_directories(bin);
    EXPECT_EQ(app::ContentBesideExecutable(bin), bin / "content");

    fs::create_directories(root / "share/tarvok/content");
    EXPECT_EQ(app::ContentBesideExecutable(bin), root / "share/tarvok/content");

    fs::create_directories(bin / "content");
    EXPECT_EQ(app::ContentBesideExecutable(bin), bin / "content");

    EXPECT_THROW(app::CheckContentFolder(root / "none"), std::runtime_error);
}

} // namespace
