/*
 * Keeps the button's width in step with its caption. Setting the caption leads to a text rebuild,
 * whose handler measures the label and resizes the button; a language change takes the same path
 * again.
 */
#include "presentation/home/hangar/MakeMainButton.h"

#include "presentation/kit/buttons/ButtonStyles.h"
#include "ui/elements/Metrics.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using Nimbra::Common::Localization;
using Nimbra::Common::LocalizationChanged;

MakeMainButton::MakeMainButton()
    : Chain(GUI::Components::ButtonStyles::GreenButton, 40.0f, "", false) {}

MakeMainButton::~MakeMainButton() = default;

void MakeMainButton::SetUp() {
    Chain::SetUp();
    Style("height:145;").SetName("MakeMainButton");
    label().SetMultyline(false);
    label().autoSize = true;
    // The width follows each rebuilt caption, so a change of language resizes it too.
    label().OnTextRebuild(
        [weak = core::Weak<MakeMainButton>(this)](UI::Element& e, UI::Event&) {
            MakeMainButton* self = weak.Get();
            if (!self || self->IsRemoved()) return;
            const float width = static_cast<UI::Label&>(e).fontParams.calculatedSize.x;
            // Dividing by pointScale turns the measured width into points: 300 at a scale of 1.5
            // gives 200 + 80 = 280. A zero width is ignored.
            if (width > 0.0f) self->Width(width / UI::Metrics::pointScale + kMarginPoints);
        },
        this);
    // Set after the rebuild handler is registered, so the first caption is measured too.
    ApplyCaption();
    Localization::onLocalizationChanged().Add(
        Nimbra::Events::Delegate<LocalizationChanged&>(this, &MakeMainButton::OnLanguageChanged));
}

void MakeMainButton::ApplyCaption() { SetLabelText(Localization::GetString(kCaptionID), false); }

void MakeMainButton::OnLanguageChanged(LocalizationChanged&) {
    if (!IsRemoved()) ApplyCaption();
}

void MakeMainButton::OnRemove() {
    // The delegate must name the same object and method as the one added in SetUp.
    Localization::onLocalizationChanged().Remove(
        Nimbra::Events::Delegate<LocalizationChanged&>(this, &MakeMainButton::OnLanguageChanged));
    Chain::OnRemove();
}

} // namespace Tarvok::Emvironments::Base
