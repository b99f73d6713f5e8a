// What the running application hands the UI kit: a language chosen in the settings
// outlives a restart, the version line names the build, and only web addresses go to
// the browser.
#include "app/KitWiring.h"
#include "driver/DataFolderTest.h"
#include "driver/ElementLocator.h"
#include "driver/GameDriver.h"

#include "framework/localization/Localization.h"
#include "presentation/kit/services/KitServices.h"
#include "support/LogGuard.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace app_test {
namespace {

namespace fs = std::filesystem;

struct KitWiring : driver::DataFolderTest {};

TEST_F(KitWiring, TheLanguageChosenInTheSettingsOutlivesARestart) {
    {
        driver::GameDriver game(options);
        game.StepFor(2.5);
        ASSERT_EQ(Nimbra::Common::Localization::prefix(), "en");
        const Tarvok::GUI::KitServices& kit = Tarvok::GUI::KitServices::Get();
        ASSERT_TRUE(kit.currentIsHome);
        EXPECT_TRUE(kit.currentIsHome());
        ASSERT_TRUE(game.TapElement("_settingsButton"));
        ASSERT_TRUE(
            game.StepUntil([] { return driver::FindShownElement("LanguageSlider") != nullptr; }, 1.0));
        game.StepFor(0.5);
        // The settings' version line: the build's own version, digits and dots.
        EXPECT_FALSE(kit.applicationVersion.empty());
        EXPECT_EQ(kit.applicationVersion.find_first_not_of("0123456789."), std::string::npos)
            << kit.applicationVersion;
        // English, then to the left: French.
        ASSERT_TRUE(game.TapElement("_leftButton"));
        game.StepFor(0.5);
        ASSERT_EQ(Nimbra::Common::Localization::prefix(), "fr");
    }
    driver::GameDriver game(options);
    game.StepFor(1.0);
    EXPECT_EQ(Nimbra::Common::Localization::prefix(), "fr");
}

TEST(OpenWebAddress, RefusesAnythingButAPlainWebAddress) {
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://a b",
                                "https://tarvok.example/\nterms", "ftp://tarvok.example"}) {
        SCOPED_TRACE(address);
        testing_support::ExpectLog refused(core::LogLevel::Warning, "not a web address");
        EXPECT_FALSE(app::OpenWebAddress(address));
    }
}

} // namespace
} // namespace app_test
