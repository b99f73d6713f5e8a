/*
 * Hands a catalogue gold pack's count, picture and sale percent to the gold card, which does the
 * showing and selling, and keeps a typed reference to the pack.
 */
#include "presentation/windows/shop/ShopGoldItemInap.h"

namespace Tarvok::GUI::Components {

ShopGoldItemInap::ShopGoldItemInap(Progress::GoldInap& goldInap, float scaleFactor,
                                   std::function<void()> afterBuyAction)
    : ShopGoldItem(goldInap, goldInap.Count(), goldInap.Picture(), scaleFactor,
                   static_cast<float>(goldInap.SalePercent()), std::move(afterBuyAction))
    , _goldInap(&goldInap) {}

ShopGoldItemInap::~ShopGoldItemInap() = default;

} // namespace Tarvok::GUI::Components
