/*
 * Opens a chest and shows its rewards card by card. SetUp builds scene and chest; the end of the
 * chest animation, a tap or a missing chest then leads to CrateOpened. From there the window
 * alternates between CardOpening and CardOpened, and a tap on a card that has been seen opens the
 * next one or closes the window. The scene, the timer and taps all drive the same state, so the
 * handlers check it before acting. Finish brings up the get button at the end.
 */
#include "presentation/windows/rewards/RewardTakedWindow.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "domain/progress/economy/Chest.h"
#include "domain/progress/economy/Reward.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/common/Timer.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/scene/ScopeBackground.h"
#include "presentation/windows/rewards/RewardCard.h"
#include "presentation/windows/scopes/ChestModelDefinition.h"
#include "presentation/windows/scopes/RewardOpenScope.h"
#include "presentation/windows/scopes/ScopeTemplates.h"
#include "ui/drawables/AtlasSprite.h"
#include "ui/render/RenderModes.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {

constexpr core::Vec3 kScenePosition{0.0f, 50.0f, 0.0f};

// The icon tag marks where the label places the crate picture, so it has to stay in the text on
// each update.
std::string LeftText(int count) {
    return Nimbra::Common::Localization::GetFormatetString("window.take.reward.left", count) + "<icon>";
}

} // namespace

RewardTakedWindow::RewardTakedWindow(std::vector<core::Ref<Progress::Reward>> rewards,
                                     RewardSource rewardSource)
    : SceneOverridedWindow(true)
    , _rewards(std::move(rewards))
    , _rewardSource(std::move(rewardSource)) {}

RewardTakedWindow::~RewardTakedWindow() = default;

void RewardTakedWindow::SetUp() {
    SceneOverridedWindow::SetUp();
    ZIndex(kDepth);
    titleLabel().SetText(std::string("<* c:fff;>\u2588</> ") +
                         Nimbra::Common::Localization::GetString("window.take.reward.title"));
    // Counts cards not yet opened. With 3 rewards the label starts at 3 and drops to 2 as the
    // first card begins to open.
    _cratesLeftCount = static_cast<int>(_rewards.size());
    if (bottomLine_) bottomLine_->Hide();
    if (backButton()) backButton()->Hide();

    _getButton = UI::New<LabelButton>(ButtonStyles::GreenButton, 45.0f, "button.get", true);
    _getButton->Style("center:0;middle:1020;width:400;height:160;z-index:15;")
        .SetName("_getButton")
        .AppendTo(*this);
    _getButton->SetAction(core::Weakly(this, [](RewardTakedWindow& self) { self.Close(); }), true);
    // Stays hidden until Finish, so the button cannot close the window before the last card has
    // been seen.
    _getButton->Hide();

    // Only rewards out of a crate get a counter; the other methods therefore test the label before
    // using it.
    if (_rewardSource.crate) {
        _cratesLeftCountLabel =
            UI::New<Helpers::IconedLabel>(UIParams::mainFont(), UI::Unit(60.0f, UI::UnitType::points),
                                          UI::TextAlign::center, UI::TextVAlign::top);
        _cratesLeftCountLabel->Style("center:0;middle:-800;width:100%;")
            .SetName("_cratesLeftCount")
            .AppendTo(*this);
        // The text starts with an empty sprite just to get an icon element; its size and the
        // crate's lazily loaded picture are set on that element afterwards.
        _cratesLeftCountLabel->SetIconedText(LeftText(_cratesLeftCount), UI::AtlasSprite());
        if (UI::TexturedRect* icon = _cratesLeftCountLabel->Icon()) {
            icon->Size(170.8f, 107.8f);
            const auto& picture = _rewardSource.crate->Picture();
            Common::LazyTexture::For(picture)->SimpleBindTo(*icon, 0.7f);
        }
    }
    // The scene has to exist first, because CreateChest hangs the model on a holder that belongs
    // to it.
    CreateScene();
    CreateChest();
    OnTap(std::function<void()>(core::Weakly(this, [](RewardTakedWindow& self) { self.TapAction(); })), this);
    _currentRoutine = Routine::WaitingForStart;
    // Without a chest there is nothing to wait for.
    if (!_currentDefinition) CrateOpened();
}

void RewardTakedWindow::CreateScene() {
    _scopeGO = Scopes::InstantiateScopeAt(kScenePath, kScenePosition);
    if (!_scopeGO) return;
    _scope = _scopeGO->GetComponentInChildren<Scopes::RewardOpenScope>(true);
    Helpers::ScopeBackground::Bind(*_scopeGO, *this);
    Render_Blending(UI::RMode_Blending::none);
    SetColor(core::Vec4(1.0f));
}

// An early return, or a model without a definition, leaves _currentDefinition empty, and SetUp
// then goes straight to the cards.
void RewardTakedWindow::CreateChest() {
    Scopes::RewardOpenScope* scope = _scope.Get();
    engine::SceneObject* holder = scope ? scope->ChestHolder() : nullptr;
    if (!holder) return;
    _chestGO = Scopes::InstantiateScope(kChestFolder + _rewardSource.modelPath, holder);
    if (!_chestGO) return;
    _chestGO->SetLocalPosition(core::Vec3(0.0f));
    _chestGO->SetLocalRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    _chestGO->SetLayerRecursively(kChestLayer);
    _currentDefinition = _chestGO->GetComponentInChildren<Scopes::ChestModelDefinition>(true);
    if (Scopes::ChestModelDefinition* definition = _currentDefinition.Get()) {
        definition->OpenAnimation(core::Weakly(this, [](RewardTakedWindow& self) { self.CrateOpened(); }));
        // The scope cannot be null here, since the holder checked above came from it.
        scope->SetCameraHandler(definition->CameraHandlerTransform());
    }
}

