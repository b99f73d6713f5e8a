/*
 * Set-up fits the width to the caption and subscribes to the language event; each change of
 * language then runs the same fitting again, and removal ends the subscription. The tap action
 * captures the offers pointer itself, so opening the window does not go through the button.
 */
#include "presentation/home/offers/GoToOffersButton.h"

#include "domain/progress/economy/Reward.h"
#include "domain/progress/offers/AdsOffers.h"
#include "framework/events/Delegate.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/windows/offers/FreeOffersWindow.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using Nimbra::Common::Localization;
using Nimbra::Common::LocalizationChanged;

GoToOffersButton::GoToOffersButton(Progress::AdsOffersCollection& offers)
    : LabelButton(GUI::Components::ButtonStyles::GreenButton, 46.0f, kCaption, false)
    , _offers(&offers) {}

GoToOffersButton::~GoToOffersButton() = default;

void GoToOffersButton::SetUp() {
    LabelButton::SetUp();
    Style("width:372;height:130;");
    SetName("GoToOffersButton");
    SetAction(
        [offers = _offers] {
            // Every tap builds a new window.
            UI::New<GUI::Components::FreeOffersWindow>(*offers);
        },
        false);
    label().SetMultyline(false);
    label().SetAutosize(true, false);
    Localization::onLocalizationChanged().Add(
        Nimbra::Events::Delegate<LocalizationChanged&>(this, &GoToOffersButton::OnLanguageChanged));
    _languageBound = true;
    UpdateLabel();
}

void GoToOffersButton::OnLanguageChanged(LocalizationChanged&) {
    if (!IsRemoved()) UpdateLabel();
}

void GoToOffersButton::UpdateLabel() {
    // The text goes in before the width is worked out, because the measured size has to be that of
    // the new caption.
    label().SetText(Localization::GetString(kCaption), true);
    const float pixels = label().fontParams.calculatedSize.x;
    // The measured size is divided by the point scale to get points: with a scale of 2, a caption
    // of 300 gives 150 + 2 * 40 = 230.
    Width(pixels / UI::Metrics::pointScale + 2.0f * kSidePoints);
}

void GoToOffersButton::OnRemove() {
    LabelButton::OnRemove();
    // Without a subscription, before set-up or on a repeated call, there is nothing to take back.
    if (!_languageBound) return;
    _languageBound = false;
    Localization::onLocalizationChanged().Remove(
        Nimbra::Events::Delegate<LocalizationChanged&>(this, &GoToOffersButton::OnLanguageChanged));
}

} // namespace Tarvok::Emvironments::Base
