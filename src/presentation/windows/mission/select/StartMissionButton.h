#pragma once
// The mission window's start button, bottom right, with the fuel count beside the
// price and chevrons streaming across it. A tap spends the fuel (or opens the fuel
// window when it is short) and shows the loading window; 0.2 s later the battle of
// the window's level and difficulty is launched. A battle that cannot be built is
// found before anything is spent, and a pop-up says so. When the battle's result screen is
// left, the medals are judged, the win or loss is counted, and OnStartedFightEnded
// tells the window.
#include "core/Signal.h"
#include "domain/model/Difficulty.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/labels/IconedLabel.h"

#include <memory>

namespace Tarvok::Battle::Core {
class LevelProgress;
class StartLevelData;
} // namespace Tarvok::Battle::Core
namespace Tarvok::Progress {
class DifficultyProgress;
class JourneyLevelProgress;
} // namespace Tarvok::Progress

namespace Tarvok::GUI::Components {

class LoaderWindow;

class StartMissionButton : public BottomRightButton {
public:
    static constexpr float kArrowsSpeed = 0.45f;
    static constexpr float kLaunchDelaySeconds = 0.2f;
    static constexpr const char* kLaunchTimerName = "TryStartLevel";
    static constexpr const char* kBrokenTitleKey = "select.mission.broken.title";
    static constexpr const char* kBrokenTextKey = "select.mission.broken.text";

    explicit StartMissionButton(Progress::JourneyLevelProgress& progress);
    ~StartMissionButton() override;

    void SetDifficulty(Model::Difficulty difficulty) { _selectedDifficulty = difficulty; }
    Model::Difficulty selectedDifficulty() const { return _selectedDifficulty; }
    void TryStartLevel();
    // The medal checks of a finished battle, won or lost.
    static void CheckTasks(const Battle::Core::LevelProgress& levelProgress,
                           Progress::DifficultyProgress& dif);

    int oilPrice() const { return _oilPrice; }
    Helpers::IconedLabel& oilLabel() const { return *_oilLabel; }
    Nimbra::UI::TexturedRect* movingBack() const { return _movingBack.Get(); }
    LoaderWindow* loader() const { return _loader.Get(); }

    // Raised once a launched battle has reported its end.
    core::Signal<> OnStartedFightEnded;

    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;

private:
    void StartAction();
    // The start record of a battle of this level at the chosen difficulty, with the
    // active jet and the fitting as they are now.
    std::shared_ptr<Battle::Core::StartLevelData> StartRecord();
    void FightEnded(Progress::DifficultyProgress& dif, Battle::Core::LevelProgress& levelProgress, bool won);

    Progress::JourneyLevelProgress& _progress;
    int _oilPrice = 1;
    core::Ref<Nimbra::UI::Label> _label;
    core::Ref<Helpers::IconedLabel> _oilLabel;
    core::Ref<Nimbra::UI::TexturedRect> _movingBack;
    float _hOffsetBack = 1.0f;
    Model::Difficulty _selectedDifficulty = Model::Difficulty::Normal;
    core::Ref<LoaderWindow> _loader;
};

} // namespace Tarvok::GUI::Components
