/*
 * A green button with an icon and a localized label that is active only while a rewarded video is
 * ready. SetUp builds the label hidden and binds the active state to the provider; Appear and
 * Desappear fade the label and its icon along with the button.
 */
#include "gui/windows/offers/AdsGreenButton.h"

#include "gui/kit/buttons/ButtonStyles.h"
#include "gui/kit/params/Bindings.h"
#include "gui/kit/params/Fades.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"
#include "ui/drawables/Atlas.h"
#include "ui/text/Font.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
constexpr float kLabelFade = 0.1f;
}

AdsGreenButton::AdsGreenButton(std::string localStringID, std::string textLayout, const std::string& fontName,
                               float fontSizePoints, UI::TextAlign align, UI::TextVAlign vAlign,
                               float iconSize)
    : Chain(ButtonStyles::GreenButton, HoveringType::SizeAndStyle)
    , _localStringID(std::move(localStringID))
    , _layout(std::move(textLayout))
    , _fontName(fontName)
    , _fontSize(fontSizePoints)
    , _iconSize(iconSize)
    , _textAlign(align)
    , _textVAlign(vAlign) {}

AdsGreenButton::~AdsGreenButton() = default;

void AdsGreenButton::SetUp() {
    Chain::SetUp();
    SetName("AdsButton");
    _label = UI::New<Helpers::IconedLabel>(
        UI::Font::Get(_fontName), UI::Unit(_fontSize, UI::UnitType::points), _textAlign, _textVAlign);
    _label->Style("width:100%;center:0;middle:0;z-index:5;").SetName("AdsButton.label").AppendTo(*this);
    // The label spans the button's whole width, so it ignores events to let presses reach the
    // button.
    _label->IgnoreEvents(true);
    _label->SetIconedTextByID(_localStringID, _layout, UI::Atlas::Sprite("buttons", kIconSprite) * _iconSize);
    _label->Hide();
    // With no provider there is nothing to bind to, so the button is switched off and set-up ends
    // before active() is used.
    if (!Nimbra::Advertisement::AdsProvider::HasActive()) {
        SetActive(false, false);
        return;
    }
    BindWhileAlive(*this, Nimbra::Advertisement::AdsProvider::active().Rewarded().IsReady(),
                   [this](bool ready) { SetActive(ready, false); });
}

// Works on the label directly, so it may be called only after SetUp.
AdsGreenButton& AdsGreenButton::SetLineHeight(float h) {
    _label->SetLineHeight(h);
    return *this;
}

void AdsGreenButton::Appear() {
    RectedButton::Appear();
    // SetUp left the label hidden, so it must be shown before a fade can be seen.
    _label->Show();
    FadeTo(*_label, 1.0f, kLabelFade);
    // The icon is faded on its own beside the label, and there may be none.
    if (UI::TexturedRect* icon = _label->Icon()) FadeTo(*icon, 1.0f, kLabelFade);
}

void AdsGreenButton::Desappear() {
    RectedButton::Desappear();
    FadeTo(*_label, 0.0f, kLabelFade);
    if (UI::TexturedRect* icon = _label->Icon()) FadeTo(*icon, 0.0f, kLabelFade);
}

} // namespace Tarvok::GUI::Components
