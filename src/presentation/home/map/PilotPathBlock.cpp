/*
 * Builds the strip once in SetUp, then lets three observable bindings drive it. The medal total
 * and the current stage stay bound until removal, while the state binding belongs to one stage and
 * is replaced with it. A new stage replaces the reward, rebinds the state and rebuilds the points;
 * a new medal total rebuilds the points alone; a new state swaps the points and the take button.
 * Update keeps the reward's scaling matrix centred on it, and a tap reads the stage's state afresh
 * to choose between taking the reward and opening the window.
 */
#include "presentation/home/map/PilotPathBlock.h"

#include "core/Deferred.h"
#include "domain/progress/career/Pilot.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/tap/TapController.h"
#include "presentation/windows/career/PilotWayWindow.h"
#include "presentation/windows/career/WayPoints.h"
#include "ui/drawables/Atlas.h"

#include <algorithm>
#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;
using Progress::PilotPathStage;
using Progress::PilotStageState;

namespace {
// Serves both as the strip panel's own unit and as the unit given with its sprite, so the two stay
// equal.
constexpr float kCapPoints = 40.0f;
constexpr float kTitlePoints = 25.0f;
constexpr float kIconSize = 35.0f;
constexpr float kButtonTextPoints = 42.0f;
// Offset from the block's centre line. The strip is 690 wide on the same centre, so its half is
// 345 and the reward's centre lies 35 inside the strip's edge.
constexpr float kRewardCenter = -310.0f;
constexpr float kRewardMiddle = 44.0f;
constexpr float kRewardScale = 0.65f;
constexpr float kPointTop = 5.0f;
} // namespace

PilotPathBlock::PilotPathBlock() = default;
PilotPathBlock::~PilotPathBlock() = default;

// The order matters: BaseInit supplies the tap controller that CreateTapAdapter uses,
// CreateMainBlock the strip that CreatePoints appends to. Binding comes last because the observers
// touch the points' container, the strip and the path.
void PilotPathBlock::SetUp() {
    Chain::SetUp();
    ZIndex(400);
    BaseInit();
    CreateMainBlock();
    CreateTapAdapter();
    CreatePoints();
    BindData();
}

