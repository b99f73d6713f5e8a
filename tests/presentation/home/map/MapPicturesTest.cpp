// Pictures of the journey map for a person to look at, not a check: set TARVOK_MAP_LOOK
// to a folder and the map of a returning player is drawn there at the top of the chapter
// and dragged to its end, with the medal totals that walk the medal scale past the first
// icons, and with offers on both sides of the page.
#include "driver/GameDriver.h"

#include "domain/progress/career/PilotPath.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/store/StoreState.h"
#include "presentation/home/map/MapScopeDescripter.h"
#include "presentation/home/map/MapScroller.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/shell/HomeScreen.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace Tarvok::Emvironments::Base;

// Completes tasks in level order until the journey's medal count reaches the total. It only adds:
// a call for 14 after one for 7 tops the count up, and a total already reached changes nothing. If
// the tasks run out first, it ends quietly below the total.
void EarnMedals(int total) {
    Tarvok::Progress::GameProgress& profile = Tarvok::Progress::Game::State();
    for (const auto& chapter : profile.Journey().Chapters())
        for (const auto& level : chapter.Levels())
            for (const auto& difficulty : level->Difficuties())
                for (int task = 1; task <= Tarvok::Progress::DifficultyProgress::kTasks; ++task) {
                    if (profile.Journey().MedalsCount().Value() >= total) return;
                    difficulty->CompliteTask(static_cast<Tarvok::Progress::TaskID>(task));
                }
}

TEST(MapPictures, DrawsTheChapterFromTopToEndWithMedalsAndOffers) {
    // Without the variable the test is skipped before it makes a folder or a game, so an ordinary
    // run draws nothing.
    const char* folder = std::getenv("TARVOK_MAP_LOOK");
    if (!folder) GTEST_SKIP() << "set TARVOK_MAP_LOOK to draw the map";
    const fs::path out = folder;
    fs::create_directories(out);
    const testing_support::TempFolder root("map-look");
    driver::DriverOptions options;
    options.dataFolder = root.Path() / "data";
    options.gl = true;
    options.screenPixels = {540, 1170};
    // The log guards and the data folder are made before the game, so they outlive it even when an
    // assertion returns early.
    testing_support::ExpectLog errors(core::LogLevel::Error, "", 0);
    testing_support::ExpectLog warnings(core::LogLevel::Warning, "", 0);
    auto game = std::make_unique<driver::GameDriver>(options);
    game->StepFor(3.0);
    HomeScreen* home = HomeScreen::Current();
    ASSERT_NE(home, nullptr);
    auto& map = dynamic_cast<MapSection&>(home->page(HomeScreen::Map));
    MapScroller& scroller = *map.scope()->scroller();
    // The totals have to rise, because EarnMedals cannot take medals back.
    for (int medals : {0, 7, 14, 30}) {
        EarnMedals(medals);
        game->StepFor(0.5);
        game->SavePng(out / fmt::format("map-medals-{}.png", medals));
    }
    Tarvok::Progress::OffersSection& offers = Tarvok::Progress::Game::State().Store().OffersSection();
    // An offer the store already holds is not fired a second time.
    for (const char* name : {"noviceEngineer", "notEnoughGold", "condorJet", "vipPilot"})
        if (!offers.GetByName(name)) offers.Fire(*offers.GetPrefabByName(name));
    game->StepFor(1.0);
    game->SavePng(out / "map-offers-top.png");
    // The scroller subtracts z from its offset, so passing the current offset minus the wanted one
    // lands on the wanted one: from 0 to -0.5 is a z of 0.5, saved as map-offers-5.png. A stop at
    // or past the far limit is left out.
    for (float offset : {-0.5f, -1.0f})
        if (offset > scroller.FarLimit()) {
            scroller.MoveCamera({0.0f, 0.0f, scroller.CameraOffset() - offset});
            game->StepFor(0.3);
            game->SavePng(out / fmt::format("map-offers-{}.png", static_cast<int>(-offset * 10)));
        }
    // A move far longer than the chapter, which the scroller cuts off at its far limit.
    scroller.MoveCamera({0.0f, 0.0f, 10.0f});
    game->StepFor(0.3);
    game->SavePng(out / "map-offers-end.png");
    game.reset();
}

} // namespace
