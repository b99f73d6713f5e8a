/*
 * Runs the offer to fight on after a loss, from its fade-in to the player's answer, with a window,
 * a count-down ring and two buttons. The window builds its children, ties them to the advert's
 * readiness and the level's state, then plays a show animation whose last step starts the
 * count-down. A tap on a button goes back to the window as StartAdvert or PayGold, while a run-out
 * timer or a changed level state leads to RestoreTimerEndAction. These paths share _chosen, so
 * that a single answer is recorded, and each of them halts the timer before it goes on.
 */
#include "presentation/battlescreens/restore/RestoreWindow.h"

#include "core/Deferred.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/Statistic.h"
#include "framework/common/Timer.h"
#include "framework/localization/Localization.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/tap/TapController.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"

#include <cmath>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Nimbra::Advertisement::AdsProvider;
using Nimbra::Advertisement::VideoViewResult;
using Nimbra::Common::Timer;
using Tarvok::Battle::Core::LevelState;
using Tarvok::GUI::UIParams;

namespace {

// A full turn in radians, cut to four decimals. The ring's angle is this value scaled by the share
// of time left.
constexpr float kFullCircle = 6.2831f;
// The answers written into the level's PlayerChoice: 1 after an advert watched to its end, 2 for a
// decline, 3 after paying gold.
constexpr uint8_t kYesChoice = 1;
constexpr uint8_t kNoChoice = 2;
constexpr uint8_t kGoldChoice = 3;

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

// Makes one centred text line in the main font, filled by its localization key. The callers pass
// opacity:0 in the style, so a line stays hidden until StartShowAnimation fades it in.
core::Ref<UI::Label> Text(UI::Element& parent, float size, const char* key, const char* style,
                          const char* name) {
    auto label =
        UI::New<UI::Label>(UIParams::mainFont(), Points(size), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style(style)
            .SetName(name)
            .AppendTo(parent)
            .Ref();
    label->SetTextByID(key);
    return label;
}

} // namespace

// The second count must be above zero, because Update divides by it to get the ring's angle.
RestoreTimer::RestoreTimer(int secondCount, std::function<void()> endTimerAction)
    : _secondCount(secondCount)
    , _endTimerAction(std::move(endTimerAction)) {}

void RestoreTimer::SetUp() {
    QuadApi::SetUp();
    const UI::Atlas& home = UI::Atlas::Get("home");
    SetSprite(home["restore.timer.back"], UI::SpriteSetMode::textureAndSize)
        .SetName("RestoreTimer")
        .SetOpacity(0.0f);
    _timerLabel =
        UI::New<UI::Label>(UIParams::mainFont(), Points(190.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:42;center:0;width:100%;opacity:0;z-index:2;")
            .SetName("_timerLabel")
            .AppendTo(*this)
            .Ref();
    // The string doubles as a record of what the label shows, so Update can tell when the number
    // has changed.
    _currentSecondsString = std::to_string(_secondCount);
    _timerLabel->SetText(_currentSecondsString);
    _progressCircle = UI::New<UI::TexturedRect>()
                          ->SetSprite(home["restore.timer.progress"], UI::SpriteSetMode::textureAndSize)
                          .Style("middle:0;center:0;opacity:0;")
                          .SetName("_progressCircle")
                          .AppendTo(*this)
                          .Ref();
    _progressArc = UI::New<UI::Arc>(Points(170.0f), Points(45.0f), 1.5707f, kFullCircle, 8.0f);
    _progressArc->SetSprite(home["restore.timer.progress"])
        .Style("center:0;middle:0;opacity:0;")
        .SetName("_progressArc")
        .AppendTo(*this);
    _progressArc->SetOuter(true, nullptr);
}

// Works once in the timer's life: a second call returns at once and can't refill the time. Pauses
// go through StopTimer and ContinueTimer, which touch only _start and so keep the remaining
// seconds.
void RestoreTimer::StartTimer() {
    if (_started) return;
    _started = true;
    _start = true;
    // The extra half second gives the first number time on screen. 5.5 is cut to 5 until the value
    // falls below 5.0, so 5 shows for half a second, then 4, 3, 2, 1 and 0 for about a second
    // each.
    _currentSecondsLeft = static_cast<float>(_secondCount) + 0.5f;
    _currentSecondsString = std::to_string(_secondCount);
    _timerLabel->SetText(_currentSecondsString);
}

void RestoreTimer::Appear() {
    FadeTo(*this, 1.0f, 0.2f);
    FadeTo(*_timerLabel, 1.0f, 0.15f, &UIParams::smoothStop());
    FadeTo(*_progressArc, 1.0f, 0.15f, &UIParams::smoothStop());
}

void RestoreTimer::Update(float deltaSeconds) {
    QuadApi::Update(deltaSeconds);
    if (!_start) return;
    _currentSecondsLeft -= deltaSeconds;
    // With a count of 5, 2.5 seconds left give 2.5 * 6.2831 / 5 = 3.14, half a ring. At the start
    // 5.5 gives 6.91, more than a full turn, and the angle drops below one once less than 5
    // seconds remain. The max stops a frame that oversteps the end from giving a negative angle.
    _progressArc->SetAngularSize(std::max(0.0f, _currentSecondsLeft) * kFullCircle /
                                 static_cast<float>(_secondCount));
    const std::string seconds = std::to_string(static_cast<int>(_currentSecondsLeft));
    // The label is touched only when the whole second changes, not on each frame. The test against
    // zero keeps a long frame from showing a negative number: -1.2 would be cut to -1.
    if (_currentSecondsLeft > 0.0f && seconds != _currentSecondsString) {
        _currentSecondsString = seconds;
        _timerLabel->SetText(seconds);
    }
    if (_currentSecondsLeft < 0.01f) {
        // Cleared before the action runs, since the time stays under the limit and the next frame
        // would otherwise report the end again.
        _start = false;
        // A copy: the action removes the window that owns this timer.
        std::function<void()> end = _endTimerAction;
        if (end) end();
    }
}

AdvRestoreButton::AdvRestoreButton(RestoreWindow& restoreWindow)
    : Chain(ButtonStyles::GreenButton, 36.0f, "button.continue", true)
    , _restoreWindow(&restoreWindow) {}

void AdvRestoreButton::SetUp() {
    Chain::SetUp();
    Style("width:445;height:160;").SetName("AdvRestoreButton");
    label().Top(104.0f);
    _advIcon = UI::New<UI::TexturedRect>()
                   ->SetSprite(UI::Atlas::Get("buttons")["button.icon.adv"] * 0.8f,
                               UI::SpriteSetMode::textureAndSize)
                   .Style("top:27;center:0;opacity:0;z-index:10;")
                   .SetName("_advIcon")
                   .AppendTo(*this)
                   .Ref();
    // The icon lies on top of the button, so it ignores events and leaves the tap to the button
    // beneath.
    _advIcon->IgnoreEvents(true);
    SetAction(core::Weakly(this,
                           [](AdvRestoreButton& self) {
                               // The window owns the button and the button points back weakly, so
                               // the window may be gone when the action runs. The tap is then
                               // dropped.
                               if (RestoreWindow* window = self._restoreWindow.Get()) window->StartAdvert();
                           }),
              false);
}

void AdvRestoreButton::Appear() {
    LabelButton::Appear();
    FadeTo(*_advIcon, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
}

void AdvRestoreButton::Desappear() {
    LabelButton::Desappear();
    FadeTo(*_advIcon, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
}

GoldRestoreButton::GoldRestoreButton(RestoreWindow& restoreWindow)
    : Chain(ButtonStyles::GreenButton, 36.0f, "button.continue", true)
    , _restoreWidow(&restoreWindow) {}

void GoldRestoreButton::SetUp() {
    Chain::SetUp();
    Style("width:445;height:160;").SetName("GoldRestoreButton");
    label().Top(104.0f);
    _priceLabel = UI::New<Tarvok::GUI::Helpers::IconedLabel>(UIParams::mainFont(), Points(50.0f),
                                                             UI::TextAlign::center);
    // The price text is built from the same constant that PayGold charges, so the number shown and
    // the gold taken can't drift apart.
    _priceLabel
        ->SetIconedText("<icon>" + std::to_string(RestoreWindow::RESPAWN_COST),
                        UI::Atlas::Get("main")["icon.coin"] * 0.7f, Points(6.0f), Points(4.0f))
        .Style("top:28;center:-5;opacity:0;z-index:10;")
        .SetName("_pricaLabel")
        .AppendTo(*this);
    _priceLabel->IgnoreEvents(true);
    // The coin is an element of its own with its own opacity, so it is hidden here and faded
    // beside the label in Appear and Desappear. Icon() may give null, hence the test each time.
    if (auto* icon = _priceLabel->Icon()) icon->SetOpacity(0.0f);
    // The window decides at the moment the action runs whether gold may still be spent.
    SetAction(core::Keep(this,
                         [](GoldRestoreButton& self) {
                             if (RestoreWindow* window = self._restoreWidow.Get()) window->PayGold();
                         }),
              false);
}

void GoldRestoreButton::Appear() {
    LabelButton::Appear();
    FadeTo(*_priceLabel, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
    if (auto* icon = _priceLabel->Icon()) FadeTo(*icon, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
}

void GoldRestoreButton::Desappear() {
    LabelButton::Desappear();
    FadeTo(*_priceLabel, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
    if (auto* icon = _priceLabel->Icon()) FadeTo(*icon, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
}

RestoreWindow::RestoreWindow(Tarvok::Battle::FrontEnd::LevelFrontEnd& levelFront)
    : _levelFr(&levelFront) {}

RestoreWindow::~RestoreWindow() = default;

// Builds the tree first and binds afterwards. The handlers below use _advRestoreButton and _timer,
// so both must exist before anything can call them.
void RestoreWindow::SetUp() {
    QuadApi::SetUp();
    Style("width:100%;height:100%;").SetName("RestoreWindow").AppendToRoot();
    SetColor(core::Vec4(0.0f, 0.0f, 0.0f, 0.8f));
    ZIndex(kDepth);
    const UI::Atlas& home = UI::Atlas::Get("home");
    _nurseGlowBack = UI::New<UI::TexturedRect>()
                         ->SetSprite(home["circle.glow"], UI::SpriteSetMode::textureAndSize)
                         .Style("middle:0;center:0;width:1400;height:2500;z-index:2;opacity:0;")
                         .SetColor(core::Vec4(1.0f, 0.9f, 0.5f, 0.0f))
                         .SetName("_nurseGlowBack")
                         .AppendTo(*this)
                         .Ref();
    _nurseImage = UI::New<UI::TexturedRect>()
                      ->SetSprite(home["restore.nurse"], UI::SpriteSetMode::textureAndSize)
                      .Style("bottom:940;center:0;z-index:3;opacity:0;")
                      .SetName("_nurseImage")
                      .AppendTo(*this)
                      .Ref();
    _canvasGlowBack = UI::New<UI::TexturedRect>()
                          ->SetSprite(home["event.reward.backglow"], UI::SpriteSetMode::textureAndSize)
                          .Style("width:880;height:1500;middle:500;center:0;opacity:0;")
                          .SetColor(core::Vec4(1.0f, 0.9f, 0.5f, 0.0f))
                          .SetName("_canvasGlowBack")
                          .AppendTo(*this)
                          .Ref();
    // Starts at a height of 300 and grows to 660 during the show animation. The final height is
    // what makes room for the gold button, which runs from 415 to 415 + 160 = 575.
    _canvas = UI::New<UI::StretchVertical>(Points(100.0f));
    _canvas->SetSprite(home["event.reward.canvas"], UI::Unit(50.0f, UI::UnitType::pixel))
        .Style("middle:440;center:0;width:851;height:300;z-index:7;opacity:0;")
        .SetName("_canvas")
        .AppendTo(*this);
    _titleLabel =
        Text(*_canvas, 33.0f, "window.restore.title", "top:24;center:0;width:100%;opacity:0;", "_titleLabel");
    _titleLabel->SetColor(core::Vec4(0.9255f, 0.8902f, 0.4039f, 0.0f));
    _desc25Label = Text(*_canvas, 35.0f, "window.restore.desc25", "top:146;center:0;width:100%;opacity:0;",
                        "_desc25Label");
    _desc25Label->SetColorFilling();
    _advRestoreButton = UI::New<AdvRestoreButton>(*this);
    // Our button art fills its whole box, so the buttons sit a little lower than the
    // layout was drawn for, clear of the line above them.
    _advRestoreButton->Style("center:0;top:197;").AppendTo(*_canvas);
    _desc100Label = Text(*_canvas, 35.0f, "window.restore.desc100", "top:362;center:0;width:100%;opacity:0;",
                         "_desc100Label");
    _desc100Label->SetColorFilling();
    _goldRestoreButton = UI::New<GoldRestoreButton>(*this);
    _goldRestoreButton->Style("center:0;top:415;").AppendTo(*_canvas);
    _timer = UI::New<RestoreTimer>(
        OFFER_TIME, core::Weakly(this, [](RestoreWindow& self) { self.RestoreTimerEndAction(); }));
    _timer->Style("center:0;middle:-905;").AppendTo(*this);

    // The advert button follows the readiness of the rewarded video for as long as the window
    // lives. Without an ads provider it stays inactive, and gold or a decline remain.
    if (AdsProvider::HasActive()) {
        Tarvok::GUI::BindWhileAlive(*this, AdsProvider::active().Rewarded().IsReady(),
                                    [this](bool ready) { _advRestoreButton->SetActive(ready, false); });
    } else {
        _advRestoreButton->SetActive(false, false);
    }
    if (Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _levelFr.Get())
        Tarvok::GUI::BindWhileAlive(*this, level->State(), [this](LevelState state) {
            // Leaving WaitAdv closes the window whatever the cause. If an answer was already
            // given, _chosen keeps it from being overwritten by a decline; if not, the decline is
            // recorded.
            if (state != LevelState::WaitAdv) RestoreTimerEndAction();
        });
    StartShowAnimation();
    if (Progress::Game::HasState()) Progress::Game::State().Stat().LogRewardSpot(PLACING_NAME);
}

// Plays in two steps: at 0.1 s the nurse and the canvas start moves of 0.3 s, and at 0.4 s, as
// those end, the texts, buttons and timer fade in. The count-down starts only in that last step,
// so the animation takes no time from the offer. The window can be removed before a step is due,
// so the callbacks refer to it weakly.
void RestoreWindow::StartShowAnimation() {
    FadeTo(*_canvasGlowBack, 0.3f, 0.2f);
    Timer::Create(0.1f,
                  core::Weakly(this,
                               [](RestoreWindow& self) {
                                   self._nurseImage->Animate(0.3f,
                                                             {core::Make<UI::Animations::Bottom>(1070.0f),
                                                              core::Make<UI::Animations::Opacity>(1.0f)});
                               }),
                  "show nurse");
    Timer::Create(0.1f,
                  core::Weakly(this,
                               [](RestoreWindow& self) {
                                   self._canvas->Animate(0.3f, {core::Make<UI::Animations::Height>(660.0f),
                                                                core::Make<UI::Animations::Opacity>(1.0f)});
                               }),
                  "show canvas");
    Timer::Create(0.4f,
                  core::Weakly(this,
                               [](RestoreWindow& self) {
                                   FadeTo(*self._nurseGlowBack, 0.55f, 0.5f);
                                   FadeTo(*self._titleLabel, 1.0f, 0.2f);
                                   FadeTo(*self._desc25Label, 1.0f, 0.2f);
                                   FadeTo(*self._desc100Label, 1.0f, 0.2f);
                                   self._advRestoreButton->Appear();
                                   self._goldRestoreButton->Appear();
                                   self._timer->Appear();
                                   self._timer->StartTimer();
                               }),
                  "show content");
}

// Only writes the answer into the control record and does nothing if the level is gone. It doesn't
// look at _chosen, so callers must check and set that flag themselves.
void RestoreWindow::SetPlayerChoose(uint8_t choice) {
    if (Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _levelFr.Get())
        level->Connection().Controll.PlayerChoice = choice;
}

// A decline sets _chosen as well, so the offer can't reopen after one. A level that no longer
// exists counts as closed.
bool RestoreWindow::ChoiceOpen() const {
    if (IsRemoved() || _chosen) return false;
    Tarvok::Battle::FrontEnd::LevelFrontEnd* level = _levelFr.Get();
    return level && level->State().Value() == LevelState::WaitAdv;
}

// Reached when the time runs out, when the level stops waiting and when an advert ends without
// completing. A repeated call is harmless: a removed window returns early, and an answer already
// chosen is left as it is while the window still closes.
void RestoreWindow::RestoreTimerEndAction() {
    _timer->StopTimer();
    if (IsRemoved()) return;
    if (!_chosen) {
        _chosen = true;
        SetPlayerChoose(kNoChoice);
    }
    Remove();
}

// The count-down stands still while the advert plays, so it can't decline behind the video. Any
// result other than a completed view counts as a decline and closes the window.
void RestoreWindow::StartAdvert() {
    if (!ChoiceOpen()) return;
    StopRestoreTimer();
    auto onResult = core::Keep(this, [](RestoreWindow& self, VideoViewResult result) {
        if (result == VideoViewResult::Complited) {
            // Asked again because the level may have left its waiting state during the video. In
            // that case the view brings no answer.
            if (!self.ChoiceOpen()) return;
            // The window stays up after this with its timer stopped; the handler on the level's
            // state removes it.
            self._chosen = true;
            self.SetPlayerChoose(kYesChoice);
        } else {
            self.RestoreTimerEndAction();
        }
    });
    const bool started =
        AdsProvider::HasActive() && AdsProvider::active().Rewarded().Start(onResult, PLACING_NAME);
    // No advert and no answer to wait for: the count-down goes on.
    if (!started) ResumeRestoreTimer();
}

// Also serves as the gate's second callback, so a payment tried again from there passes the same
// checks as a first tap.
void RestoreWindow::PayGold() {
    // The tap's action comes a moment after the release: by then the count-down may
    // have declined, or another choice been made. Gold is spent only for a live offer.
    if (!ChoiceOpen()) return;
    StopRestoreTimer();
    // Too little gold opens the gate's pop-up instead; closing it resumes the count-down.
    const bool gateOpened = GoldNotEnoughWindowOffer::CheckAndCreate(
        RESPAWN_COST, core::Weakly(this, [](RestoreWindow& self) { self.ResumeRestoreTimer(); }),
        core::Weakly(this, [](RestoreWindow& self) { self.PayGold(); }));
    // _chosen is still false here, so the offer stays open while the pop-up is up, with the
    // count-down paused.
    if (gateOpened) return;
    // Set before the gold is taken, so another tap finds the choice closed and can't charge a
    // second time.
    _chosen = true;
    Progress::Game::State().Consumables().ReduceGold(RESPAWN_COST, PLACING_NAME);
    SetPlayerChoose(kGoldChoice);
}

} // namespace Tarvok::GUI::Components