void PilotPathBlock::BaseInit() {
    Style("center:0;bottom:265;width:100%;height:210;color:#fff5;z-index:400;").SetName("PilotPathBlock");
    _tapController = &AddComponent<GUI::Components::TapController>();
    // The handler reaches the block through core::Weakly and not through a bare pointer, and the
    // IsRemoved test drops a tap on a block that is already removed but still referenced
    // somewhere.
    _tapController->SetAction(core::Weakly(this,
                                           [](PilotPathBlock& self) {
                                               if (!self.IsRemoved()) self.TapAction();
                                           }),
                              false);
    // Without a resource system the click sound is left unset and the rest of the block is built
    // as usual.
    if (Nimbra::Common::Utillities::HasResources())
        _tapController->SetClickSound(
            Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/button_click"));
    _pilotPath = &Progress::Game::State().Pilot().Path();
    const auto& stages = _pilotPath->Stages();
    // Takes the last stage's target, which is the path's highest only while the stages are kept in
    // rising order. An empty path gives 0.
    _maxMedalCount = stages.empty() ? 0 : stages.back()->TargetMedalsCount();
}

void PilotPathBlock::CreateMainBlock() {
    // The strip, its title and the title's icon each start at opacity 0, so they stay invisible
    // until Appear fades them in.
    _back = UI::New<UI::StretchHorizontal>(UI::Unit(kCapPoints, UI::UnitType::points));
    _back->SetSprite(UI::Atlas::Sprite("main", "season.block"), UI::Unit(kCapPoints));
    _back->Style("center:0;top:29;width:690;height:180;opacity:0;").SetName("background").AppendTo(*this);

    _titleLabel =
        UI::New<GUI::Helpers::IconedLabel>(UIParams::mainFont(), UI::Unit(kTitlePoints, UI::UnitType::points),
                                           UI::TextAlign::center, UI::TextVAlign::middle);
    _titleLabel->Style("width:540;top:38;center:12;opacity:0;").SetName("_titleLabel").AppendTo(*_back);
    _titleLabel->SetIconedTextByID(
        "pilotway.tooltip", "<icon> string", UI::Atlas::Sprite("main", "icon.target"),
        UI::Unit(0.0f, UI::UnitType::points), UI::Unit(-10.0f, UI::UnitType::points));
    // The icon is fetched after the text that brings it and may be null. It has an opacity of its
    // own, which is why Appear and Desappear treat it apart from the label.
    if (UI::TexturedRect* icon = _titleLabel->Icon()) {
        icon->SetOpacity(0.0f);
        icon->Width(kIconSize).Height(kIconSize);
    }
}

void PilotPathBlock::CreateTapAdapter() {
    // The tap area is 120% of the block's 210, so 252 high and centred, reaching 21 past the top
    // and the foot. The take button is given no action here; its taps count as taps on the bar and
    // end in TapAction.
    _tapAdapter = UI::New<UI::Rect>()
                      ->Style("width:100%;height:120%;middle:0;center:0;z-index:20;")
                      .SetName("_tapAdapter")
                      .AppendTo(*this)
                      .Ref();
    _tapAdapter->SetOuter(true, nullptr);
    _tapController->BindEventAdapter(*_tapAdapter);
}

// The points get a container of their own, so one Hide or Show covers the whole row and rebuilding
// it leaves the strip's other children alone.
void PilotPathBlock::CreatePoints() {
    _points.clear();
    _pointsBlock = UI::New<UI::Rect>()
                       ->Style("top:70;center:0;width:100%;height:100;")
                       .SetName("_pointsBlock")
                       .AppendTo(*_back)
                       .Ref();
}

// No difference is worked out: the row is rebuilt whole from the current total, and nothing
// happens while there is no stage.
void PilotPathBlock::ChangeMedalCount() { UpdateWayPoints(); }

void PilotPathBlock::BindData() {
    using MedalsChanged = Nimbra::Common::ObservableValueChanged<int>;
    using StageChanged = Nimbra::Common::ObservableValueChanged<core::Ref<PilotPathStage>>;
    Progress::Game::State().Journey().MedalsCount().BindObserver(
        {static_cast<const void*>(this), core::Weakly(this,
                                                      [](PilotPathBlock& self, MedalsChanged&) {
                                                          if (!self.IsRemoved()) self.ChangeMedalCount();
                                                      })},
        _medalsBinding);
    // The state is not bound here, since it belongs to a single stage; ChangeCurrentStage binds it
    // for each stage that arrives.
    _pilotPath->CurrentStage().BindObserver(
        {static_cast<const void*>(this), core::Weakly(this,
                                                      [](PilotPathBlock& self, StageChanged& e) {
                                                          if (!self.IsRemoved())
                                                              self.ChangeCurrentStage(e.Value());
                                                      })},
        _stageBinding);
}

void PilotPathBlock::UnbindData() {
    _medalsBinding.Release();
    _stageBinding.Release();
    _stateBinding.Release();
    _medalsBinding = {};
    _stageBinding = {};
    _stateBinding = {};
}

void PilotPathBlock::OnRemove() {
    // The bindings go before the base class takes the element down, so no progress change calls
    // into a block that is being dismantled.
    UnbindData();
    Chain::OnRemove();
}

// Lets go of the old stage's state first, so that stage can no longer switch the button or the
// points of its successor. A null stage leaves no reward and no state binding, and the block
// hides.
void PilotPathBlock::ChangeCurrentStage(const core::Ref<PilotPathStage>& stage) {
    _stateBinding.Release();
    _stateBinding = {};
    if (_actualReward) {
        _actualReward->Remove();
        _actualReward = nullptr;
    }
    // Stored before the state is bound and the points are built, because UpdateWayPoints and
    // TapAction read the stage from here.
    _stage = stage;
    if (!stage) {
        Hide();
        return;
    }
    _actualReward = UI::New<GUI::Components::WayRewardPoint>(*stage);
    // The point is a whole tree of quads; an element's own scale would shrink only its
    // root, so the tree is drawn through a scaling matrix about its centre instead,
    // which follows it wherever the page slides (see Update).
    _actualReward->Center(kRewardCenter).Middle(kRewardMiddle).AppendTo(*this);
    // Laid out at full size, its square reaches below the block's foot, whose clip would
    // then cut the foot of the smaller point drawn, and the count there; its own square
    // holds all that is drawn of it.
    _actualReward->SetOuter(true, nullptr);
    _actualReward->PrepareToPerspective();
    // Forgets the previous reward's centre. Otherwise a new point landing on exactly the same spot
    // would look unmoved to Update and would be left without its matrix.
    _rewardPivot.reset();
    using StateChanged = Nimbra::Common::ObservableValueChanged<PilotStageState>;
    stage->State().BindObserver(
        {static_cast<const void*>(this), core::Weakly(this,
                                                      [](PilotPathBlock& self, StateChanged& e) {
                                                          if (!self.IsRemoved())
                                                              self.ChangeCurrentStageState(e.Value());
                                                      })},
        _stateBinding);
    // The points are built whatever the stage's state; the state handler only shows or hides their
    // container.
    UpdateWayPoints();
}

void PilotPathBlock::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    if (!_actualReward || IsRemoved()) return;
    // The centre is the position plus half the size: a point at (100, 50) sized 200 by 200 has its
    // centre at (200, 150). The matrix is set again only when this value changes, so a resting
    // page costs one comparison a frame.
    const core::Vec2 centre = _actualReward->v2Position() + _actualReward->v2Size() * 0.5f;
    if (_rewardPivot && *_rewardPivot == centre) return;
    _rewardPivot = centre;
    _actualReward->SetPerspectiveMatrix(centre, core::Vec4(kRewardScale, kRewardScale, 0.0f, 0.0f));
}

