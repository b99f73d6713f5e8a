/*
 * Fills the shop card with a gold pack and sells it from the buy button. SetUp needs the base card
 * built first, since it writes into the title, icon and button made there. A tap on the button
 * goes through Take to ProductTake, which pays, grants and runs the follow-up.
 */
#include "presentation/windows/shop/ShopGoldItem.h"

#include "core/Deferred.h"
#include "presentation/kit/buttons/BuyButton.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/windows/shop/ProductTake.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::GUI::Components {

namespace {
// The widest a price may stand inside the 360-point button.
constexpr float kPriceWidthPoints = 320.0f;
} // namespace

ShopGoldItem::ShopGoldItem(Progress::ClientConsumableInap& product, int count, Progress::LazyIcon picture,
                           float scaleFactor, float salePercent, std::function<void()> afterBuyAction)
    : FullInterractableShopItem(scaleFactor)
    , _product(&product)
    , _afterBuyAction(std::move(afterBuyAction))
    , _count(count)
    , _picture(std::move(picture))
    , _flags(product.Flags())
    , _salePercent(salePercent) {}

ShopGoldItem::~ShopGoldItem() = default;

void ShopGoldItem::SetUp() {
    FullInterractableShopItem::SetUp();
    SetName("GoldItem " + std::to_string(_count));
    Tarvok::Common::LazyTexture::For(_picture)->SimpleBindTo(itemIcon(), scaleFactor());
    titleLabel().SetText(std::to_string(_count));
    ProductTake::ShowPrice(buyButton(), *_product);
    buyButton().priceLabel().SetMultyline(false);
    // S scales by the card's factor: at 0.5 the font is 18 points and the price may be 160 wide.
    buyButton().priceLabel().SetFontSize(Nimbra::UI::Unit(S(36.0f), Nimbra::UI::UnitType::points));
    // A price in words ("watch an advert") shrinks to stay inside its button in every language.
    GUI::LabelExtention::AutoRecalcSizeByWidth(buyButton().priceLabel(), S(kPriceWidthPoints), S(36.0f));
    if (ProductTake::Takeable(*_product))
        buyButton().SetAction(core::Keep(this, [](ShopGoldItem& self) { self.Take(); }), true);
    // Both ends are excluded: 0 and 100 show no sale mark, 25 does.
    if (_salePercent > 0.0f && _salePercent < 100.0f) SetSaleMark(_salePercent);
    if (_flags == Progress::InapFlags::Advantageous)
        SetMark("shop.mark.profitably");
    else if (_flags == Progress::InapFlags::Poopular)
        SetMark("shop.mark.popular");
}

void ShopGoldItem::Take() {
    if (_taken) return;
    // Set before the call, so another call during the take or after a grant returns at once; a
    // refusal, such as too few stars, clears it for another try.
    _taken = true;
    if (!ProductTake::Take(*_product, _afterBuyAction)) _taken = false;
}

} // namespace Tarvok::GUI::Components
