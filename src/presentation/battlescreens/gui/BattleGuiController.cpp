/*
 * Builds the battle's HUD when the environment announces the start, then answers the level's state
 * changes by toggling the pause button, opening a window or clearing the HUD for a result screen.
 * SetUp subscribes to the start event; its handler remembers the level, creates the pieces against
 * it and binds the state observer, which drives the rest. The level is held weakly, so the state
 * handler looks it up again before it builds a screen on it.
 */
#include "presentation/battlescreens/gui/BattleGuiController.h"

#include "core/Deferred.h"
#include "framework/common/Timer.h"
#include "presentation/battlescreens/environment/BattleEnvironment.h"
#include "presentation/battlescreens/gui/PauseButton.h"
#include "presentation/battlescreens/gui/PlayerInputHandler.h"
#include "presentation/battlescreens/hud/HitHealUIController.h"
#include "presentation/battlescreens/hud/HudCounters.h"
#include "presentation/battlescreens/hud/ScoresCounterter3d.h"
#include "presentation/battlescreens/pause/PauseWindow.h"
#include "presentation/battlescreens/restore/RestoreWindow.h"
#include "presentation/battlescreens/results/BattleComplited.h"
#include "presentation/battlescreens/results/BattleFailed.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Tarvok::Battle::Core::LevelState;

BattleGuiController::BattleGuiController(BattleEnvironment& battleEnv)
    : GUI(battleEnv.TypeName())
    , battleEnv_(&battleEnv) {}

BattleGuiController::~BattleGuiController() = default;

void BattleGuiController::SetUp() {
    GUI::SetUp();
    // The weak handle is dereferenced without a check, so the environment must still be alive when
    // the GUI is set up.
    BattleEnvironment* env = battleEnv_.Get();
    env->OnBattleStarted.Add({this, core::Weakly(this, [](BattleGuiController& self, BatleStarted& e) {
                                  self.BattleStarted(e);
                              })});
}

void BattleGuiController::BattleStarted(BatleStarted& evt) {
    _level = evt.Level;
    Tarvok::Battle::FrontEnd::LevelFrontEnd& level = *evt.Level;
    _inputHandler = UI::New<PlayerInputHandler>(level);
    _scoreCounter = UI::New<ScoresCounterter3d>(level);
    _hitHealUIController = UI::New<HitHealUIController>(level);
    _chainState = UI::New<ChainState>(level);
    _starrHolder = UI::New<StarsCountHolder>(level);
    _pauseButton = UI::New<PauseButton>(level);
    // The scroll counter is not kept: it stays until the environment goes.
    UI::New<ScrollingCounter>(level);
    // Bound after the pieces exist, so the state handler finds the pause button in place when it
    // shows or hides it.
    level.State().BindObserver(
        {this, core::Weakly(this, [](BattleGuiController& self,
                                     Nimbra::Common::ObservableValueChanged<LevelState>& e) {
             self.BattleStateChanged(e.Value());
         })});
}

void BattleGuiController::BattleStateChanged(LevelState state) {
    switch (state) {
    case LevelState::WaitPlayers:
        if (_pauseButton) _pauseButton->Hide();
        break;
    case LevelState::Process:
        if (_pauseButton) _pauseButton->Show();
        break;
    case LevelState::Ended:
        RemoveBattleHUD();
        if (auto* level = _level.Get()) UI::New<BattleComplited>(*level, onComplited);
        break;
    case LevelState::Failed:
        // The HUD goes at once, while the failed screen follows 1.5 seconds later
        // (kFailedScreenDelay).
        RemoveBattleHUD();
        // The callbacks are read when the screen is built, so late subscribers are heard.
        Nimbra::Common::Timer::Create(kFailedScreenDelay,
                                      core::Weakly(this,
                                                   [](BattleGuiController& self) {
                                                       // The controller can be removed during the delay yet
                                                       // still be alive, which the weak binding alone would
                                                       // not catch.
                                                       if (self.removed()) return;
                                                       if (auto* level = self._level.Get())
                                                           UI::New<BattleFailed>(level, self.onFailed);
                                                   }),
                                      kFailedTimerName);
        break;
    case LevelState::Paused:
        if (auto* level = _level.Get()) UI::New<PauseWindow>(*level);
        break;
    case LevelState::WaitAdv:
        // Unlike the pause window, this one is kept in a member, so that a later state or the
        // HUD's removal can close it.
        if (auto* level = _level.Get())
            _advOfferMenu = UI::New<Tarvok::GUI::Components::RestoreWindow>(*level);
        break;
    default:
        // States without a case of their own close the second-chance window; with none open this
        // does nothing.
        ReleaseSecondChance();
        break;
    }
}

void BattleGuiController::ReleaseSecondChance() {
    // The window may have removed itself already; a second removal would be reported.
    if (_advOfferMenu && !_advOfferMenu->IsRemoved()) _advOfferMenu->Remove();
    // Cleared even when the window removed itself, so a repeated call finds nothing to remove.
    _advOfferMenu = nullptr;
}

// Leaves the star counter and the scroll counter in place.
void BattleGuiController::RemoveBattleHUD() {
    GUI::Release(_inputHandler);
    GUI::Release(_scoreCounter);
    GUI::Release(_hitHealUIController);
    ReleaseSecondChance();
    GUI::Release(_chainState);
    GUI::Release(_pauseButton);
}

} // namespace Tarvok::Emvironments::Battle
