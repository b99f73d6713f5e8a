/*
 * Three nested elements present an achievement, each driven by an observable: the plate follows
 * the active stage, the stage block follows that stage's state, and the progress part follows its
 * count. SetUp builds the parts and Appear fades them in, the plate passing the call down, so
 * SetUp has to run first. A take applies the reward, opens a window for it and then calls
 * TakeActiveStage. The resulting changes come back through the bindings, which redraw the stage
 * block or replace it.
 */
#include "presentation/windows/career/AchivementBlocks.h"

#include "core/Deferred.h"
#include "domain/progress/career/AchievementConfig.h"
#include "domain/progress/career/AchivementData.h"
#include "domain/progress/career/AchivementStage.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/widgets/indicators/TireStars.h"
#include "presentation/windows/career/AchivementProgressBar.h"
#include "presentation/windows/navigation/HomeNavigation.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Progress::StageState;

namespace {

UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }

} // namespace

AchivementStageProgress::AchivementStageProgress(Progress::IAchivementStageReadonly& stage)
    : _stage(&stage) {}

AchivementStageProgress::~AchivementStageProgress() = default;

void AchivementStageProgress::SetUp() {
    Chain::SetUp();
    Style("width:600;height:171;").SetName("AchivementProgressBlock");
    _achivementDescLabel =
        UI::New<UI::Label>(UIParams::titleFont(), Pt(24.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:17;center:0;width:550;height:100;opacity:0;")
            .SetName("_achivementDescLabel")
            .AppendTo(*this)
            .Ref();
    // The description receives the stage's parameters in the order Params lists them.
    std::vector<UI::LabelArg> params;
    for (const std::string& p : _stage->Params())
        params.emplace_back(p);
    _achivementDescLabel->SetFormatedTextByID(_stage->DescriptionLocalString(), nullptr, params);
    // The range 0 to 10 only serves until the binding below passes the stage's own limits. The bar
    // has to exist before that binding, whose callback uses it.
    _progressBar = UI::New<AchivementProgressBar>(0, 0, 10);
    _progressBar->Style("bottom:53;center:0;z-index:5;").SetName("_progressBar").AppendTo(*this);
    BindWhileAlive(*this, _stage->CurrentProgress(), [this](int progress) {
        // With animation on, the fill slides to its new width while the count text changes at
        // once.
        _progressBar->SetProgress(progress, _stage->MinValue(), _stage->MaxValue(), true);
    });
}

void AchivementStageProgress::Appear() {
    FadeTo(*_achivementDescLabel, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    _progressBar->Appear();
}

// The stage is picked once, here. When the achievement moves on, AchivementBlock builds a new
// StageBlock instead of pointing this one at another stage.
StageBlock::StageBlock(Progress::AchivementData& achievementData)
    : _achievementData(&achievementData)
    , _stage(achievementData.ActiveStage().Value()) {}

StageBlock::~StageBlock() = default;

// The member still holds a button that was removed from the tree, so null here means either never
// made or already removed. rewardLabel() follows the same rule.
LabelButton* StageBlock::takeRewardButton() const {
    return _takeRewardButton && !_takeRewardButton->IsRemoved() ? _takeRewardButton.Get() : nullptr;
}

Helpers::IconedLabel* StageBlock::rewardLabel() const {
    return _rewardLabel && !_rewardLabel->IsRemoved() ? _rewardLabel.Get() : nullptr;
}

void StageBlock::SetUp() {
    Chain::SetUp();
    // Settled once: the label shows what the take grants.
    _stageReward = Progress::Settled(_stage->GetReward());
    Style("size:100%;").SetName("StageBlock");
    _starsBlock = UI::New<Helpers::AchivementStars>(_achievementData->ActiveStageIndex(),
                                                    _achievementData->StagesCount());
    _starsBlock->Top(100.0f).Center(-280.0f).AppendTo(*this);
    _progressBlock = UI::New<AchivementStageProgress>(*_stage);
    // Stars and progress share a column centred 280 left of the middle. On the 1144-wide plate the
    // 600-wide progress block spans about -8 to 592 and the reward canvas 669 to 1078, so the
    // columns do not overlap.
    _progressBlock->Bottom(0.0f).Center(-280.0f).AppendTo(*this);
    _rewardCanvas = UI::New<UI::Panel>(Pt(12.0f))
                        ->SetSprite(UI::Atlas::Sprite("main", "achivement.canvas"), UI::Unit(12.0f))
                        .Style("top:113;right:66;width:409;height:173;opacity:0;")
                        .SetName("_rewardCanvas")
                        .AppendTo(*this)
                        .Ref();
    // Bound last, because OnState appends to _rewardCanvas and reads _stageReward and _starsBlock.
    BindWhileAlive(*this, _stage->CurrentState(), [this](StageState state) { OnState(state); });
}

// Builds a new label from the settled reward. The concrete reward type, found by dynamic_cast,
// decides the amount, the icon and its offsets; the label stays transparent until its Appear is
// called.
void StageBlock::CreateRewardLabel(float top) {
    // A stage completed while shown replaces the label it had.
    if (_rewardLabel && !_rewardLabel->IsRemoved()) _rewardLabel->Remove();
    _rewardLabel = UI::New<Helpers::IconedLabel>(UIParams::titleFont(), Pt(32.0f), UI::TextAlign::center,
                                                 UI::TextVAlign::top);
    _rewardLabel->Style("top:70;center:0;width:100%;height:100;z-index:5;opacity:0;")
        .SetName("_rewardLabel")
        .AppendTo(*_rewardCanvas);
    // Replaces the 70 from the style. OnState passes 70 for a label on its own and 20 when the
    // take button, placed at 65, needs the room below.
    _rewardLabel->Top(top);
    const Progress::Reward* reward = _stageReward.Get();
    std::string count;
    UI::AtlasSprite sprite;
    // A textureScale of zero means no texture is bound. Gold keeps it at zero and uses an atlas
    // sprite; the other kinds leave the sprite empty and bind the reward's own texture further
    // down.
    float vertical = 0.0f, horizontal = 0.0f, textureScale = 0.0f;
    if (auto* gold = dynamic_cast<const Progress::Reward_Gold*>(reward)) {
        count = std::to_string(gold->Amount());
        sprite = UI::Atlas::Sprite("main", "icon.coin") * 0.65f;
        vertical = 5.0f;
        horizontal = 6.0f;
    } else if (auto* resources = dynamic_cast<const Progress::Reward_Resources*>(reward)) {
        count = std::to_string(resources->Amount());
        textureScale = 0.4f;
        vertical = 3.0f;
    } else if (auto* stars = dynamic_cast<const Progress::Reward_Stars*>(reward)) {
        count = std::to_string(stars->Amount());
        textureScale = 0.35f;
        vertical = 8.0f;
        horizontal = 6.0f;
    } else if (auto* crate = dynamic_cast<const Progress::Reward_Crate*>(reward)) {
        count = std::to_string(crate->Count());
        textureScale = 0.45f;
        vertical = 5.0f;
    } else {
        return; // a kind without a label form shows no text, but can be taken
    }
    // For 150 gold the argument passed is "string<icon>150".
    _rewardLabel->SetIconedTextByID("achivement.reward", "string<icon>" + count, sprite, Pt(vertical),
                                    Pt(horizontal));
    UI::TexturedRect* icon = _rewardLabel->Icon();
    if (!icon) return;
    // Starts transparent like its label, so that it does not show ahead of it.
    icon->SetOpacity(0.0f);
    if (textureScale > 0.0f) {
        if (auto ref = reward->IconTexture())
            Common::LazyTexture::For(*ref)->SimpleBindTo(*icon, textureScale);
    }
}

// Adapts the reward canvas to the state: the label alone while the stage is unfinished, label and
// button once it is completed, and the completed text in place of both after the take.
void StageBlock::OnState(StageState state) {
    switch (state) {
    case StageState::NotComplited:
        CreateRewardLabel(70.0f);
        break;
    case StageState::Complited: {
        CreateRewardLabel(20.0f);
        // A repeated completed state renews the label but keeps the button already on the canvas,
        // so there is never a second one.
        if (_takeRewardButton && !_takeRewardButton->IsRemoved()) break;
        _takeRewardButton =
            UI::New<LabelButton>(ButtonStyles::GreenButton, 28.0f, "achivement.button.take.reward", true);
        _takeRewardButton->Style("width:360;height:105;top:65;center:0;z-index:5;")
            .SetName("_takeRewardButton")
            .AppendTo(*_rewardCanvas);
        _takeRewardButton->SetAction(core::Keep(this, [](StageBlock& self) { self.TakeReward(); }), true);
        // Completed while shown: the button appears with the new label.
        if (_rewardCanvas->color().w > 0.0f) {
            // The canvas alpha leaves zero only when Appear has begun its fade. Before that
            // nothing is done here, since Appear will reveal label and button itself.
            _takeRewardButton->Appear();
            _rewardLabel->Appear();
        }
        break;
    }
    case StageState::Taked:
        _starsBlock->SetStar(_achievementData->ActiveStageIndex());
        if (_takeRewardButton && !_takeRewardButton->IsRemoved()) _takeRewardButton->Remove();
        if (_rewardLabel && !_rewardLabel->IsRemoved()) _rewardLabel->Remove();
        // One completed text is enough if the taken state is reported again.
        if (_complitedLabel) break;
        // Made at full opacity because Appear does not fade this label in.
        _complitedLabel =
            UI::New<UI::Label>(UIParams::titleFont(), Pt(45.0f), UI::TextAlign::center, UI::TextVAlign::top)
                ->Style("middle:0;center:0;width:100%;height:50;opacity:1;")
                .SetName("_achivementNameLabel")
                .AppendTo(*_rewardCanvas)
                .Ref();
        _complitedLabel->SetTextByID("achievement.complited");
        break;
    }
}

// Grants the reward at most once per block: _taking is set before anything is applied and is not
// cleared, so a second press, or a call made during the take, returns at once.
void StageBlock::TakeReward() {
    if (_taking || !Progress::Game::HasState()) return;
    // Checked before _taking is set, so a call that comes too early does not block the real take
    // later.
    if (_stage->CurrentState().Value() != StageState::Complited) return;
    _taking = true;
    Progress::GameProgress& progress = Progress::Game::State();
    _stageReward->Apply(progress, "achievement." + _achievementData->ID() + ".reward");
    auto* crate = dynamic_cast<Progress::Reward_Crate*>(_stageReward.Get());
    // A reward that is not a crate, or a crate with no matching BuyableSlot, leaves this null and
    // gets the plain reward window instead.
    auto* slot =
        crate ? dynamic_cast<Progress::BuyableSlot*>(progress.Crates().GetSlotByCrateUid(crate->CrateUid()))
              : nullptr;
    if (slot) {
        // The go-to closes this pop-up and the window it was taken in, when they are
        // still open: the back key may have closed either meanwhile.
        auto popUp = std::make_shared<core::Weak<CrateTakedWindow>>();
        // Read before the new window is made, so that it names the window the take happened in and
        // not the pop-up.
        core::Weak<FullScreenWindow> owner(SceneOverridedWindow::ActiveWindow());
        // The callback needs the pop-up, which does not exist until New returns. It therefore
        // captures the shared popUp cell, filled right afterwards. Its references to the windows
        // and the slot are weak, so it keeps none of them alive.
        auto window =
            UI::New<CrateTakedWindow>(*slot, [popUp, owner, won = core::Weak<Progress::ChestSlot>(slot)] {
                if (CrateTakedWindow* w = popUp->Get(); w && !w->IsRemoved()) w->Close();
                if (FullScreenWindow* o = owner.Get(); o && !o->IsRemoved()) o->Close();
                HomeNavigation::GoToCrates(won.Get());
            });
        *popUp = window.Get();
    } else {
        UI::New<RewardTakedWindow>(std::vector<core::Ref<Progress::Reward>>{_stageReward},
                                   RewardSource::Hidden())
            ->AppendToRoot();
    }
    // The stage's change replaces this block; keep it alive through its own call.
    core::Ref<StageBlock> keep(this);
    // Comes last: the reward has been applied and its window made before the stage changes and
    // this block may be taken off the plate.
    _achievementData->TakeActiveStage();
}

void StageBlock::Appear() {
    _starsBlock->Appear();
    _progressBlock->Appear();
    FadeTo(*_rewardCanvas, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    // Which of these exist depends on the state: just the label before completion, both once
    // completed, neither after the take. The accessors return null for the missing ones.
    if (Helpers::IconedLabel* label = rewardLabel()) label->Appear();
    if (LabelButton* button = takeRewardButton()) button->Appear();
}

AchivementBlock::AchivementBlock(Progress::AchivementData& achivementData)
    : Chain(UI::Unit(54.0f, UI::UnitType::points))
    , _achivementData(&achivementData) {}

AchivementBlock::~AchivementBlock() = default;

void AchivementBlock::SetUp() {
    Chain::SetUp();
    SetSprite(UI::Atlas::Sprite("main", "achivement.back"), UI::Unit(54.0f));
    Style("width:1144;height:341;opacity:0;").SetName("TaskBlock");
    _achivementNameCanvas = UI::New<UI::TexturedRect>()
                                ->SetColor(core::Vec4(0.0f, 0.451f, 0.6157f, 0.0f))
                                .Style("top:33;left:14;height:53;width:1094")
                                .SetName("_achivementNameCanvas")
                                .AppendTo(*this)
                                .Ref();
    _achivementNameLabel =
        UI::New<UI::Label>(UIParams::titleFont(), Pt(30.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:8;center:0;width:100%;height:40;opacity:0;")
            .SetName("_achivementNameLabel")
            .AppendTo(*_achivementNameCanvas)
            .Ref();
    _achivementNameLabel->SetTextByID(_achivementData->Config().LocalNameStringID());
    // This callback is the one place where stage blocks are made, for the first stage as well as
    // for later ones.
    BindWhileAlive(*this, _achivementData->ActiveStage(),
                   [this](const core::Ref<Progress::IAchivementStageReadonly>&) {
                       // The old block leaves the plate before the new one is appended, so two
                       // stages never overlap.
                       if (_currentStage && !_currentStage->IsRemoved()) _currentStage->Remove();
                       _currentStage = UI::New<StageBlock>(*_achivementData);
                       _currentStage->Style("center:0;middle:0;").AppendTo(*this);
                       // While _showed is false a new block stays transparent and waits for the
                       // plate's Appear. After that, nobody else would reveal a swapped-in block,
                       // so it is done here.
                       if (_showed) _currentStage->Appear();
                   });
}

void AchivementBlock::Appear() {
    // One animation for the slide and the fade of the block itself: a fade started on its
    // own would stop the slide and leave the block 70 points to the left.
    Center(-70.0f);
    Animate(0.2f, {core::Make<UI::Animations::Center>(0.0f), core::Make<UI::Animations::Opacity>(1.0f)});
    // The name canvas and label are separate elements, so their fades do not disturb the slide of
    // the block.
    FadeTo(*_achivementNameCanvas, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    FadeTo(*_achivementNameLabel, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    if (_currentStage) _currentStage->Appear();
    _showed = true;
}

} // namespace Tarvok::GUI::Components
