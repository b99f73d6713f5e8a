/*
 * Shows a lost battle as a timed sequence: title, stars with their booster steps, locked rewards
 * with an advert button, then the close button. Setup copies the rewards, builds the widgets
 * mostly hidden or transparent, and starts timers that reveal them. A completed advert sets the
 * unlocked flag, which the exit path reads to decide whether the rewards are granted along with
 * the stars. The level is held weakly and looked up again at each use, while the sample mode is
 * fixed at construction.
 */
#include "presentation/battlescreens/results/BattleFailed.h"

#include "core/Deferred.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/Statistic.h"
#include "engine/render/Texture.h"
#include "framework/common/Timer.h"
#include "presentation/battlescreens/results/ResultBlocks.h"
#include "presentation/battlescreens/results/StarsBlock.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/level/PlayerProgresView.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/ScreenSized.h"
#include "ui/gui/GUI.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Nimbra::Advertisement::AdsProvider;
using Nimbra::Advertisement::VideoViewResult;
using Nimbra::Common::Timer;
using Tarvok::GUI::UIParams;
using Tarvok::GUI::Components::ButtonStyles;
using Tarvok::GUI::Components::LabelButton;
using Tarvok::GUI::Helpers::TitleLine;
using Tarvok::GUI::Helpers::TitleLineStyle;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
constexpr float kRewardStep = 286.0f;
} // namespace

// The sample flag comes from the pointer given here and not from the weak handle later. A real
// battle whose level dies before closing therefore does not turn into the preview and reopen
// itself.
BattleFailed::BattleFailed(Tarvok::Battle::FrontEnd::LevelFrontEnd* level, const ResultCallbacks& callbacks)
    : _level(level)
    , _sample(level == nullptr)
    , onFailed(callbacks) {}

BattleFailed::~BattleFailed() = default;

void BattleFailed::SetUp() {
    QuadApi::SetUp();
    if (auto texture = Nimbra::UI::LoadScreenPicture("ui/menu.back")) SetTexture(texture);
    Style("width:100%;height:100%;z-index:100;").SetName("BattleFailed").SetOpacity(0.0f).AppendToRoot();
    // The rewards must be filled in before the widgets are built: CreateRewards runs only for a
    // non-empty list, and ShowAnimation uses the same test before it touches the reward widgets.
    if (_level.Get())
        InitParams();
    else
        InitTestParams();
    CreateTitle();
    CreateStars();
    if (!_rewards.empty()) CreateRewards();
    CreateCloseButton();
    ShowAnimation();
}

// SetUp calls this only after finding the level alive, which the unchecked dereference relies on.
void BattleFailed::InitParams() { _rewards = _level.Lock()->PlayerProgress().Rewards(); }

void BattleFailed::InitTestParams() {
    _rewards =
        TestRewards({"rwd_res_chip", "rwd_res_electronics", "rwd_res_fiber", "rwd_res_iron",
                     "rwd_res_magnetit", "rwd_res_plumbum", "rwd_res_ruby", "rwd_res_engineeric_crate"});
}

