/*
 * Reads one product of an offer and carries out its purchase. Read stores the reward templates,
 * Rewards turns them into rewards on first use, and BuyAction grants them and retires the offer
 * once its purchase limit is reached.
 */
#include "domain/progress/offers/OfferProduct.h"

#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/root/IProgressPresenter.h"
#include "domain/progress/store/StoreState.h"

namespace Tarvok::Progress {

void CustomOfferConfig::Read(const ConfigNode& node, OfferPrefab& offer, const RewardPrefabContext& context) {
    ReadCommon(node);
    _linkedOfferPrefab = &offer;
    _maxBuyCount = node.Int("maxBuy", 1);
    if (_maxBuyCount < 1) node.Fail("maxBuy", "must be at least 1");
    salePercent_ = node.Float("sale", 0.0f);
    icon_ = LazyIcon{node.String("icon", ""), node.Float("iconScale", 1.0f)};
    for (const ConfigNode& reward : node.Array("rewards"))
        rewardsPrefabs_.push_back(ReadRewardPrefab(reward, context));
}

const std::vector<core::Ref<Reward>>& CustomOfferConfig::Rewards() const {
    if (!rewardsMade_) {
        // A flag rather than a test for an empty list, so a product without rewards is also
        // settled only once.
        rewardsMade_ = true;
        for (const core::Ref<RewardPrefab>& prefab : rewardsPrefabs_)
            rewards_.push_back(Settled(prefab->CreateReward()));
    }
    return rewards_;
}

void CustomOfferConfig::BuyAction(GameProgress& progress) const {
    OffersSection& section = progress.Store().OffersSection();
    // This reference is held to the end of the method, across the removal below.
    core::Ref<Offer> offer(section.GetOfferByPrefab(*_linkedOfferPrefab));
    if (!offer) return;
    for (const core::Ref<Reward>& reward : Rewards())
        reward->Apply(progress, "iap.offer");
    offer->CountBuy();
    progress.Presenter().CloseAllPopUps();
    // Shows the same cached rewards that were just applied, after older pop-ups are closed so that
    // this one stays open.
    progress.Presenter().ShowRewards(Rewards(), CustomChestData());
    // The purchase is already counted here: with the default limit of 1 the first purchase removes
    // the offer, with 3 the third does.
    if (offer->BuyCount().Value() >= _maxBuyCount) section.RemoveOffer(*offer);
}

} // namespace Tarvok::Progress
