#pragma once
// The advert system that works with no advert service behind it: the substitute
// rewarded and interstitial providers. It offers no banner and asks for no consent.
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/MocedInterstatial.h"
#include "services/advertisement/MocedRewardprovider.h"

namespace Nimbra::Advertisement {

class ModAsdProvider : public AdsProvider {
public:
    // Builds the system and makes it the active one.
    static ModAsdProvider& Activate(bool GDPR_Accepted, IAdvertisementConfigProvider& configProvider);

    explicit ModAsdProvider(IAdvertisementConfigProvider& configProvider)
        : AdsProvider(configProvider) {}
    void SetUp() override;

    RewardedVideoProvider& Rewarded() override { return *_rewarded; }
    InterstatialVideoProvider& Interstatial() override { return *_interstatial; }
    bool bottomBannerReadyReady() const override;
    void ShowBottomBanner(const std::string& placement) override;
    void HideBottomBanner() override;
    void DisableGDPRAgreement() override;
    void EnableGDPRAgreement() override;

private:
    core::Ref<MocedRewardprovider> _rewarded;
    core::Ref<MocedInterstatial> _interstatial;
};

} // namespace Nimbra::Advertisement
