/*
 * Runs the common banner set-up, then keeps typed references to the offer and its reward, each
 * found by a dynamic cast that gives null when the kind does not match.
 */
#include "presentation/home/offers/JetOfferBanner.h"

#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/offers/Offer.h"

namespace Tarvok::Emvironments::Base {

JetOfferBanner::~JetOfferBanner() = default;

void JetOfferBanner::SetUp() {
    OfferShopBanner::SetUp();
    _singlRewardOffer = dynamic_cast<Progress::SingleRewardOffer*>(&Offer());
    if (_singlRewardOffer)
        _jetReward = core::Ref<Progress::Reward_Plane>(
            dynamic_cast<Progress::Reward_Plane*>(_singlRewardOffer->Reward().Get()));
    Style("width:1190;height:700;opacity:0;");
    SetName("JetOffer");
}

} // namespace Tarvok::Emvironments::Base
