/*
 * A green button that is active only while a rewarded video is ready. The constructor just stores
 * the label's settings; SetUp builds the label and then binds the button's state to the ads
 * provider. Appear and Desappear fade the label and its icon along with the button.
 */
#include "presentation/kit/buttons/AdsGreenButton.h"

#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/Fades.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"
#include "ui/drawables/Atlas.h"
#include "ui/text/Font.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Helpers::IconedLabel;

AdsGreenButton::AdsGreenButton(std::string localStringID, std::string textLayout, std::string fontName,
                               float fontSizePoints, UI::TextAlign align, UI::TextVAlign vAlign,
                               float iconSize)
    : Chain(ButtonStyles::GreenButton, HoveringType::SizeAndStyle)
    , localStringID_(std::move(localStringID))
    , _textLayout(std::move(textLayout))
    , fontName_(std::move(fontName))
    , fontSize_(fontSizePoints)
    , textAlign_(align)
    , textVAlign_(vAlign)
    , iconSize_(iconSize) {}

AdsGreenButton::~AdsGreenButton() = default;

// The label is created before the provider is bound, so it exists by the time readiness can change
// the button's state.
void AdsGreenButton::SetUp() {
    Chain::SetUp();
    SetName("AdsButton");
    CreateComponents();
    BindAdsProvider();
}

void AdsGreenButton::CreateComponents() {
    label_ = UI::New<IconedLabel>(UI::Font::Get(fontName_), UI::Unit(fontSize_, UI::UnitType::points),
                                  textAlign_, textVAlign_);
    // The label covers the button's full width, so it ignores events to let touches reach the
    // button beneath.
    label_->Style("width:100%;center:0;middle:0;z-index:5;")
        .SetName("_label")
        .IgnoreEvents(true)
        .AppendTo(*this);
    label_->SetIconedTextByID(localStringID_, _textLayout,
                              UI::Atlas::Sprite("buttons", kIconSprite) * iconSize_);
    // Starts hidden; Appear is what shows it.
    label_->Hide();
}

void AdsGreenButton::BindAdsProvider() {
    // Checked once, during set-up: with no active provider nothing is bound, so a provider that
    // becomes active later won't enable this button.
    if (!Nimbra::Advertisement::AdsProvider::HasActive()) {
        SetActive(false, false);
        return;
    }
    // The lambda captures a bare this, which is valid because the binding is tied to the button's
    // own lifetime.
    BindWhileAlive<bool>(*this, Nimbra::Advertisement::AdsProvider::active().Rewarded().IsReady(),
                         [this](bool ready) { SetActive(ready, false); });
}

AdsGreenButton& AdsGreenButton::SetLineHeight(float h) {
    // Needs SetUp to have run, as label_ is created there; the same holds for Appear and
    // Desappear.
    label_->SetLineHeight(h);
    return *this;
}

void AdsGreenButton::Appear() {
    RectedButton::Appear();
    label_->Show();
    FadeTo(*label_, 1.0f, kLabelFadeSeconds);
    // The icon is faded by its own call, and is skipped when the label has none.
    if (UI::TexturedRect* icon = label_->Icon()) FadeTo(*icon, 1.0f, kLabelFadeSeconds);
}

// The label is faded to zero but not hidden, so a later Appear can fade it back in from there.
void AdsGreenButton::Desappear() {
    RectedButton::Desappear();
    FadeTo(*label_, 0.0f, kLabelFadeSeconds);
    if (UI::TexturedRect* icon = label_->Icon()) FadeTo(*icon, 0.0f, kLabelFadeSeconds);
}

} // namespace Tarvok::GUI::Components
