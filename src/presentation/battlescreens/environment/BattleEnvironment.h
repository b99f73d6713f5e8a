#pragma once
// The application state that runs one battle. It locks the battle's atlases, reads
// the level and loads its scene, wires the simulation to its view in process, steps
// both once per frame, plays the level's music, takes over the loading window and
// hands the creator's result callbacks to its GUI. It never removes itself: the
// result screens pop it.
//
// The simulation, the view and their channel live in one shared run, so the timers
// that wind the view down after the end still find it when the environment is gone.
#include "domain/simulation/core/LevelProgress.h"
#include "domain/simulation/core/LevelState.h"
#include "domain/simulation/core/StartLevelData.h"
#include "framework/environments/Environment.h"
#include "presentation/battlescreens/environment/BattleEvents.h"
#include "presentation/battleview/level/IBattleViewHost.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Nimbra::UI {
class Atlas;
}
namespace Tarvok::GUI::Components {
class LoaderWindow;
}
namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}
namespace Tarvok::Battle::BackEnd {
class LevelBackend;
}

namespace Tarvok::Emvironments {

namespace Battle {
class BattleGuiController;
}

class BattleEnvironment : public Nimbra::Environments::Environment,
                          public Tarvok::Battle::FrontEnd::IBattleViewHost {
public:
    using ResultCallback = std::function<void(Tarvok::Battle::Core::LevelProgress&)>;
    using StartData = std::shared_ptr<Tarvok::Battle::Core::StartLevelData>;

    static constexpr const char* kBattleAtlas = "battle";
    static constexpr const char* kBulletsAtlas = "bullets";
    static constexpr const char* kEndTimerName = "111";
    static constexpr float kEndedDelay = 0.5f;
    static constexpr float kFailedDelay = 1.6f;
    static constexpr float kMusicVolume = 0.4f;
    static constexpr const char* kFallbackMusic = "music/battle_2";
    static constexpr const char* kGameOverSound = "sound/gameOver";
    static constexpr const char* kInterstitialPlacement = "battle.ended";

    // The mission start counts the battle in the statistics itself; the first-start
    // tutorial does not. Both build the same environment.
    static core::Ref<BattleEnvironment> StartWithStatistic(StartData startData);
    static core::Ref<BattleEnvironment> StartWithoutStatistic(StartData startData);
    // Whether a battle of this record can be built, asked before the player pays for
    // it: the level file is read (loading the record's level data), its scene looked
    // up, and the simulation built once and let go. Nothing when it can, else why
    // not, in the words of the log.
    static std::optional<std::string> WhyCannotStart(Tarvok::Battle::Core::StartLevelData& startData);

    explicit BattleEnvironment(StartData startData);
    ~BattleEnvironment() override;
    std::string TypeName() const override { return "BattleEnvironment"; }

    // The loading window stays on this environment's screen until the level waits
    // for the player's first touch (and at least its minimum time).
    void SetLoader(core::Ref<GUI::Components::LoaderWindow> loader);
    void OnComplite(ResultCallback onComplite);
    void OnFailed(ResultCallback onFailed);
    Nimbra::Events::FEventHandler<BatleStarted> OnBattleStarted;

    Battle::BattleGuiController& BattleGUI() const;
    const StartData& StartRecord() const { return startData_; }
    Tarvok::Battle::FrontEnd::LevelFrontEnd* LevelFront() const;
    Tarvok::Battle::BackEnd::LevelBackend* LevelBack() const;
    bool Started() const;
    // Set when the level or its scene could not be loaded; the environment pops itself then.
    bool StartFailed() const { return startFailed_; }
    // True while the level's scene is on its way with the content that follows the
    // browser's first download.
    bool AwaitingScene() const { return sceneAwaited_; }
    // Frames drawn since the battle started: its scene and interface are on screen
    // from the first, and the loading window stays over them until a few have been.
    int FramesShown() const { return std::max(framesShown_, 0); }
    static constexpr int kShownFramesBeforeLoaderLeaves = 3;

    // What the battle's views ask of the screens.
    core::Ref<Tarvok::Battle::FrontEnd::IHudMarker> CreateBar(Tarvok::Battle::FrontEnd::HealthBarKind kind,
                                                              engine::SceneObject& target) override;
    core::Ref<Tarvok::Battle::FrontEnd::IHudMarker> CreateRing(engine::SceneObject& target) override;
    void ShowWarning(std::string_view textKey) override;
    void RaiseEvent(Model::EntityDestroyed& event) override;
    void RaiseEvent(Model::EntityInterracted& event) override;
    Tarvok::Battle::FrontEnd::RewardPickupKind ClassifyReward(const Model::Reward& reward) override;
    std::function<void()> BindRewardIcon(Model::Reward& reward, engine::SceneObject& icon,
                                         bool reveal) override;

    struct Run;

protected:
    core::Ref<Nimbra::Environments::IEnvironmentGui> CreateGUI() override;
    void Build() override;
    void ActivationAction() override;
    void DeactivationAction() override {}
    void DeleteAction() override;
    void UpdateAction() override;

private:
    void PrepireResources();
    void AtlasLoaded(Nimbra::UI::Atlas& atlas);
    void StartBattle();
    void LoadScene();
    void ShowDownload();
    void StartBattle2();
    void StartLocalBackend();
    void StartFrontend();
    void PrepireAds();
    void ReleaseResources();
    void LevelStateChanged(Tarvok::Battle::Core::LevelState state);
    void RemoveLoaderWhenShown();
    void FailStart(const std::string& what);

    StartData startData_;
    int _loadedAtlasCount = 0;
    core::Ref<Battle::BattleGuiController> battleGUI_;
    core::Ref<GUI::Components::LoaderWindow> _loader;
    std::shared_ptr<Run> run_;
    std::string scene_;
    // The scene comes with the content that follows the browser's first download.
    bool sceneAwaited_ = false;
    int framesShown_ = 0;
    // The level waits for the player: the loading window goes once the battle is shown.
    bool loaderDue_ = false;
    bool startFailed_ = false;
    bool resourcesReleased_ = false;
    // A start that failed before the push pops the environment once it is current.
    bool popWhenCurrent_ = false;
};

} // namespace Tarvok::Emvironments
