/*
 * Presents a set of rewards with a message and grants them once the button is pressed. SetUp
 * settles the rewards, creates the elements transparent or hidden, and starts timers that reveal
 * them in turn, the button last. GetRewardAction removes the window at once but puts the grant off
 * until after the update, where the rewards are applied, RewardTakedWindow is shown and the
 * caller's callback runs. The deferred step still reads the window's own reward list and callback,
 * so the object has to live until that step is done.
 */
#include "presentation/windows/rewards/EventRewardWindow.h"

#include "core/Deferred.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/common/RoutineQueuePrivate.h"
#include "framework/common/Timer.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Nimbra::Common::Timer;
namespace Keys = UI::Animations;

namespace {

constexpr const char* kBlock = "<* c:fff;>\u2588</> ";
constexpr core::Vec4 kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }

// Each glow starts with zero alpha and stays unseen until StartShowAnimation fades it to its own
// strength, between 0.1 and 0.15. A glow added here without a matching FadeTo would never show.
core::Ref<UI::TexturedRect> Glow(UI::Element& parent, const char* name, const char* style) {
    return UI::New<UI::TexturedRect>()
        ->SetSprite(UI::Atlas::Sprite("main", "slot.back.glow"))
        .Style(style)
        .SetColor(kClearWhite)
        .SetName(name)
        .AppendTo(parent)
        .Ref();
}

} // namespace

EventRewardWindow::EventRewardWindow(std::vector<core::Ref<Progress::Reward>> rewards, std::string message,
                                     std::function<void()> onRewardTaket)
    : _rewards(std::move(rewards))
    , _message(std::move(message))
    , _onRewardTaket(std::move(onRewardTaket)) {}

EventRewardWindow::~EventRewardWindow() = default;