// Ready creates the button once, and a repeated Ready keeps the one there is. Any other state
// removes it and brings the points back.
void PilotPathBlock::ChangeCurrentStageState(PilotStageState state) {
    if (state == PilotStageState::Ready) {
        if (!_getButton) {
            _getButton = UI::New<GUI::Components::LabelButton>(GUI::Components::ButtonStyles::GreenButton,
                                                               kButtonTextPoints, "button.get", true);
            // It stands where the points stood, under the strip's line, which stays readable.
            _getButton->Style("center:0;top:68;width:350;height:104;z-index:10;")
                .SetName("_getButton")
                .AppendTo(*_back);
            _getButton->Appear();
        }
        _pointsBlock->Hide();
        return;
    }
    if (_getButton) {
        _getButton->Remove();
        _getButton = nullptr;
    }
    _pointsBlock->Show();
}

void PilotPathBlock::UpdateWayPoints() {
    if (!_stage) return;
    const int medals = Progress::Game::State().Journey().MedalsCount().Value();
    // The points are the pilot path window's own for this stage: one for each medal total
    // from the stage's start (no point for none) up to the one before its reward, lit once
    // the journey holds that many. A stage not yet reached shows its points unlit.
    const int first = std::max(_stage->StartMedalsCount(), 1);
    // A stage from 0 to 4 medals gives first 1 and count 3, so points for 1, 2 and 3, two of them
    // lit at a total of 2. A stage from 10 to 15 gives five points, for 10 to 14.
    const int count = _stage->TargetMedalsCount() - first;
    // Each point has to leave the element tree by Remove; clearing the vector alone only drops the
    // references held here.
    for (const core::Ref<UI::TexturedRect>& point : _points)
        point->Remove();
    _points.clear();
    // Tested after the old row is gone, so a stage with nothing between its start and its reward,
    // such as 0 to 1, shows an empty row and not the previous stage's points.
    if (count < 1) return;
    const UI::Atlas& home = UI::Atlas::Get("home");
    for (int i = 0; i < count; ++i) {
        const bool lit = medals >= first + i;
        auto point = UI::New<UI::TexturedRect>();
        // Offsets run evenly about the centre: three points stand at -60, 0 and 60, four at -90,
        // -30, 30 and 90. The half is taken in floats, since integer division would push an even
        // row half a step aside.
        point->SetSprite(home[lit ? "pilotway.point.1" : "pilotway.point.0"] * kPointScale)
            .Top(kPointTop)
            .Center((static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * kPointStep)
            .SetName("point_" + std::to_string(i + 1))
            .AppendTo(*_pointsBlock);
        _points.push_back(point);
    }
}

// The state is read at the moment of the tap. Nothing is redrawn after a take; the bar follows
// through its bindings. Without a stage the tap opens the window.
void PilotPathBlock::TapAction() {
    if (_stage && _stage->State().Value() == PilotStageState::Ready) {
        _pilotPath->TryTakeCurrentData();
        return;
    }
    UI::New<GUI::Components::PilotWayWindow>();
}

// The reward hangs on the block itself and not on the strip, so none of these fades is applied to
// it.
void PilotPathBlock::Appear() {
    GUI::FadeTo(*_back, 1.0f, kFadeSeconds, &UIParams::smoothStop());
    GUI::FadeTo(*_titleLabel, 1.0f, kFadeSeconds, &UIParams::smoothStop());
    if (UI::TexturedRect* icon = _titleLabel->Icon())
        GUI::FadeTo(*icon, 1.0f, kFadeSeconds, &UIParams::smoothStop());
}

// Changes opacity only. The bindings stay in place and the strip keeps following the progress
// while faded out, so Appear has nothing to refresh.
void PilotPathBlock::Desappear() {
    GUI::FadeTo(*_back, 0.0f, kFadeSeconds, &UIParams::smoothStart());
    GUI::FadeTo(*_titleLabel, 0.0f, kFadeSeconds, &UIParams::smoothStart());
    if (UI::TexturedRect* icon = _titleLabel->Icon())
        GUI::FadeTo(*icon, 0.0f, kFadeSeconds, &UIParams::smoothStart());
}

} // namespace Tarvok::Emvironments::Base