// The animation's end, a tap and SetUp can all call this; the flag lets only the first call
// through, so the first card is not opened twice.
void RewardTakedWindow::CrateOpened() {
    if (_crateOpened || IsRemoved()) return;
    _crateOpened = true;
    if (!MoveNext()) {
        // Nothing to show: there is no card to wait for.
        Finish();
        // Together with the flag set in Finish, this lets the next tap close the window, as no
        // timer will run to mark a card as seen.
        _cardShown = true;
        _currentRoutine = Routine::CardOpened;
        return;
    }
    OpenNextCard();
}

void RewardTakedWindow::OpenNextCard() {
    _currentRoutine = Routine::CardOpening;
    _cardShown = false;
    // _position already points at this card: MoveNext returned true in CrateOpened or in the
    // CardOpened of the card before.
    const core::Ref<Progress::Reward>& reward = _rewards[static_cast<size_t>(_position)];
    CreateRewardGUI(reward);
    --_cratesLeftCount;
    ShowCounter();
    if (Scopes::RewardOpenScope* scope = _scope.Get()) {
        scope->PlayOpen(*reward, core::Weakly(this, [](RewardTakedWindow& self) { self.CardOpened(); }));
    } else {
        // No scene to turn the card over in: it counts as open at once.
        CardOpened();
    }
}

// The previous card is removed first, so two never overlap. A reward without a card leaves _infoUI
// empty, and the sequence still goes on with the scene's animation.
void RewardTakedWindow::CreateRewardGUI(const core::Ref<Progress::Reward>& reward) {
    if (_infoUI) {
        _infoUI->Remove();
        _infoUI = nullptr;
    }
    Scopes::RewardOpenScope* scope = _scope.Get();
    const int layer = _scopeGO ? _scopeGO->Layer() : 0;
    _infoUI = RewardCard::Create(reward, layer);
    if (!_infoUI) return;
    if (engine::SceneObject* root = scope ? scope->CardUIRoot() : nullptr) {
        _infoUI->AppendToRoot3d(*root);
    } else {
        _infoUI->AppendToRoot3d();
    }
}

void RewardTakedWindow::ShowCounter() {
    Helpers::IconedLabel* counter = _cratesLeftCountLabel.Get();
    if (!counter) return;
    if (_cratesLeftCount <= 0) {
        counter->Hide();
    } else {
        counter->UpdateIconedText(LeftText(_cratesLeftCount));
    }
}

void RewardTakedWindow::CardOpened() {
    // Accepts the callback only while a card is opening, so a repeated one cannot advance
    // _position a second time and skip a reward.
    if (IsRemoved() || _currentRoutine != Routine::CardOpening) return;
    // Advances while the current card is still on screen. With 2 rewards this succeeds for the
    // first card and fails for the second, which marks the end before the player taps again.
    if (!MoveNext()) {
        _allRewardsTaked = true;
        if (_cratesLeftCountLabel) _cratesLeftCountLabel->Hide();
    }
    _currentRoutine = Routine::CardOpened;
    // Taps are ignored until this timer has called CardShown, which gives the card its minimum
    // time on screen.
    Nimbra::Common::Timer::Create(kTakeAfterSeconds,
                                  core::Weakly(this, [](RewardTakedWindow& self) { self.CardShown(); }),
                                  kShownTimerName);
}

void RewardTakedWindow::CardShown() {
    if (IsRemoved() || _currentRoutine != Routine::CardOpened || _cardShown) return;
    _cardShown = true;
    // The get button appears only now, after the last card has had its time, and not as soon as it
    // is turned over.
    if (_allRewardsTaked) Finish();
}

void RewardTakedWindow::Finish() {
    if (bottomLine_) bottomLine_->Show();
    _getButton->Show();
    _getButton->Appear();
    if (_cratesLeftCountLabel) _cratesLeftCountLabel->Hide();
    // Needed when CrateOpened finds no rewards, since CardOpened, which sets this at the end
    // otherwise, never runs then.
    _allRewardsTaked = true;
}

void RewardTakedWindow::TapAction() {
    if (IsRemoved()) return;
    switch (_currentRoutine) {
    case Routine::WaitingForStart:
        CrateOpened();
        // Comes after CrateOpened, which may just have started the first card's PlayOpen; a single
        // tap thus passes the chest and asks to skip that animation too.
        if (Scopes::RewardOpenScope* scope = _scope.Get()) scope->TrySkip();
        break;
    case Routine::CardOpening:
        if (Scopes::RewardOpenScope* scope = _scope.Get()) scope->TrySkip();
        break;
    case Routine::CardOpened:
        // A card just turned over stays until it has been seen.
        if (_cardShown) CheckNextReward();
        break;
    }
}

// Reached only by a tap on a card already seen. Until the end is marked, MoveNext has found a
// further reward, so OpenNextCard has a valid position.
void RewardTakedWindow::CheckNextReward() {
    if (_allRewardsTaked) {
        Close();
        return;
    }
    OpenNextCard();
}

void RewardTakedWindow::OnRemove() {
    SceneOverridedWindow::OnRemove();
    // The chest hangs on a holder inside the scene, so it is destroyed while that scene still
    // exists.
    if (_chestGO) engine::Destroy(*_chestGO);
    if (_scopeGO) engine::Destroy(*_scopeGO);
    _chestGO = nullptr;
    _scopeGO = nullptr;
    if (_infoUI) _infoUI->Remove();
    _infoUI = nullptr;
}

} // namespace Tarvok::GUI::Components
