/*
 * Puts together a tappable map icon for one offer: set-up first adds the tap controller, then the
 * optional count-down and the icon. A tap goes from the controller through a weak reference to
 * CreateWindow, which checks the offer again before opening anything. The offer may be null, and
 * then the button is an empty frame that a subclass can fill.
 */
#include "presentation/home/offers/OfferButton.h"

#include "domain/progress/offers/ExpireMethod.h"
#include "domain/progress/offers/Offer.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "presentation/home/offers/BannerParts.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/tap/TapController.h"
#include "presentation/kit/timer/ExpireTimer.h"
#include "presentation/windows/offers/OfferWindows.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

OfferButton::OfferButton(Progress::Offer* offer)
    : offer_(offer) {}

OfferButton::~OfferButton() = default;

void OfferButton::SetUp() {
    Chain::SetUp();
    BaseInit();
    CreateComponents();
}

void OfferButton::BaseInit() {
    Style("width:300;height:300;").SetName("OfferButton");
    // The button keeps a plain pointer to its own component, so tapController() may be used only
    // after this line has run.
    tapController_ = &AddComponent<GUI::Components::TapController>();
    tapController_->SetClickSound(Nimbra::Common::Utillities::LoadResource<engine::AudioClip>(kClickSound));
    // A strong reference would make the button own an action that owns the button, and neither
    // would be freed.
    tapController_->SetAction(
        [weak = core::Weak<OfferButton>(this)] {
            // Null once the button is destroyed; the second test covers a button that was removed
            // but is still referenced elsewhere.
            OfferButton* self = weak.Get();
            if (self && !self->IsRemoved()) self->CreateWindow();
        },
        false);
}

void OfferButton::CreateComponents() {
    // OfferCardButton passes no offer and adds its own icon after this set-up.
    if (!offer_) return;
    CreateExpireTimer();
    _icon = UI::New<UI::TexturedRect>()->Style("top:0;left:0;").SetName("_icon").AppendTo(*this).Ref();
    const Progress::LazyIcon& icon = offer_->Icon();
    // With an empty path the icon element still exists, only with no picture bound to it.
    if (!icon.path.empty()) {
        core::Ref<Common::LazyTexture> lazy = Common::LazyTexture::For(icon);
        lazy->SimpleBindTo(*_icon, icon.Scale());
    }
}

void OfferButton::CreateExpireTimer() {
    const Progress::TimerExpired* rule = Offers::TimerPart(*offer_);
    // Only an offer with a timer part gets a count-down; otherwise timer() returns null.
    if (!rule) return;
    _timer = UI::New<GUI::Helpers::ExpireTimer>(
        false, std::nullopt, GUI::Helpers::TimerStringType::lettersAndNumbers, 1.0f, 4.0f, 0.0f);
    _timer->Style("top:200;center:-15;size:100%;z-index:5;").SetName("timer").AppendTo(*this);
    _timer->SetRotation(-46.0f);
    // The slanted text reaches past the timer's box; the button clips it.
    _timer->EachChildren([this](UI::Element& child) { child.SetOuter(*this); }, false);
    _timer->TextSetting(Offers::Points(28.0f), UI::TextAlign::center, UI::TextVAlign::middle);
    // Read over any icon: hazard yellow with a dark rim.
    _timer->visualTimer()
        .SetColorFilling(core::Vec4(0.906f, 0.906f, 0.0f, 1.0f), UI::FontColorFilling::solid)
        .SDF_Effect_Stroke(core::Vec4(0.07f, 0.02f, 0.11f, 1.0f), 0.3f, 0.05f);
    _timer->Appear();
    _timer->StartTimer(rule->ExpireTime());
}

void OfferButton::CreateWindow() {
    // The button can outlast its offer, and a tap after the offer's removal does nothing.
    if (!offer_ || offer_->Removed()) return;
    GUI::Components::OfferWindow::Create(*offer_, false);
}

} // namespace Tarvok::Emvironments::Base
