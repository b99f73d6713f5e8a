/*
 * Makes one card for each gold lot of the currency section and hands them in one call to the base
 * block, which places them.
 */
#include "presentation/home/shop/ShopGoldBlock.h"

#include "domain/progress/store/StoreProduct.h"
#include "presentation/windows/shop/ShopGoldItemInap.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::ShopGoldItemInap;
using GUI::Components::ShopItem;

// The section is kept by plain reference, so it must live at least until SetUp has read its lots.
ShopGoldBlock::ShopGoldBlock(Progress::CurrencySection& currencyInfo)
    : Chain("shop.resources.gold")
    , _currencyInfo(currencyInfo) {}

ShopGoldBlock::~ShopGoldBlock() = default;

void ShopGoldBlock::SetUp() {
    Chain::SetUp();
    SetName("ShopGoldBlock");
    std::vector<core::Ref<ShopItem>> cards;
    for (const core::Ref<Progress::GoldInap>& lot : _currencyInfo.GoldLots())
        cards.push_back(UI::New<ShopGoldItemInap>(*lot, 1.0f, nullptr));
    AddItems(cards);
}

} // namespace Tarvok::Emvironments::Base
