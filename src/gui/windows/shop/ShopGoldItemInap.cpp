/*
 * Reads the catalogue pack's count, picture, flags and sale percent once, at construction, and
 * keeps the pack and the follow-up action for callers to fetch.
 */
#include "gui/windows/shop/ShopGoldItemInap.h"

namespace Tarvok::GUI::Components {

ShopGoldItemInap::ShopGoldItemInap(Progress::GoldInap& goldInap, float scaleFactor,
                                   std::function<void()> afterBuyAction)
    : ShopGoldItem(goldInap.Count(), goldInap.Picture(), scaleFactor, goldInap.Flags(),
                   static_cast<float>(goldInap.SalePercent()))
    , _goldInap(&goldInap)
    , _afterBuyAction(std::move(afterBuyAction)) {}

ShopGoldItemInap::~ShopGoldItemInap() = default;

} // namespace Tarvok::GUI::Components
