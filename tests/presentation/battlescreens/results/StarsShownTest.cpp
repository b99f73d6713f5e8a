// The stars a result screen shows are the stars the wallet gets, on every road out of
// a battle flown for real: won, lost, after a second chance by advert or by gold,
// doubled by an advert, with a star booster, with the rewards unlocked. The jet flies
// over the level collecting what it shoots down, and the battle ends with stars still
// flying in, as it does in play.
#include "presentation/battlescreens/support/BattleFixture.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/consumables/ConsumablesEvents.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/entities/EntityBack.h"
#include "domain/simulation/pickups/BackPickupManager.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/player/PlayerPlane.h"
#include "driver/ElementLocator.h"
#include "engine/platform/PlatformEvent.h"
#include "presentation/battlescreens/results/BattleComplited.h"
#include "presentation/battlescreens/results/BattleFailed.h"
#include "presentation/battlescreens/results/ResultBlocks.h"
#include "presentation/battlescreens/results/StarsBlock.h"
#include "presentation/battlescreens/results/StarsItem.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/gui/CameraGUI.h"

#include <cmath>

namespace screens_test {
namespace {

using Tarvok::Battle::Core::LevelState;
using Tarvok::Progress::Game;
namespace Screens = Tarvok::Emvironments::Battle;

Tarvok::Progress::GameProgress& State() { return Game::State(); }

enum class End { Won, Lost };
enum class SecondChance { None, Advert, Gold };

struct Road {
    const char* name;
    End end;
    SecondChance chance = SecondChance::None;
    bool booster = false;
    bool doubled = false;  // won: the doubling advert watched
    bool unlocked = false; // lost: the rewards unlocked by an advert
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

class StarsShown : public BattleFixture, public ::testing::WithParamInterface<Road> {
protected:
    // Flies to and fro across the lower screen with the finger down, for about this long.
    void Fly(double seconds) {
        const float w = Nimbra::UI::CameraGUI::width(), h = Nimbra::UI::CameraGUI::height();
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            const float x = w * (0.5f + 0.3f * std::sin(static_cast<float>(t)));
            game->Platform().Inject(
                engine::PlatformEvent::Pointer(engine::PlatformEventKind::PointerMove, 100, {x, h * 0.3f}));
            game->Step();
        }
    }
    // Stars spilled where the jet flies, as a kill beside it spills them: they fly in
    // after the battle has ended.
    void StarsFlyingIn() {
        Tarvok::Battle::BackEnd::LevelBackend& back = *battle->LevelBack();
        const core::Vec3 at = back.Players()[0]->PlaneComponent->Owner()->WorldPosition();
        Tarvok::Battle::BackEnd::SpawnCoinsData coins(nullptr, at, 12.0f);
        back.PickupsManager().SpawnCoins(coins);
    }
    bool Tapped(const char* name, double within) {
        if (!game->StepUntil([&] { return Find(name) != nullptr; }, within)) return false;
        game->StepFor(0.3);
        return game->TapElement(name);
    }
    int credited = 0;
};

TEST_P(StarsShown, TheFigureShownIsWhatTheWalletGets) {
    const Road& road = GetParam();
    State().EventBus().RegisterHandler<Tarvok::Progress::StarsEarned>(
        {this, [this](Tarvok::Progress::StarsEarned& e) { credited += e.Delta; }});
    if (road.chance == SecondChance::Gold) State().Consumables().AddGold(5, "test");
    PushBattle();
    ASSERT_TRUE(StartLevel());
    auto& progress = *battle->LevelBack()->PlayerProgress;
    if (road.booster) progress.RegisterStarsModificator(0.3f, {"booster.30", 0.3f});
    const float w = Nimbra::UI::CameraGUI::width(), h = Nimbra::UI::CameraGUI::height();
    PressGui({w * 0.5f, h * 0.7f});
    Fly(30.0);
    if (road.chance != SecondChance::None) {
        KillJet();
        ASSERT_TRUE(
            Tapped(road.chance == SecondChance::Advert ? "AdvRestoreButton" : "GoldRestoreButton", 1.0));
        ASSERT_TRUE(game->StepUntil(
            [&] { return battle->LevelFront()->State().Value() == LevelState::Process; }, 8.0));
        Fly(10.0);
    }
    ASSERT_GT(progress.StarsCollected, 0) << "the flight collected stars";
    int shown = -1;
    StarsFlyingIn();
    if (road.end == End::Won) {
        Win();
        game->StepFor(1.0);
        progress.AddStar(1); // a late one reaches the jet as the screen shows
        for (int page = 0; page < 3 && Find("RewadsBlock"); ++page)
            Tapped("_buttonGet", 3.0);
        auto* screen = dynamic_cast<Screens::BattleComplited*>(Find("BattleComplited"));
        ASSERT_NE(screen, nullptr);
        if (road.doubled) {
            ASSERT_TRUE(Tapped("AdvStatsButton", 10.0));
            game->StepFor(6.0);
        }
        ASSERT_TRUE(game->StepUntil(
            [&] { return screen->Results() && screen->Results()->OkButton().tapController().Active; }, 12.0));
        game->StepFor(1.0);
        shown = screen->Results()->Stars()->StarsValueLabel().currentValue();
        ASSERT_TRUE(game->TapElement("_buttonExit"));
    } else {
        KillJet();
        battle->LevelFront()->Connection().Controll.PlayerChoice = 2;
        ASSERT_TRUE(game->StepUntil([&] { return Find("BattleFailed") != nullptr; }, 8.0));
        auto* screen = dynamic_cast<Screens::BattleFailed*>(Find("BattleFailed"));
        game->StepFor(1.0);
        progress.AddStar(1); // a late one reaches the jet as the screen counts
        if (road.unlocked && Tapped("AdvRewardButton", 6.0)) game->StepFor(6.0);
        ASSERT_TRUE(game->StepUntil([&] { return Find("_buttonClose") != nullptr; }, 10.0));
        game->StepFor(3.0);
        shown = screen->starsItem().CurrentValue();
        ASSERT_TRUE(game->TapElement("_buttonClose"));
    }
    game->StepFor(0.3);
    EXPECT_EQ(shown, credited) << progress.StarsCollected << " collected";
}

INSTANTIATE_TEST_SUITE_P(
    Roads, StarsShown,
    ::testing::Values(Road{"Won", End::Won}, Road{"WonDoubled", End::Won, SecondChance::None, false, true},
                      Road{"WonBoosted", End::Won, SecondChance::None, true},
                      Road{"WonBoostedDoubled", End::Won, SecondChance::None, true, true},
                      Road{"WonAfterAnAdvertChance", End::Won, SecondChance::Advert}, Road{"Lost", End::Lost},
                      Road{"LostBoosted", End::Lost, SecondChance::None, true},
                      Road{"LostUnlocked", End::Lost, SecondChance::None, false, false, true},
                      Road{"LostAfterAGoldChance", End::Lost, SecondChance::Gold, true}),
    [](const ::testing::TestParamInfo<Road>& info) { return info.param.name; });

} // namespace
} // namespace screens_test
