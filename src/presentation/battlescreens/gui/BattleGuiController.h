#pragma once
// The GUI root of the battle environment. Once the battle has started it builds the
// HUD, and it turns each change of the level's state into its screen: the pause
// window, the second-chance window, the completed or the failed screen. It keeps
// the creator's result callbacks for those screens.
#include "domain/simulation/core/LevelProgress.h"
#include "domain/simulation/core/LevelState.h"
#include "ui/gui/GUI.h"

#include <functional>
#include <vector>

namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}

namespace Tarvok::Emvironments {

class BattleEnvironment;
class BatleStarted;

namespace Battle {

class ChainState;
class HitHealUIController;
class PauseButton;
class StarsCountHolder;
class PlayerInputHandler;
class ScoresCounterter3d;

using ResultCallbacks = std::vector<std::function<void(Tarvok::Battle::Core::LevelProgress&)>>;

class BattleGuiController : public Nimbra::UI::GUI {
public:
    static constexpr float kFailedScreenDelay = 1.5f;
    static constexpr const char* kFailedTimerName = "LevelFailed";

    explicit BattleGuiController(BattleEnvironment& battleEnv);
    ~BattleGuiController() override;

    BattleEnvironment* BattleEnv() const { return battleEnv_.Get(); }
    Tarvok::Battle::FrontEnd::LevelFrontEnd* Level() const { return _level.Get(); }

    // The HUD pieces while they are on screen, for the screens and for tests.
    PlayerInputHandler* InputHandler() const { return _inputHandler.Get(); }
    PauseButton* Pause() const { return _pauseButton.Get(); }
    StarsCountHolder* StarsHolder() const { return _starrHolder.Get(); }
    ChainState* Chain() const { return _chainState.Get(); }
    HitHealUIController* HitHeal() const { return _hitHealUIController.Get(); }
    ScoresCounterter3d* ScoreCounter() const { return _scoreCounter.Get(); }
    Nimbra::UI::Element* SecondChanceWindow() const { return _advOfferMenu.Get(); }

    void RemoveBattleHUD();

    ResultCallbacks onComplited;
    ResultCallbacks onFailed;

protected:
    void SetUp() override;

private:
    void BattleStarted(BatleStarted& evt);
    void BattleStateChanged(Tarvok::Battle::Core::LevelState state);
    void ReleaseSecondChance();

    core::Weak<BattleEnvironment> battleEnv_;
    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _level;
    core::Ref<PlayerInputHandler> _inputHandler;
    // Parentless: the controller is what keeps it.
    core::Ref<ScoresCounterter3d> _scoreCounter;
    core::Ref<HitHealUIController> _hitHealUIController;
    core::Ref<StarsCountHolder> _starrHolder;
    core::Ref<ChainState> _chainState;
    core::Ref<Nimbra::UI::Element> _advOfferMenu;
    core::Ref<PauseButton> _pauseButton;
};

} // namespace Battle
} // namespace Tarvok::Emvironments
