#pragma once
// One achievement of the window: a plate with its name and the block of its active
// stage, which shows the stage's stars, description and progress and its reward, with
// a take button once the stage is completed. Taking grants the reward, presents it and
// marks the stage taken; the achievement then moves on and the plate swaps in the block
// of the next stage.
#include "domain/progress/career/AchivementData.h"
#include "domain/progress/career/AchivementStage.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/widgets/indicators/TireStars.h"
#include "presentation/windows/career/AchivementProgressBar.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

namespace Nimbra::UI {
class Label;
}
namespace Tarvok::Progress {
class AchivementData;
class IAchivementStageReadonly;
class Reward;
enum class StageState : int32_t;
} // namespace Tarvok::Progress

namespace Tarvok::GUI::Components {

class AchivementStageProgress : public Nimbra::UI::Chain<AchivementStageProgress, Nimbra::UI::Rect> {
public:
    explicit AchivementStageProgress(Progress::IAchivementStageReadonly& stage);
    ~AchivementStageProgress() override;
    void Appear();
    AchivementProgressBar& progressBar() const { return *_progressBar; }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::IAchivementStageReadonly> _stage;
    core::Ref<Nimbra::UI::Label> _achivementDescLabel;
    core::Ref<AchivementProgressBar> _progressBar;
};

class StageBlock : public Nimbra::UI::Chain<StageBlock, Nimbra::UI::Rect> {
public:
    explicit StageBlock(Progress::AchivementData& achievementData);
    ~StageBlock() override;

    void Appear();
    void TakeReward();

    Progress::IAchivementStageReadonly& stage() const { return *_stage; }
    LabelButton* takeRewardButton() const;
    Helpers::IconedLabel* rewardLabel() const;
    Nimbra::UI::Label* complitedLabel() const { return _complitedLabel.Get(); }
    Helpers::AchivementStars& starsBlock() const { return *_starsBlock; }

protected:
    void SetUp() override;

private:
    void OnState(Progress::StageState state);
    void CreateRewardLabel(float top);

    core::Ref<Progress::AchivementData> _achievementData;
    core::Ref<Progress::IAchivementStageReadonly> _stage;
    core::Ref<Progress::Reward> _stageReward;
    core::Ref<Nimbra::UI::Panel> _rewardCanvas;
    core::Ref<Helpers::AchivementStars> _starsBlock;
    core::Ref<AchivementStageProgress> _progressBlock;
    core::Ref<Nimbra::UI::Label> _complitedLabel;
    core::Ref<Helpers::IconedLabel> _rewardLabel;
    core::Ref<LabelButton> _takeRewardButton;
    bool _taking = false;
};

class AchivementBlock : public Nimbra::UI::Chain<AchivementBlock, Nimbra::UI::StretchHorizontal> {
public:
    explicit AchivementBlock(Progress::AchivementData& achivementData);
    ~AchivementBlock() override;

    void Appear();
    StageBlock* currentStage() const { return _currentStage.Get(); }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::AchivementData> _achivementData;
    core::Ref<Nimbra::UI::TexturedRect> _achivementNameCanvas;
    core::Ref<Nimbra::UI::Label> _achivementNameLabel;
    core::Ref<StageBlock> _currentStage;
    bool _showed = false;
};

} // namespace Tarvok::GUI::Components
