// Pictures of the battle screens for a person to look at, not a check: set
// TARVOK_SCREENS_LOOK to a folder and the loading window, the HUD, the pause window, the second chance
// and both result screens are drawn there at 540 x 1170 in the three languages.
#include "presentation/battlescreens/support/BattleFixture.h"

#include "presentation/battlescreens/gui/BattleGuiController.h"
#include "presentation/battlescreens/hud/HitHealUIController.h"
#include "presentation/battlescreens/hud/ScoresCounterter3d.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "support/LogGuard.h"

#include "core/json/JsonReader.h"
#include "domain/progress/economy/RewardFactory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "presentation/kit/windows/LoaderWindow.h"

#include <cstdlib>
#include <fmt/format.h>

namespace screens_test {
namespace {

class ScreensLookIn : public BattleFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        if (!DrawInto("TARVOK_SCREENS_LOOK")) GTEST_SKIP() << "set TARVOK_SCREENS_LOOK to draw the screens";
        options.locale = GetParam();
        BattleFixture::SetUp();
    }
    std::filesystem::path Shot(const std::string& name) const {
        return look / (name + "-" + std::string(GetParam()).substr(0, 2) + ".png");
    }
};

TEST_P(ScreensLookIn, DrawsEveryBattleScreen) {
    // The pictures are what counts here; content warnings are left to the other tests.
    testing_support::ExpectLog errors(core::LogLevel::Error, "", 0);
    testing_support::ExpectLog warnings(core::LogLevel::Warning, "", 0);
    {
        // The loading window as the mission's start shows it, over the home.
        auto loader = Nimbra::UI::New<Tarvok::GUI::Components::LoaderWindow>();
        game->StepFor(1.5);
        game->SavePng(Shot("loader"));
        loader->Remove();
        game->Step();
    }
    PushBattle();
    ASSERT_TRUE(StartLevel());
    game->StepFor(2.0);
    game->SavePng(Shot("hud"));
    if (auto* counter = battle->BattleGUI().ScoreCounter()) counter->SetText("1234567890");
    game->SavePng(Shot("hud-digits"));
    if (auto* flashes = battle->BattleGUI().HitHeal()) {
        // A hit down to 70 %: the red rim at its strongest, a moment after the hit.
        flashes->Hit(0.7f);
        game->StepFor(0.06);
        game->SavePng(Shot("hit"));
        game->StepFor(1.2);
    }
    battle->LevelFront()->Connection().Controll.PauseRequest = true;
    game->StepFor(0.5);
    game->SavePng(Shot("pause"));
    game->PressBack();
    game->StepFor(0.5);
    KillJet();
    game->StepFor(1.2);
    game->SavePng(Shot("second-chance"));
    game->StepFor(6.0);
    game->StepFor(8.0);
    game->SavePng(Shot("failed"));
}

TEST_P(ScreensLookIn, DrawsTheCompletedScreen) {
    testing_support::ExpectLog errors(core::LogLevel::Error, "", 0);
    testing_support::ExpectLog warnings(core::LogLevel::Warning, "", 0);
    PushBattle();
    ASSERT_TRUE(StartLevel());
    auto& progress = *battle->LevelBack()->PlayerProgress;
    progress.AddStar(10);
    progress.RegisterStarsModificator(0.3f, {"booster.30", 0.3f});
    Tarvok::Progress::RewardFactory factory(Tarvok::Progress::Game::State().Lookup());
    // Found in ranges as a level writes them, one resource twice: the list shows the
    // amounts found.
    for (int resource : {1, 2, 3, 4, 5, 3})
        progress.AddReward(factory.Create(
            core::ParseJson(fmt::format(R"({{"type": 1, "resource": {}, "min": 1, "max": 4}})", resource))));
    game->StepFor(0.2);
    Win();
    game->StepFor(1.3);
    game->SavePng(Shot("completed-rewards"));
    game->TapElement("_buttonGet");
    game->StepFor(7.5);
    game->SavePng(Shot("completed-results"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensLookIn, ::testing::Values("en_us", "ru_RU", "fr_FR"));

} // namespace
} // namespace screens_test
