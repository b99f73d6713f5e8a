/*
 * Adds a notice mark to the base page button and drives it from an observed flag. BindEvents
 * routes each value to UpgradeAvailable, which turns the mark on through Notify or off through
 * Unnotify. While it is on, a repeating timer calls Blink, and a set timer_ is what counts as
 * blinking. The mark also follows the button's own press, appear and disappear animations.
 */
#include "presentation/home/shell/HangarButton.h"

#include "core/Deferred.h"
#include "framework/common/Timer.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;
using Nimbra::Common::Timer;

namespace {
constexpr core::Vec4 kWhite{1.0f};
constexpr core::Vec4 kPressed{0.8f, 0.8f, 0.8f, 0.6f};
constexpr float kPressedScale = 0.95f;
constexpr float kBlinkInSeconds = 0.3f;
// One blink takes 0.3 + 0.35 = 0.65 s, which fits inside the 0.8 s period and leaves about 0.15 s
// before the next fade-in starts.
constexpr float kBlinkOutSeconds = 0.35f;
} // namespace

HangarButton::HangarButton(Action action)
    : BottomMenuButton("bottomBar.icon.hangar", "bottommenu.hangar", std::move(action), -23.0f) {}

HangarButton::~HangarButton() = default;

void HangarButton::SetUp() {
    BottomMenuButton::SetUp();
    noticeMarkIcon_ = UI::New<UI::TexturedRect>()
                          ->SetSprite(UI::Atlas::Sprite("main", "icon.countback"))
                          .Style("size:50;right:25;top:0;z-index:10;")
                          .SetName("_noticeMarkIcon")
                          .IgnoreEvents(true)
                          .AppendTo(*this)
                          .Ref();
    noticeMarkIcon_->Hide();
}

// Drops the earlier binding first, so a button bound twice follows only the latest provider.
void HangarButton::BindEvents(Nimbra::Common::IObservableValueProvider<bool>& upgradeAvailable) {
    UnbindEvents();
    using Changed = Nimbra::Common::ObservableValueChanged<bool>;
    upgradeAvailable.BindObserver({static_cast<const void*>(this),
                                   [weak = core::Weak<HangarButton>(this)](Changed& e) {
                                       // The observer holds the button weakly and also checks for
                                       // removal, since a removed button may still be referenced
                                       // elsewhere.
                                       HangarButton* self = weak.Get();
                                       if (self && !self->IsRemoved()) self->UpgradeAvailable(e.Value());
                                   }},
                                  binding_);
}

void HangarButton::UnbindEvents() {
    binding_.Release();
    binding_ = {};
}

void HangarButton::UpgradeAvailable(bool value) {
    if (value)
        Notify();
    else
        Unnotify();
}

void HangarButton::Notify() {
    noticeMarkIcon_->Show();
    // Repeated true values keep the running timer, so the blink rhythm is not restarted and timers
    // do not pile up.
    if (timer_) return;
    timer_ = Timer::Create(kBlinkPeriodSeconds, core::Weakly(this, [](HangarButton& self) { self.Blink(); }),
                           "", true);
}

void HangarButton::Blink() {
    GUI::FadeTo(*noticeMarkIcon_, 1.0f, kBlinkInSeconds, &UIParams::smoothStop(),
                core::Weakly(this, [](HangarButton& self) {
                    GUI::FadeTo(*self.noticeMarkIcon_, 0.0f, kBlinkOutSeconds, &UIParams::smoothStop());
                }));
}

void HangarButton::Unnotify() {
    noticeMarkIcon_->Hide();
    if (timer_) {
        timer_->Remove();
        // Clearing the reference lets a later Notify create a new timer; a removed timer left here
        // would block it.
        timer_.Reset();
    }
}

// The binding goes first so that no late value can start the timer again after Unnotify has
// stopped it.
void HangarButton::OnRemove() {
    UnbindEvents();
    Unnotify();
    BottomMenuButton::OnRemove();
}

void HangarButton::Hover() {
    BottomMenuButton::Hover();
    // Stops a blink fade in progress, which would otherwise compete with the press colour over the
    // mark's alpha.
    noticeMarkIcon_->StopAnimation(false);
    noticeMarkIcon_->Animate(kPressSeconds, UIParams::smoothStop(),
                             {core::Make<UI::Animations::Color>(kPressed),
                              core::Make<UI::Animations::PerspectiveScale>(1.0f, kPressedScale)});
}

void HangarButton::Out() {
    BottomMenuButton::Out();
    noticeMarkIcon_->StopAnimation(false);
    noticeMarkIcon_->Animate(kPressSeconds, UIParams::smoothStop(),
                             {core::Make<UI::Animations::Color>(kWhite),
                              core::Make<UI::Animations::PerspectiveScale>(kPressedScale, 1.0f)});
}

void HangarButton::Appear() {
    BottomMenuButton::Appear();
    GUI::FadeTo(*noticeMarkIcon_, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
}

void HangarButton::Desappear() {
    BottomMenuButton::Desappear();
    GUI::FadeTo(*noticeMarkIcon_, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
}

} // namespace Tarvok::Emvironments::Base