void EventRewardWindow::SetUp() {
    QuadApi::SetUp();
    // Shown before they are taken: the amounts on the cards are the ones granted.
    for (const core::Ref<Progress::Reward>& reward : _rewards)
        Progress::Settled(reward);
    const UI::Atlas& home = UI::Atlas::Get("home");
    SetColor(core::Vec4(0.0f, 0.105f, 0.16f, 0.0f));
    Style("width:100%;height:100%;z-index:700;").SetName("EventRewardWindow");

    _topGlow = Glow(*this, "topGlow", "width:400%;height:100%;center:0;top:-50%;");
    _bottomGlow = Glow(*this, "bottomGlow", "width:400%;height:98%;center:0;bottom:-50%;");

    _titleBackGlow = Glow(*this, "_titleBackGlow", "width:1200;height:450;center:0;middle:-960;");
    // Replaces the white set by Glow with green but keeps alpha at 0, because a timer in
    // StartShowAnimation fades this glow in later.
    _titleBackGlow->SetColor(core::Vec4(0.0f, 1.0f, 0.0f, 0.0f));
    _mainTitle =
        UI::New<UI::Label>(UIParams::titleFont(), Pt(62.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;height:80;center:0;top:-50;z-index:5;")
            .SetColor(core::Vec4(0.9255f, 0.8902f, 0.4039f, 0.0f))
            .SetName("_mainTitle")
            .AppendTo(*this)
            .Ref();
    _mainTitle->SetColorFilling();
    _mainTitle->SetText(kBlock + Nimbra::Common::Localization::GetString("window.event.reward.title"));
    _subTitle =
        UI::New<UI::Label>(UIParams::titleFont(), Pt(47.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;height:80;center:0;top:340;z-index:5;")
            .SetColor(core::Vec4(0.6745f, 0.6745f, 0.6745f, 0.0f))
            .SetName("_subTitle")
            .AppendTo(*this)
            .Ref();

    // Starts 100 wide and is widened to 1160 by the show animation. The children are therefore
    // given sizes that do not depend on its width; _messageText, for one, is fixed at 650, so its
    // lines do not break anew while the panel grows.
    _messageCanvas = UI::New<UI::Panel>(Pt(47.0f))
                         ->SetSprite(home["event.reward.message.canvas"], UI::Unit(47.0f))
                         .Style("middle:-538;center:0;width:100;height:335;opacity:0;")
                         .SetName("_messageCanvas")
                         .AppendTo(*this)
                         .Ref();
    _baba = UI::New<UI::TexturedRect>()
                ->SetSprite(home["event.reward.baba"])
                .Style("left:34;bottom:34;z-index:10;opacity:0;")
                .SetName("_baba")
                .AppendTo(*_messageCanvas)
                .Ref();
    _baba->SetOuter(true, nullptr);
    // A holder of fixed size between the panel and the glows: their heights, widths and offsets
    // are percentages, and here they are taken from 1094 by 269 instead of from a panel whose
    // width is being animated.
    auto glowHolder = UI::New<UI::Rect>()
                          ->Style("center:0;middle:0;width:1094;height:269;")
                          .SetName("backGlowHolder")
                          .AppendTo(*_messageCanvas)
                          .Ref();
    _messageTopGlow = Glow(*glowHolder, "_messageTopGlow", "middle:-60%;center:0;height:120%;width:100%;");
    _messageBottomGlow =
        Glow(*glowHolder, "_messageBottomGlow", "middle:60%;center:0;height:80%;width:100%;");
    _messageText =
        UI::New<UI::Label>(UIParams::titleFont(), Pt(30.0f), UI::TextAlign::left, UI::TextVAlign::middle)
            ->Style("top:0;right:100;width:650;height:100%;opacity:0;")
            .SetName("_messageText")
            .AppendTo(*_messageCanvas)
            .Ref();
    _messageText->SetLineHeight(1.3f);
    _messageText->SetText(_message);

    _rewardBackGlow = UI::New<UI::TexturedRect>()
                          ->SetSprite(home["event.reward.backglow"])
                          .Style("width:920;height:1200;middle:240;center:0;opacity:0;")
                          .SetName("_rewardBackGlow")
                          .AppendTo(*this)
                          .Ref();
    _rewardCanvas = UI::New<UI::StretchVertical>(Pt(100.0f))
                        ->SetSprite(home["event.reward.canvas"], UI::Unit(50.0f))
                        .Style("middle:215;center:0;width:851;height:250;z-index:5;opacity:0;")
                        .SetName("_rewardCanvas")
                        .AppendTo(*this)
                        .Ref();
    const float n = static_cast<float>(_rewards.size());
    for (size_t i = 0; i < _rewards.size(); ++i) {
        auto icon = Common::RewardIconExtended::Create(_rewards[i], 1.0f);
        // Fades out with a zero duration, so the icon starts invisible; the matching
        // FadeInRecursively runs from the reward timer.
        icon->FadeOutRecursively(0.0f);
        // Centres the row for any number of rewards, with 350 between neighbours: one stands at 0,
        // two at -175 and 175, three at -350, 0 and 350.
        icon->Middle(0.0f).Center((350.0f - n * 350.0f) * 0.5f + 350.0f * static_cast<float>(i));
        icon->AppendTo(*_rewardCanvas);
        // Three icons stand wider than the frame: they are drawn whole over its edges.
        icon->SetOuter(true, nullptr);
        // Kept in a member because the icons are faded in by a timer, long after this loop has
        // ended.
        _rewardIcons.push_back(icon);
    }

    _getButton = UI::New<LabelButton>(ButtonStyles::LightBlueButton, 45.0f, "button.get", true);
    _getButton->Style("center:0;middle:920;width:400;height:160;z-index:15;")
        .SetName("_getButton")
        .AppendTo(*this);
    // The grant must happen even after the window has gone: keep it alive until then.
    _getButton->SetAction(core::Keep(this, [](EventRewardWindow& self) { self.GetRewardAction(); }), true);
    // Hidden until the two-second timer shows it, so the rewards cannot be taken while the cards
    // are still coming in.
    _getButton->Hide();
    StartShowAnimation();
}

// Runs at the end of SetUp, since it uses the elements created there. An inner timer starts when
// its outer one fires, so the delays add up: the message opens at 0.5 s, its picture at 0.8 and
// its text at 0.85; the reward glow comes at 0.9, the frame at 1.0 and the icons at 1.1. The
// button follows at 2.0, after the icons finish at about 1.3. Changing an outer delay moves its
// inner steps but not the other timers.
void EventRewardWindow::StartShowAnimation() {
    FadeTo(*this, 1.0f, 0.4f);
    FadeTo(*_topGlow, 0.1f, 0.4f);
    FadeTo(*_bottomGlow, 0.12f, 0.4f);
    _mainTitle->Animate(0.3f, {core::Make<Keys::Top>(260.0f), core::Make<Keys::Opacity>(1.0f)});
    Timer::Create(
        0.25f, core::Weakly(this, [](EventRewardWindow& self) { FadeTo(*self._titleBackGlow, 0.15f, 0.5f); }),
        "show _titleBackGlow");
    Timer::Create(
        0.5f,
        core::Weakly(
            this,
            [](EventRewardWindow& self) {
                self._messageCanvas->Animate(
                    0.3f, {core::Make<Keys::Width>(1160.0f), core::Make<Keys::Opacity>(1.0f)});
                FadeTo(*self._messageTopGlow, 0.12f, 0.2f);
                FadeTo(*self._messageBottomGlow, 0.12f, 0.2f);
                // The window is wrapped in Weakly again instead of capturing self by reference,
                // because it may be gone by the time this further delay has passed.
                Timer::Create(0.3f,
                              core::Weakly(&self, [](EventRewardWindow& w) { FadeTo(*w._baba, 1.0f, 0.1f); }),
                              "show _baba");
                Timer::Create(
                    0.35f,
                    core::Weakly(&self, [](EventRewardWindow& w) { FadeTo(*w._messageText, 1.0f, 0.15f); }),
                    "show _messageText");
            }),
        "show message");
    Timer::Create(0.9f,
                  core::Weakly(this,
                               [](EventRewardWindow& self) {
                                   FadeTo(*self._rewardBackGlow, 0.21f, 0.2f);
                                   Timer::Create(0.1f,
                                                 core::Weakly(&self,
                                                              [](EventRewardWindow& w) {
                                                                  // The frame grows from 250 to 510 in 0.2 s, and the
                                                                  // icons begin to fade in halfway through that.
                                                                  w._rewardCanvas->Animate(
                                                                      0.2f,
                                                                      {core::Make<Keys::Height>(510.0f),
                                                                       core::Make<Keys::Opacity>(1.0f)});
                                                              }),
                                                 "show _messageText");
                                   Timer::Create(0.2f,
                                                 core::Weakly(&self,
                                                              [](EventRewardWindow& w) {
                                                                  for (auto& icon : w._rewardIcons)
                                                                      icon->FadeInRecursively(0.2f);
                                                              }),
                                                 "show _rewardIcon");
                               }),
                  "show reward");
    Timer::Create(2.0f,
                  core::Weakly(this,
                               [](EventRewardWindow& self) {
                                   self._getButton->Show();
                                   self._getButton->Appear();
                               }),
                  "show _getButton");
}

void EventRewardWindow::GetRewardAction() {
    // Stops a second call from queuing another grant while the first one is still waiting for the
    // end of the update.
    if (_taken) return;
    _taken = true;
    Remove();
    // Uses Keep where the show timers use Weakly: a missed fade does no harm once the window is
    // gone, but a missed call here would lose the rewards. Remove has already run, so nothing else
    // can be relied on to hold the window.
    Nimbra::FApplication::AfterUpdate().Add(
        core::Keep(this,
                   [](EventRewardWindow& self) {
                       if (Progress::Game::HasState())
                           for (const auto& reward : self._rewards)
                               reward->Apply(Progress::Game::State(), kSource);
                       // Comes after the loop, and the callback after both, so the callback finds
                       // the rewards already applied and the result window on the root.
                       UI::New<RewardTakedWindow>(self._rewards, RewardSource::Hidden())->AppendToRoot();
                       // The callback is optional, and calling an empty std::function would throw.
                       if (self._onRewardTaket) self._onRewardTaket();
                   }),
        kGrantStep);
}

} // namespace Tarvok::GUI::Components