// The glow and both labels start with zero alpha, so nothing of the title shows until
// ShowAnimation fades them in. The main title also starts at top 0 and slides down to 120.
void BattleFailed::CreateTitle() {
    _titleBackGlow =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Get("main")["slot.back.glow"], UI::SpriteSetMode::textureAndSize)
            .Style("width:1200;height:450;center:0;middle:-1075;")
            .SetColor(core::Vec4(1.0f, 0.1f, 0.1f, 0.0f))
            .SetName("_titleBackGlow")
            .AppendTo(*this)
            .Ref();
    _mainResultTitle =
        UI::New<UI::Label>(UIParams::titleFont(), Points(62.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;height:80;center:0;top:0;z-index:5;")
            .SetColor(core::Vec4(0.949f, 0.4824f, 0.3569f, 0.0f))
            .SetName("_mainResultTitle")
            .AppendTo(*this)
            .Ref();
    // The transform puts a solid block character in front of the localized text, so the
    // translations need not contain it.
    _mainResultTitle->SetTextByID("game.result.title.failed",
                                  [](const std::string& s) { return "\u2588 " + s; });
    _levelNameLabel =
        UI::New<UI::Label>(UIParams::titleFont(), Points(47.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;height:80;center:0;top:213;z-index:5;")
            .SetColor(core::Vec4(0.7725f, 0.8745f, 1.0f, 0.0f))
            .SetName("_levelNameLabel")
            .AppendTo(*this)
            .Ref();
    if (auto* level = _level.Get())
        _levelNameLabel->SetTextByID("level." + level->LevelID() + ".name");
    else
        _levelNameLabel->SetText("LEVEL NAME");
}

void BattleFailed::CreateStars() {
    _starsTitle = UI::New<TitleLine>(TitleLineStyle::MediumGradient, "game.result.stars", true);
    _starsTitle->Top(335.0f).AppendTo(*this);
    if (auto* level = _level.Get())
        _starsItem = UI::New<StarsItem>(level->PlayerProgress().StarsCollected(), 1.0f);
    else
        _starsItem = UI::New<StarsItem>(0, 1.0f);
    _starsItem->Top(485.0f).Center(0.0f).AppendTo(*this);
}

// Runs only with at least one reward. Without any, the title, gradient, texts and advert button
// stay null, so code that may run in both cases has to test them first.
void BattleFailed::CreateRewards() {
    _rewardsTitle = UI::New<TitleLine>("game.result.rewards", true);
    _rewardsTitle->Top(820.0f).AppendTo(*this);
    _rewardsTitle->SetBackColor(core::Vec4(1.0f, 0.0f, 0.0f, 1.0f));
    _rewardTitleRedGradient =
        UI::New<UI::TexturedRect>()
            ->Style("top:895;center:0;width:100%;height:170;opacity:0;")
            .VertexPaint({core::Vec4(1.0f, 0.0f, 0.0f, 0.6f), core::Vec4(1.0f, 0.0f, 0.0f, 0.6f),
                          core::Vec4(1.0f, 0.0f, 0.0f, 0.0f), core::Vec4(1.0f, 0.0f, 0.0f, 0.0f)})
            .SetName("_rewardTitleRedGradient")
            .AppendTo(*this)
            .Ref();
    // Both texts are children of the gradient, so their tops of 23 and 65 count from it and not
    // from the screen. They have their own zero opacity and need their own fades.
    _rewardText1 =
        UI::New<UI::Label>(UIParams::mainFont(), Points(33.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:23;center:0;width:100%;opacity:0;")
            .SetName("_rewardText1")
            .AppendTo(*_rewardTitleRedGradient)
            .Ref();
    _rewardText1->SetTextByID("game.result.failed.reward.text.1");
    _rewardText2 =
        UI::New<UI::Label>(UIParams::mainFont(), Points(43.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:65;center:0;width:100%;opacity:0;")
            .SetColor(core::Vec4(1.0f, 0.9686f, 0.5804f, 0.0f))
            .SetName("_rewardText2")
            .AppendTo(*_rewardTitleRedGradient)
            .Ref();
    _rewardText2->SetTextByID("game.result.failed.reward.text.2");
    _icons = AddRewardIcons(*this, _rewards, 1035.0f);
    // The index of the last reward gives its row, which places the button below the icon grid.
    // Four rewards give 3 / 4 = 0 and top 1335; eight give 7 / 4 = 1 and top 1621. Dividing the
    // count itself would push the button a row too low whenever the last row is full.
    const int last = static_cast<int>(_rewards.size()) - 1;
    _buttonAdvGetRewards = UI::New<AdvRewardButton>();
    _buttonAdvGetRewards->Style("center:0;")
        .Top(1335.0f + kRewardStep * static_cast<float>(last / 4))
        .AppendTo(*this);
    _buttonAdvGetRewards->Hide();
    _buttonAdvGetRewards->SetAction(core::Keep(this, [](BattleFailed& self) { self.AdvGetRewards(); }), true);
    // The advert spot is logged when the button is built, whether or not the player ever taps it.
    if (Progress::Game::HasState()) Progress::Game::State().Stat().LogRewardSpot(PLACING_NAME);
}

void BattleFailed::CreateCloseButton() {
    _buttonClose = UI::New<LabelButton>(ButtonStyles::LightBlueButton, 45.0f, "button.close", true);
    _buttonClose->Style("center:0;middle:1000;width:390;height:155;z-index:50;")
        .SetName("_buttonClose")
        .AppendTo(*this);
    _buttonClose->Hide();
    _buttonClose->SetAction(core::Keep(this, [](BattleFailed& self) { self.Exit(); }), true);
}

// Delays count from this call, not from one another. The handlers go through Weakly, so a timer
// that outlives the screen does not touch its widgets.
void BattleFailed::ShowAnimation() {
    Animate(0.4f, {core::Make<UI::Animations::Opacity>(1.0f)});
    _mainResultTitle->Animate(
        0.3f, {core::Make<UI::Animations::Top>(120.0f), core::Make<UI::Animations::Opacity>(1.0f)});
    Timer::Create(0.25f,
                  core::Weakly(this,
                               [](BattleFailed& self) {
                                   Tarvok::GUI::FadeTo(*self._titleBackGlow, 0.5f, 0.5f);
                                   Tarvok::GUI::FadeTo(*self._levelNameLabel, 1.0f, 0.4f);
                               }),
                  "show _levelName");
    Timer::Create(0.4f, core::Weakly(this, [](BattleFailed& self) { self._starsTitle->ShowAnimation(); }),
                  "show stars");
    float boosterTime = 0.55f;
    Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _level.Get();
    if (Tarvok::Battle::Core::LevelProgress* progress = level ? level->LevelProgress() : nullptr) {
        int running = progress->StarsCollected;
        // Booster factors add up instead of multiplying, and each target is worked out from the
        // original star count. Factors of 0.5 and 0.25 give totals of 1.5 and then 1.75 times the
        // collected stars, which avoids rounding an already rounded step.
        float factor = 1.0f;
        for (const Tarvok::Battle::Core::StarAccrualModification& modification :
             progress->StarAccrualModifications) {
            auto visual = VisualAccrualStarsModificator::Create(&modification, *this, false);
            factor += modification.Factor;
            // The factor has been added before this test, so a booster without a visual takes no
            // time on screen but is still included in the target of the next booster shown.
            if (!visual) continue;
            // Shown as it is credited: rounded, halves to even (15 with one booster shows 20).
            const int target = StarsBlock::Modified(progress->StarsCollected, factor);
            const float animTime = visual->AnimTime();
            // The timer needs a plain pointer because ownership moves into _visuals on the next
            // line. It stays valid as long as the screen does, since entries are only added and
            // growth of the vector does not move the objects themselves.
            VisualAccrualStarsModificator* raw = visual.get();
            _visuals.push_back(std::move(visual));
            Timer::Create(boosterTime,
                          core::Weakly(this,
                                       [raw, running, target, animTime](BattleFailed& self) {
                                           raw->ShowStarsAnimation();
                                           self._starsItem->StartAccrual(animTime, running, target);
                                       }),
                          "AccrualStarsModificationTimer");
            // The next step counts on from where this one ends. The lambda above has already
            // copied the old value. With an animation time of 1.0, steps starting at 0.55 are
            // followed by the next at 0.55 + 1.0 + 1.5 = 3.05 seconds.
            running = target;
            boosterTime += animTime + 1.5f;
        }
    }
    const bool withRewards = !_rewards.empty();
    if (withRewards) {
        // The rewards wait for the booster steps. With no boosters shown, the title comes at 0.85
        // seconds and the texts and button at 1.15.
        Timer::Create(boosterTime + 0.3f,
                      core::Weakly(this, [](BattleFailed& self) { self._rewardsTitle->ShowAnimation(); }),
                      "show rewards");
        Timer::Create(boosterTime + 0.6f,
                      core::Weakly(this,
                                   [](BattleFailed& self) {
                                       if (!self._rewardTitleRedGradient->IsRemoved() &&
                                           self._rewardTitleRedGradient->bVisible()) {
                                           Tarvok::GUI::FadeTo(*self._rewardTitleRedGradient, 1.0f, 0.3f);
                                           Tarvok::GUI::FadeTo(*self._rewardText1, 1.0f, 0.3f);
                                           Tarvok::GUI::FadeTo(*self._rewardText2, 1.0f, 0.3f);
                                       }
                                       // UnlockRewards clears this pointer, and AdvGetRewards is
                                       // public, so the rewards may already be unlocked when the
                                       // timer fires. There is then no button to reveal.
                                       if (!self._buttonAdvGetRewards) return;
                                       self._buttonAdvGetRewards->Show();
                                       self._buttonAdvGetRewards->Appear();
                                   }),
                      "show _buttonAdvStars");
    }
    // The longer wait applies when rewards are offered, leaving time for the advert button to
    // appear first. It is a fixed delay from the start and does not grow with the number of
    // boosters.
    Timer::Create(withRewards ? 5.0f : 1.0f,
                  core::Weakly(this,
                               [](BattleFailed& self) {
                                   self._buttonClose->Show();
                                   self._buttonClose->Appear();
                               }),
                  "_buttonExit Appear");
}

void BattleFailed::AdvGetRewards() {
    if (!AdsProvider::HasActive()) return;
    AdsProvider::active().Rewarded().Start(core::Keep(this,
                                                      [](BattleFailed& self, VideoViewResult result) {
                                                          // Any result other than a completed view leaves the
                                                          // rewards locked and the button where it was.
                                                          if (result != VideoViewResult::Complited) return;
                                                          self.UnlockRewards();
                                                          self.HideRewardTooltip();
                                                      }),
                                           PLACING_NAME);
}

void BattleFailed::UnlockRewards() {
    // The flag on the screen drives CloseActon, and the level's progress gets its own mark below.
    // Nothing is granted yet; that waits for the exit.
    _rewardsUnlocked = true;
    UI::GUI::Release(_buttonAdvGetRewards);
    _buttonAdvGetRewards = nullptr;
    if (auto* level = _level.Get())
        if (auto* progress = level->LevelProgress()) progress->SetRewardByAds(true);
}

void BattleFailed::HideRewardTooltip() {
    // Either widget is null when the battle brought no rewards. The title loses its red back
    // colour, which stood for the locked state, and turns blue.
    if (_rewardTitleRedGradient) _rewardTitleRedGradient->Hide();
    if (_rewardsTitle) _rewardsTitle->SetBackColor(core::Vec4(0.0431f, 0.2667f, 0.4863f, 1.0f));
}

void BattleFailed::CloseActon() {
    // Rewards that were not unlocked are dropped here: this is the only place where this screen
    // grants them.
    if (!_rewardsUnlocked) return;
    if (auto* level = _level.Get()) ResultExit::GrantRewards(*level, "battle.ads");
    if (Progress::Game::HasState()) Progress::Game::State().Stat().SetResourcesApplied();
}

void BattleFailed::Exit() {
    if (_exited) return;
    _exited = true;
    // The preview leaves before the level is looked up, so it neither credits anything nor calls
    // the creator's callbacks.
    if (_sample) {
        // The preview cycles: a new sample screen, above this one's depth.
        Remove();
        Timer::Create(
            0.5f,
            [] {
                // The lambda captures nothing because this screen has been removed by the time it
                // runs. The null level makes the new screen a sample as well, so the cycle
                // repeats.
                auto again = UI::New<BattleFailed>(nullptr);
                again->ZIndex(800);
            },
            "reopen timer");
        return;
    }
    core::Ref<Tarvok::Battle::FrontEnd::LevelFrontEnd> level = _level.Lock();
    if (!level) return;
    // Leave runs the credit before it returns.
    const auto credit = [this, &level] {
        // Stars need the level's progress, but CloseActon runs without it and makes its own
        // checks.
        if (Tarvok::Battle::Core::LevelProgress* progress = level->LevelProgress())
            ResultExit::CreditStars(*progress);
        CloseActon();
    };
    ResultExit::Leave(*level, credit, onFailed);
}

void BattleFailed::OnRelease() {
    QuadApi::OnRelease();
    onFailed.clear();
}

} // namespace Tarvok::Emvironments::Battle
