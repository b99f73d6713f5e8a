/*
 * Puts an offer's product on the gold card and lets the button take it. The amount is drawn during
 * construction and stays fixed for the card's life, while price and purchase go through the shared
 * product-taking helpers.
 */
#include "gui/windows/shop/ShopGoldItemOffer.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "gui/kit/buttons/BuyButton.h"
#include "gui/windows/shop/ProductTake.h"
#include "progress/economy/AmountRewards.h"
#include "progress/offers/OfferProduct.h"
#include "progress/root/Game.h"
#include "progress/root/GameProgress.h"
#include "ui/text/label/Label.h"

#include <cmath>

namespace Tarvok::GUI::Components {

int ShopGoldItemOffer::ShownCount(const Progress::OfferProduct& product) {
    const auto& rewards = product.Config().Rewards();
    // An empty reward list and a first reward of another kind both end as null here, so both are
    // logged and shown as 0.
    const auto* gold =
        rewards.empty() ? nullptr : dynamic_cast<const Progress::Reward_Gold*>(rewards.front().Get());
    if (!gold) {
        core::Log::Error("Offer product '{}' has no gold first reward", product.UnifyName());
        return 0;
    }
    return gold->DrawAmount();
}

ShopGoldItemOffer::ShopGoldItemOffer(Progress::OfferProduct& offerProduct, float scaleFactor,
                                     std::function<void()> afterBuyAction)
    : ShopGoldItem(ShownCount(offerProduct), offerProduct.Config().Icon(), scaleFactor, offerProduct.Flags(),
                   offerProduct.Config().SalePercent())
    , _offerProduct(&offerProduct)
    , _afterBuyAction(std::move(afterBuyAction)) {}

ShopGoldItemOffer::~ShopGoldItemOffer() = default;

void ShopGoldItemOffer::SetUp() {
    ShopGoldItem::SetUp();
    // This must follow the base set-up, which writes the unavailable text and turns the button off
    // and would otherwise overwrite it.
    ProductTake::ShowPrice(buyButton(), *_offerProduct);
    if (ProductTake::Takeable(*_offerProduct))
        buyButton().SetAction(core::Keep(this, [](ShopGoldItemOffer& self) { self.Take(); }), true);
}

void ShopGoldItemOffer::Take() {
    if (_taken) return;
    // Set before the call, so a second tap that arrives during the take is ignored. A failed take
    // clears it, and the player can try again.
    _taken = true;
    if (!ProductTake::Take(*_offerProduct, _afterBuyAction)) _taken = false;
}

} // namespace Tarvok::GUI::Components
