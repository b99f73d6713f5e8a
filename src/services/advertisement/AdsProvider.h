#pragma once
// The one advert system of the run, reached by every caller as AdsProvider::active().
// It owns the rewarded and interstitial providers; a second system is refused.
#include "core/Ref.h"
#include "framework/statistic/MetricsEvents.h"
#include "services/advertisement/IAdvertisementConfigProvider.h"

namespace Nimbra::Advertisement {

class RewardedVideoProvider;
class InterstatialVideoProvider;

class AdsProvider : public core::Object {
public:
    // Throws until a system is active.
    static AdsProvider& active();
    static bool HasActive();

    virtual RewardedVideoProvider& Rewarded() = 0;
    virtual InterstatialVideoProvider& Interstatial() = 0;
    virtual void InitSystem() {}
    virtual bool bottomBannerReadyReady() const = 0;
    virtual void ShowBottomBanner(const std::string& placement) = 0;
    virtual void HideBottomBanner() = 0;
    virtual void DisableGDPRAgreement() = 0;
    virtual void EnableGDPRAgreement() = 0;

    IAdvertisementConfigProvider& ConfigProvider() { return configProvider_; }
    void ImpressionSuccess(const Statistic::AdsRevenueData& revenueData);
    bool bottomBannerEnabled = false;

protected:
    // Throws "Advirtisement system already inited" when one is active.
    explicit AdsProvider(IAdvertisementConfigProvider& configProvider);
    // The factory of a concrete system publishes it once it is built.
    static void Publish(core::Ref<AdsProvider> system);
    // A system without a bottom banner answers a request for one as a failed advert:
    // "failed" = "no banner" in the "advertisement" event; nothing is shown.
    static void ReportNoBanner(const std::string& placement);

private:
    IAdvertisementConfigProvider& configProvider_;
};

} // namespace Nimbra::Advertisement
