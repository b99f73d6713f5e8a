/*
 * Adds a price line to the base confirm pop-up. The constructor passes the action and the size to
 * the base and keeps price and currency, which AddComponents turns into one label of icon and
 * number.
 */
#include "presentation/home/shop/ShopConfirmPopUp.h"

#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Helpers::IconedLabel;

namespace {
constexpr float kPricePoints = 44.0f;
constexpr float kIconScale = 0.7f;
constexpr float kIconOffsetPoints = 5.0f;
} // namespace

ShopConfirmPopUp::ShopConfirmPopUp(std::function<void()> confirmAction, bool isGold, int price, int width,
                                   int height)
    : BaseConfirmPopUp(std::move(confirmAction), width, height)
    , _price(price)
    , _isGold(isGold) {}

ShopConfirmPopUp::~ShopConfirmPopUp() = default;

void ShopConfirmPopUp::SetUp() {
    BaseConfirmPopUp::SetUp();
    // Comes after the base set-up, so the components go into a pop-up that is already set up.
    CreateComponents();
}

void ShopConfirmPopUp::AddComponents() {
    _priceLabel =
        UI::New<IconedLabel>(GUI::UIParams::mainFont(), UI::Unit(kPricePoints, UI::UnitType::points),
                             UI::TextAlign::center, UI::TextVAlign::top);
    _priceLabel->Style("top:30;center:0;z-index:5;").SetName("_priceLabel");
    _priceLabel->IgnoreEvents(true).AppendTo(*this);
    const UI::AtlasSprite icon = UI::Atlas::Sprite("main", _isGold ? "icon.coin" : "icon.star") * kIconScale;
    // The marker holds the icon's place in the text, so a gold price of 500 reads as a coin
    // followed by 500. The number is the one given at construction and does not follow the slot.
    _priceLabel->SetIconedText(std::string(IconedLabel::kIconMarker) + std::to_string(_price), icon,
                               UI::Unit(kIconOffsetPoints, UI::UnitType::points),
                               UI::Unit(0.0f, UI::UnitType::points));
}

} // namespace Tarvok::Emvironments::Base
