/*
 * Shows an offer's product on the gold card, with the picture and sale percent from its config and
 * the amount from its first reward.
 */
#include "presentation/windows/shop/ShopGoldItemOffer.h"

#include "core/Log.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/offers/OfferProduct.h"

namespace Tarvok::GUI::Components {

int ShopGoldItemOffer::ShownCount(const Progress::OfferProduct& product) {
    const auto& rewards = product.Config().Rewards();
    // An empty list and a first reward of another kind both give null here, and so a logged error
    // and a count of 0.
    const auto* gold =
        rewards.empty() ? nullptr : dynamic_cast<const Progress::Reward_Gold*>(rewards.front().Get());
    if (!gold) {
        core::Log::Error("Offer product '{}' has no gold first reward", product.UnifyName());
        return 0;
    }
    return gold->Amount();
}

// ShownCount runs before the base card is constructed, so it must stay static.
ShopGoldItemOffer::ShopGoldItemOffer(Progress::OfferProduct& offerProduct, float scaleFactor,
                                     std::function<void()> afterBuyAction)
    : ShopGoldItem(offerProduct, ShownCount(offerProduct), offerProduct.Config().Icon(), scaleFactor,
                   offerProduct.Config().SalePercent(), std::move(afterBuyAction))
    , _offerProduct(&offerProduct) {}

ShopGoldItemOffer::~ShopGoldItemOffer() = default;

} // namespace Tarvok::GUI::Components
