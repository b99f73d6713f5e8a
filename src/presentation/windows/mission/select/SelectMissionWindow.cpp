/*
 * Builds the window's parts once in SetUp and then lets the difficulty selector drive them. The
 * preview, title, selector and task list are made for each level; the level's Opened value, read
 * once at that moment, decides between lock texts and the booster block with its bottom bar. A
 * newly selected difficulty goes through ChangeDifficulty to the task list and, if there is one,
 * the start button, so that the medals shown belong to the battle that would be started. The start
 * button's end signal closes the window.
 */
#include "presentation/windows/mission/select/SelectMissionWindow.h"

#include "core/Deferred.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/windows/mission/select/SelectBoostersBlock.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Helpers::TitleLine;
using Helpers::TitleLineStyle;

namespace {
constexpr float kLockTitlePoints = 43.0f;
constexpr float kLockTextPoints = 35.0f;
} // namespace

SelectMissionWindow::SelectMissionWindow(Progress::JourneyLevelProgress& progress)
    : SceneOverridedWindow(true)
    , _progress(progress) {}

SelectMissionWindow::~SelectMissionWindow() = default;

void SelectMissionWindow::SetUp() {
    SceneOverridedWindow::SetUp();
    ZIndex(kDepth);
    SetName("SelectMissionWindow");
    // The inherited title is hidden because _missionTitle, made below, takes its place.
    titleLabel_->Hide();
    if (bottomLine_) bottomLine_->Hide();
    SetNewStyle();

    _previewPicture = UI::New<PreviewPicture>(_progress);
    _previewPicture->Style("top:229;center:0;").AppendTo(*this);
    _missionTitle = UI::New<TitleLine>(TitleLineStyle::MissionTitle,
                                       "level." + _progress.Prefab().LevelID + ".name", false);
    _missionTitle->Top(238.0f).SetName("_missionTitle").AppendTo(*this);
    _difficultySelector = UI::New<MissionDifficultySelector>(_progress, false);
    _difficultySelector->Style("top:1000;center:0;z-index:10;").AppendTo(*this);
    _tasksHolder = UI::New<TasksHolder>(UI::Atlas::Get("main"));
    _tasksHolder->Style("top:1187;").AppendTo(*this);

    // On the locked branch _startButton and _selectBoostersBlock stay null, which is why their
    // accessors return pointers.
    if (!_progress.Opened.Value()) {
        CreateLockTexts();
    } else {
        _selectBoostersBlock = UI::New<SelectBoostersBlock>();
        _selectBoostersBlock->Top(1750.0f).Center(0.0f).AppendTo(*this);
        CreateBottomBar();
    }
    // Bound last, because ChangeDifficulty uses _tasksHolder without a check and can reach the
    // start button only once it has been made.
    BindWhileAlive(*this, _difficultySelector->SelectedDifficulty(),
                   [this](Model::Difficulty difficulty) { ChangeDifficulty(difficulty); });
}

// Makes one centred, multi-line label and records it in lockLabels_. The caller sets the text and
// the height above the bottom edge.
UI::Label& SelectMissionWindow::LockLabel(float sizePoints) {
    auto label = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(sizePoints, UI::UnitType::points),
                                    UI::TextAlign::center, UI::TextVAlign::top)
                     ->Style("width:100%;center:0;z-index:5;")
                     .SetName("_targetsLabel")
                     .AppendTo(*this)
                     .Ref();
    label->SetMultyline(true);
    lockLabels_.push_back(label);
    return *label;
}

void SelectMissionWindow::CreateLockTexts() {
    LockLabel(kLockTitlePoints).SetTextByID("select.mission.locked.title").Bottom(650.0f);
    const Progress::JourneyLevelProgress* previous = _progress.Previous();
    // True while the previous level still has to be completed. A level without a previous one gets
    // no such line.
    const bool previousOpen = previous && !previous->Complited.Value();
    if (previousOpen) LockLabel(kLockTextPoints).SetTextByID("select.mission.locked.prev").Bottom(550.0f);
    // With 12 medals required and 9 earned, 3 are missing and the line names 3; at zero or below
    // the line is left out.
    const int missing = _progress.Prefab().RequiredMedals - _progress.Journey().MedalsCount().Value();
    if (missing > 0) {
        // The medals line sits below the previous-level line at 500, or moves up to 550 when that
        // line is absent, so no gap is left.
        LockLabel(kLockTextPoints)
            .SetFormatedTextByID("select.mission.locked.medals", nullptr, {missing})
            .Bottom(previousOpen ? 500.0f : 550.0f);
    }
}

void SelectMissionWindow::CreateBottomBar() {
    _buttonsHolder = UI::New<UI::TexturedRect>()
                         ->Style("width:100%;height:125;bottom:120;color:#133958;")
                         .SetName("ButtonsHolder")
                         .AppendTo(*this)
                         .Ref();
    // The inherited back button is moved into the bar rather than made anew, hence the check that
    // there is one.
    if (backButton_) {
        backButton_->Style("middle:7;").AppendTo(*_buttonsHolder);
        backButton_->SetOuter(*this);
    }
    _startButton = UI::New<StartMissionButton>(_progress);
    _startButton->Style("right:0;middle:0;").AppendTo(*_buttonsHolder);
    _startButton->SetOuter(*this);
    // The window may already be gone when a battle started from it ends.
    _startButton->OnStartedFightEnded.Connect(core::Weakly(this, [](SelectMissionWindow& self) {
        if (!self.IsRemoved()) self.Remove();
    }));
}

// Both parts must change together: the task list follows the medals of this difficulty, and the
// start button launches it.
void SelectMissionWindow::ChangeDifficulty(Model::Difficulty difficulty) {
    _tasksHolder->BindTasks(_progress.GetDifficultyProgress(difficulty));
    if (_startButton) _startButton->SetDifficulty(difficulty);
}

} // namespace Tarvok::GUI::Components
