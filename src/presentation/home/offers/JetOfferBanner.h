#pragma once
// A jet's offer: its look is all the designer's labels and pictures; the jet itself
// is held for whoever shows the banner.
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/offers/Offer.h"
#include "presentation/home/offers/OfferShopBanner.h"

namespace Tarvok::Emvironments::Base {

class JetOfferBanner : public OfferShopBanner {
public:
    using OfferShopBanner::OfferShopBanner;
    ~JetOfferBanner() override;

    // The offer as a single-reward offer; none when it is another kind.
    Progress::SingleRewardOffer* singleRewardOffer() const { return _singlRewardOffer.Get(); }
    // None when the offer's single reward is not a jet, or the offer is another kind.
    Progress::Reward_Plane* jetReward() const { return _jetReward.Get(); }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::SingleRewardOffer> _singlRewardOffer;
    core::Ref<Progress::Reward_Plane> _jetReward;
};

} // namespace Tarvok::Emvironments::Base
