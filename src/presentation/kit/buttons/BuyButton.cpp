/*
 * Puts an iconed price label on the green nine-slice button, in a large and a small form. Each
 * SetUp creates the label, which the other methods then use unchecked, so it must run first. The
 * large button can change its price later through SetPrice, while the small one writes its price
 * once. Label and icon are faded by separate calls, as two elements.
 */
#include "presentation/kit/buttons/BuyButton.h"

#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Helpers::IconedLabel;

namespace {
constexpr float kIconVOffsetPoints = 5.0f;
// The small button's price has a fixed size; the large one's is scaled by its constructor
// argument.
constexpr float kSmallPriceSizePoints = 44.0f;
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
const char* IconName(BuyButtonIconType type) {
    return type == BuyButtonIconType::coin ? "icon.coin" : "icon.star";
}
} // namespace

BuyButton::BuyButton(BuyButtonIconType iconType, std::string price, float scaleFactor)
    : Chain(ButtonStyles::GreenButton, HoveringType::SizeAndStyle)
    , scaleFactor_(scaleFactor)
    , _priceString(std::move(price))
    , _iconType(iconType) {}

BuyButton::~BuyButton() = default;

// The price given to the constructor is only stored there; the last step here writes it, once the
// label exists.
void BuyButton::SetUp() {
    Chain::SetUp();
    Style("width:480;height:165;").SetName("BuyButton");
    SetColor(core::Vec4(1.0f, 1.0f, 1.0f, kFaintOpacity));
    priceLabel_ = UI::New<IconedLabel>(UIParams::mainFont(), Points(kPriceSizePoints * scaleFactor_),
                                       UI::TextAlign::center, UI::TextVAlign::top);
    // Font size and top offset share one product, so they scale together: a factor of 0.5 gives a
    // 24-point price placed 24 down.
    priceLabel_->Style("width:100%;center:0;z-index:5;")
        .Top(kPriceSizePoints * scaleFactor_)
        .SetName("_priceLabel");
    priceLabel_->IgnoreEvents(true).AppendTo(*this);
    SetPrice(_iconType, _priceString);
}

void BuyButton::SetPrice(BuyButtonIconType iconType, const std::string& price) {
    // An empty price becomes a single space, so the label is not given an empty string. The copy
    // also matters because price may refer to _priceString itself, as in the call from SetUp.
    const std::string shown = price.empty() ? " " : price;
    _priceString = shown;
    _iconType = iconType;
    if (iconType == BuyButtonIconType::none) {
        // The icon pointer is tested because a label that has had no iconed text may have none to
        // hide.
        if (UI::TexturedRect* icon = priceLabel_->Icon()) icon->Hide();
        priceLabel_->SetText(shown, true);
        return;
    }
    // The marker in front of the text puts the icon before the price.
    priceLabel_->SetIconedText(std::string(IconedLabel::kIconMarker) + shown,
                               UI::Atlas::Sprite("main", IconName(iconType)), Points(kIconVOffsetPoints),
                               Points(0));
}

BuyButton& BuyButton::SetLabelStyle(UI::Unit fontSize, UI::Unit top) {
    priceLabel_->SetFontSize(fontSize);
    priceLabel_->Top(top);
    return *this;
}

BuyButton& BuyButton::SetLabelStyle(float fontSizePoints, float topPoints) {
    return SetLabelStyle(Points(fontSizePoints), Points(topPoints));
}

void BuyButton::Appear() {
    RectedButton::Appear();
    priceLabel_->Appear();
}

void BuyButton::Desappear() {
    RectedButton::Desappear();
    FadeTo(*priceLabel_, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
    // The icon gets its own fade, since the label's fade above is aimed at the label element.
    if (UI::TexturedRect* icon = priceLabel_->Icon()) FadeTo(*icon, 0.0f, UIParams::appearTime);
}

BuyButtonSmall::BuyButtonSmall(bool isGold, int price)
    : Chain(ButtonStyles::GreenButton, HoveringType::SizeAndStyle)
    , price_(price)
    , isGold_(isGold) {}

BuyButtonSmall::~BuyButtonSmall() = default;

void BuyButtonSmall::SetUp() {
    Chain::SetUp();
    Style("width:330;height:116;").SetName("BuyButtonSmall");
    // The sprite is shrunk to 0.7 of its size before the label receives it.
    const UI::AtlasSprite icon = UI::Atlas::Sprite("main", isGold_ ? "icon.coin" : "icon.star") * kIconScale;
    priceLabel_ = UI::New<IconedLabel>(UIParams::mainFont(), Points(kSmallPriceSizePoints),
                                       UI::TextAlign::center, UI::TextVAlign::top);
    priceLabel_->Style("top:32;center:0;z-index:5;opacity:0;").SetName("_priceLabel");
    priceLabel_->IgnoreEvents(true).AppendTo(*this);
    priceLabel_->SetIconedText(std::string(IconedLabel::kIconMarker) + std::to_string(price_), icon,
                               Points(kIconVOffsetPoints), Points(0));
    // Done after SetIconedText, which supplies the icon; the label's opacity:0 style is not relied
    // on to hide it.
    if (UI::TexturedRect* iconRect = priceLabel_->Icon()) iconRect->SetOpacity(0.0f);
}

void BuyButtonSmall::Appear() {
    RectedButton::Appear();
    FadeTo(*priceLabel_, 1.0f, UIParams::appearTime);
    if (UI::TexturedRect* icon = priceLabel_->Icon()) FadeTo(*icon, 1.0f, UIParams::appearTime);
}

} // namespace Tarvok::GUI::Components
