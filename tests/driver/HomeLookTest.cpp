// Pictures of the home for a person to look at, not a check: set TARVOK_HOME_LOOK to
// a folder and every page and tab of a returning player's home is drawn there at
// 540 x 1170 in the three languages.
#include "driver/GameDriver.h"

#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "gui/kit/widgets/selection/TabMenu.h"
#include "home/hangar/HangarSection.h"
#include "home/shell/BaseEnvironment.h"
#include "home/shell/HomeScreen.h"
#include "home/shop/ShopSection.h"
#include "home/storage/StorageSection.h"
#include "support/LogGuard.h"

#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Tarvok::Emvironments::Base;

class HomeLookIn : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const char* folder = std::getenv("TARVOK_HOME_LOOK");
        if (!folder) GTEST_SKIP() << "set TARVOK_HOME_LOOK to draw the home";
        out = folder;
        fs::create_directories(out);
        root = fs::temp_directory_path() / fmt::format("tarvok-home-look-{}-{}", getpid(), GetParam());
        fs::remove_all(root);
        options.dataFolder = root / "data";
        options.gl = true;
        options.screenPixels = {540, 1170};
        options.locale = GetParam();
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(root);
    }
    void Shot(const std::string& name) {
        game->SavePng(out / (name + "-" + std::string(GetParam()).substr(0, 2) + ".png"));
    }

    fs::path out, root;
    driver::DriverOptions options;
    std::unique_ptr<driver::GameDriver> game;
};

TEST_P(HomeLookIn, DrawsEveryPageAndTab) {
    testing_support::ExpectLog errors(core::LogLevel::Error, "", 0);
    testing_support::ExpectLog warnings(core::LogLevel::Warning, "", 0);
    game = std::make_unique<driver::GameDriver>(options);
    game->StepFor(3.0);
    HomeScreen* home = HomeScreen::Current();
    ASSERT_NE(home, nullptr);
    Shot("map");

    home->SwitchToPage(HomeScreen::Hangar);
    game->StepFor(1.5);
    auto& hangar = dynamic_cast<HangarSection&>(home->page(HomeScreen::Hangar));
    // As a tap on the tab strip does: the strip first, then the tab.
    for (int tab : {HangarSection::Equipment, HangarSection::Jets}) {
        hangar.hangarMenu().SelectButton(tab);
        hangar.SwitchSection(tab);
        game->StepFor(1.5);
        Shot(fmt::format("hangar-{}", tab));
    }

    home->SwitchToPage(HomeScreen::Storage);
    game->StepFor(1.5);
    for (int tab = 0; tab < 3; ++tab) {
        StorageSection::SwitchToSection(tab);
        game->StepFor(2.0);
        Shot(fmt::format("storage-{}", tab));
    }

    home->SwitchToPage(HomeScreen::Shop);
    game->StepFor(1.5);
    auto& shop = dynamic_cast<ShopSection&>(home->page(HomeScreen::Shop));
    for (int tab : {ShopSection::kOffersTab, ShopSection::kCratesTab, ShopSection::kResourcesTab}) {
        shop.storageMenu().SelectButton(tab);
        shop.SwitchSection(tab);
        game->StepFor(2.0);
        Shot(fmt::format("shop-{}", tab));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeLookIn, ::testing::Values("en_us", "ru_RU", "fr_FR"));

} // namespace
