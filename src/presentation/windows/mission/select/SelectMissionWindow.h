#pragma once
// The mission window a tap on a level of the journey map opens, for an open or a
// locked level: the level's preview and title, the difficulty band and the medals
// of the chosen difficulty. An open level adds the booster slots and, in a bottom
// bar, the back and start buttons; a locked one says what is missing instead. A
// battle started from it removes it when the battle reports its end.
//
// Opening it is one call: UI::New<SelectMissionWindow>(level).
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/mission/select/MissionDifficultySelector.h"
#include "presentation/windows/mission/select/PreviewPicture.h"
#include "presentation/windows/mission/select/SelectBoostersBlock.h"
#include "presentation/windows/mission/select/StartMissionButton.h"
#include "presentation/windows/mission/select/TasksHolder.h"

#include <vector>

namespace Tarvok::Progress {
class JourneyLevelProgress;
}

namespace Tarvok::GUI::Components {

class SelectMissionWindow : public SceneOverridedWindow {
public:
    explicit SelectMissionWindow(Progress::JourneyLevelProgress& progress);
    ~SelectMissionWindow() override;

    std::string WindowsName() const override { return "SelectMission"; }
    void ChangeDifficulty(Model::Difficulty difficulty);

    Progress::JourneyLevelProgress& progress() const { return _progress; }
    TasksHolder& tasksHolder() const { return *_tasksHolder; }
    MissionDifficultySelector& difficultySelector() const { return *_difficultySelector; }
    Helpers::TitleLine& missionTitle() const { return *_missionTitle; }
    PreviewPicture& previewPicture() const { return *_previewPicture; }
    // None for a locked level.
    StartMissionButton* startButton() const { return _startButton.Get(); }
    // None for a locked level.
    SelectBoostersBlock* boostersBlock() const { return _selectBoostersBlock.Get(); }
    const std::vector<core::Ref<Nimbra::UI::Label>>& lockLabels() const { return lockLabels_; }

protected:
    void SetUp() override;

private:
    void CreateLockTexts();
    void CreateBottomBar();
    Nimbra::UI::Label& LockLabel(float sizePoints);

    Progress::JourneyLevelProgress& _progress;
    core::Ref<TasksHolder> _tasksHolder;
    core::Ref<Helpers::TitleLine> _missionTitle;
    core::Ref<PreviewPicture> _previewPicture;
    core::Ref<MissionDifficultySelector> _difficultySelector;
    core::Ref<Nimbra::UI::TexturedRect> _buttonsHolder;
    core::Ref<StartMissionButton> _startButton;
    core::Ref<SelectBoostersBlock> _selectBoostersBlock;
    std::vector<core::Ref<Nimbra::UI::Label>> lockLabels_;
};

} // namespace Tarvok::GUI::Components
