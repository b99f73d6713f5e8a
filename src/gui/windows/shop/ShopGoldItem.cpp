/*
 * Fills the general shop card for a pack of gold from values fixed at construction: count,
 * picture, flags and sale percent. The base card is set up first, because the later steps write
 * into its icon, title and button.
 */
#include "gui/windows/shop/ShopGoldItem.h"

#include "gui/kit/buttons/BuyButton.h"
#include "gui/kit/pictures/LazyTexture.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::GUI::Components {

ShopGoldItem::ShopGoldItem(int count, Progress::LazyIcon picture, float scaleFactor,
                           Progress::InapFlags flags, float salePercent)
    : FullInterractableShopItem(scaleFactor)
    , _count(count)
    , _picture(std::move(picture))
    , _flags(flags)
    , _salePercent(salePercent) {}

ShopGoldItem::~ShopGoldItem() = default;

void ShopGoldItem::SetUp() {
    FullInterractableShopItem::SetUp();
    SetName("GoldItem " + std::to_string(_count));
    Tarvok::Common::LazyTexture::For(_picture.path, _picture.scale)->SimpleBindTo(itemIcon(), scaleFactor());
    titleLabel().SetText(std::to_string(_count));
    // There is no payment service: the pack shows what it holds, and is not sold.
    buyButton().SetPrice(BuyButtonIconType::none, "");
    buyButton().priceLabel().SetMultyline(false);
    buyButton().priceLabel().SetFontSize(Nimbra::UI::Unit(S(36.0f), Nimbra::UI::UnitType::points));
    buyButton().priceLabel().SetTextByID("shop.gold.unavailable");
    buyButton().SetActive(false, false);
    // The bounds are exclusive: 30 gives a sale mark, while 0 and 100 give none.
    if (_salePercent > 0.0f && _salePercent < 100.0f) SetSaleMark(_salePercent);
    // The flag is compared as a whole value, so at most one of these marks is set, and any other
    // value sets neither.
    if (_flags == Progress::InapFlags::Advantageous)
        SetMark("shop.mark.profitably");
    else if (_flags == Progress::InapFlags::Poopular)
        SetMark("shop.mark.popular");
}

} // namespace Tarvok::GUI::Components
