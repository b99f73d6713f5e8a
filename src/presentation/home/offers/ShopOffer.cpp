/*
 * Builds a crate slot's panel from the same helpers as the bundle banners: canvas first, then
 * title strip and bottom strip, all during set-up. The title is a fixed key, so nothing shown here
 * depends on the slot.
 */
#include "presentation/home/offers/ShopOffer.h"

#include "domain/progress/economy/ChestSlot.h"
#include "presentation/home/offers/BannerParts.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

ShopOffer::ShopOffer(Progress::BuyableSlot& slot)
    : Panel(UI::Unit(80.0f, UI::UnitType::points))
    , _slot(&slot) {}

ShopOffer::~ShopOffer() = default;

void ShopOffer::SetUp() {
    Panel::SetUp();
    BaseInit();
    CreateTitle();
    CreateBottomStrip();
}

void ShopOffer::BaseInit() { Offers::BannerCanvas(*this); }

// The parent is the canvas itself, not an inner back as in the banners, so the strip carries its
// own side padding and a larger top: 42 against 17.
void ShopOffer::CreateTitle() {
    Offers::BundleTitle title = Offers::CreateBundleTitle(
        *this, "top:42;center:1;width:100%;height:70;padding:0,27,0,26;", "_titleLabel", false);
    _titleBack = title.back;
    _titleBackBorder1 = title.border1;
    _titleBackBorder2 = title.border2;
    _titleLabel = title.label;
    _titleLabel->SetTextByID(kTitleKey);
}

void ShopOffer::CreateBottomStrip() {
    _bottomStrip =
        Offers::CreateBundleStrip(*this, "bottom:40;center:1;width:100%;height:100;padding:0,27,0,26;");
}

// Uses the label and strips made by set-up, so it is meant for a panel already set up.
void ShopOffer::Appear() { Offers::SlideIn(*this); }

} // namespace Tarvok::Emvironments::Base
