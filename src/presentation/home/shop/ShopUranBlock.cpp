/*
 * Turns the fixed pack table into cards during SetUp and passes them to the base block, which does
 * the layout.
 */
#include "presentation/home/shop/ShopUranBlock.h"

#include "domain/progress/store/StoreProduct.h"
#include "presentation/windows/shop/ShopUranItem.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::ShopItem;
using GUI::Components::ShopUranItem;

ShopUranBlock::ShopUranBlock(Progress::CurrencySection& currency)
    : Chain("shop.resources.uran") {
    (void)currency;
}

ShopUranBlock::~ShopUranBlock() = default;

void ShopUranBlock::SetUp() {
    Chain::SetUp();
    SetName("ShopUranBlock");
    std::vector<core::Ref<ShopItem>> cards;
    // Cards follow the table's order, so reordering the packs reorders the shop. Three packs fill
    // exactly one row of kRowSize.
    for (const Pack& pack : kPacks)
        cards.push_back(UI::New<ShopUranItem>(pack.uranium, pack.price,
                                              Progress::LazyIcon{pack.picture, 1.0f},
                                              static_cast<Progress::InapFlags>(pack.flags), pack.sale));
    AddItems(cards);
}

} // namespace Tarvok::Emvironments::Base
