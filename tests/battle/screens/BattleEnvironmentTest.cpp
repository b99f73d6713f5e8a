// The battle environment over the real application: the level and its scene load,
// the first touch starts the level, a lifted steering finger keeps a pause asked for
// meanwhile, and a level that cannot load takes the player back.
#include "support/BattleFixture.h"

#include "battle/screens/gui/BattleGuiController.h"
#include "battle/screens/gui/PauseButton.h"
#include "battle/simulation/backend/LevelBackend.h"
#include "battle/view/level/LevelFrontEnd.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "gui/kit/windows/LoaderWindow.h"
#include "support/LogGuard.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"

namespace screens_test {
namespace {

using Tarvok::Battle::Core::LevelState;
using BattleEnv = BattleFixture;

TEST_F(BattleEnv, ALevelThatCannotLoadIsReportedAndTakesThePlayerBack) {
    auto* before = Nimbra::FApplication::Environments().Current();
    testing_support::ExpectLog missing(core::LogLevel::Error, "level file not found");
    testing_support::ExpectLog reported(core::LogLevel::Warning, "no level file");
    battle = Tarvok::Emvironments::BattleEnvironment::StartWithStatistic(StartRecord("company_9_99"));
    Nimbra::FApplication::Environments().PushEnvironment(battle);
    auto loader = Nimbra::UI::New<Tarvok::GUI::Components::LoaderWindow>();
    battle->SetLoader(loader);
    game->Step(6);
    EXPECT_TRUE(battle->StartFailed());
    EXPECT_TRUE(loader->IsRemoved());
    EXPECT_TRUE(battle->Removed);
    EXPECT_EQ(Nimbra::FApplication::Environments().Current(), before);
}

} // namespace
} // namespace screens_test
