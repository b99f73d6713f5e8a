#pragma once
// The pilot path's bar near the bottom of the map: the medals earned within the
// current stage as a centred row of points, lit up to the medal total, beside the
// stage's reward. A Ready stage shows a take button in place of the points; a tap
// anywhere on the bar takes a ready reward, or else opens the pilot path window.
// Once the path is finished the bar hides.
#include "framework/observables/IObservableValueProvider.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/windows/career/WayPoints.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

#include <optional>
#include <vector>

namespace Tarvok::Progress {
class PilotPath;
class PilotPathStage;
enum class PilotStageState : int32_t;
} // namespace Tarvok::Progress
namespace Tarvok::GUI::Components {
class TapController;
}

namespace Tarvok::Emvironments::Base {

class PilotPathBlock : public Nimbra::UI::Chain<PilotPathBlock, Nimbra::UI::Rect>,
                       public GUI::Components::IInteractable {
public:
    static constexpr float kPointStep = 60.0f;
    static constexpr float kPointScale = 0.6f;
    static constexpr float kFadeSeconds = 0.15f;
    // How far above the screen's foot the strip's top edge lies (the bar stands 265 up,
    // 210 high, its strip 29 below its top); the map keeps its icons above it.
    static constexpr float kStripTopFromFoot = 265.0f + 210.0f - 29.0f;

    PilotPathBlock();
    ~PilotPathBlock() override;

    // Fades the strip and its title in or out; removal lets go of the progress.
    void Appear();
    void Desappear();

    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }

    const std::vector<core::Ref<Nimbra::UI::TexturedRect>>& points() const { return _points; }
    Nimbra::UI::Rect& pointsBlock() const { return *_pointsBlock; }
    GUI::Components::LabelButton* getButton() const { return _getButton.Get(); }
    GUI::Helpers::IconedLabel& titleLabel() const { return *_titleLabel; }
    GUI::Components::WayRewardPoint* actualReward() const { return _actualReward.Get(); }
    int maxMedalCount() const { return _maxMedalCount; }

    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void BaseInit();
    void CreateMainBlock();
    void CreateTapAdapter();
    void CreatePoints();
    void BindData();
    void UnbindData();

    void TapAction();
    void ChangeCurrentStage(const core::Ref<Progress::PilotPathStage>& stage);
    void ChangeCurrentStageState(Progress::PilotStageState state);
    void ChangeMedalCount();
    void UpdateWayPoints();

    int _maxMedalCount = 0;
    Progress::PilotPath* _pilotPath = nullptr;
    GUI::Components::TapController* _tapController = nullptr;
    core::Ref<Nimbra::UI::Rect> _tapAdapter;
    core::Ref<GUI::Helpers::IconedLabel> _titleLabel;
    core::Ref<Nimbra::UI::StretchHorizontal> _back;
    core::Ref<GUI::Components::LabelButton> _getButton;
    core::Ref<GUI::Components::WayRewardPoint> _actualReward;
    std::vector<core::Ref<Nimbra::UI::TexturedRect>> _points;
    core::Ref<Nimbra::UI::Rect> _pointsBlock;
    core::Ref<Progress::PilotPathStage> _stage;
    // Where the reward point's scaling matrix is centred, once it has been laid out.
    std::optional<core::Vec2> _rewardPivot;
    Nimbra::Common::ObservableBinding<int> _medalsBinding;
    Nimbra::Common::ObservableBinding<core::Ref<Progress::PilotPathStage>> _stageBinding;
    Nimbra::Common::ObservableBinding<Progress::PilotStageState> _stateBinding;
};

} // namespace Tarvok::Emvironments::Base
