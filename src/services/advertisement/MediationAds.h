/*
 * Declares the two providers and the system that owns them, all three working on one
 * IMediationService. MediationAds holds the service by Ref and the providers hold it by plain
 * reference, so they depend on their owner. SetUp has to run before Rewarded() or Interstatial()
 * is used, because it creates the objects they dereference.
 */
#pragma once
// The live advert system over the ad-mediation service: initialises it, turns its
// reports into provider results, pauses it while the game is out of focus, retries
// interstitial loads, and passes each impression's revenue to analytics.
#include "core/Ref.h"
#include "framework/common/Timer.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/IMediationService.h"
#include "services/advertisement/InterstatialVideoProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"

#include <memory>

namespace Nimbra::Advertisement {

// Turns rewarded reports into one of three results: completed, skipped or failed. The state below
// covers a single show and is reset by StartAction.
class MediationRewardedProvider : public RewardedVideoProvider {
public:
    MediationRewardedProvider(IMediationService& service, IAdvertisementConfigProvider& config);
    void SetUp() override;
    // Only asks for a load.
    void Prepare() override;
    bool IsPlatformReady() const override;

    // How long a reward may trail the close before the view counts as skipped.
    static constexpr float kSkipSeconds = 5.0f;

protected:
    bool StartAction(const std::string& placementID) override;

private:
    void BindRewardedEvents();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdRewardedEvent(const std::string& placement);
    void RewardedVideoAdShowFailedEvent(int code);
    void DropSkipTimer();

    IMediationService& service_;
    // Null or removed when no close is waiting for its reward; DropSkipTimer accepts both.
    core::Ref<Common::Timer> _skipTimer;
    // Real time of the last close, used only to log how late a reward came.
    double _closeTime = 0;
    // Set by the reward report, so that the close after it starts no skip timer.
    bool _rewardTaked = false;
};

// Has no skipped or failed result: a close and a failed show both complete the action.
class MediationInterstitialProvider : public InterstatialVideoProvider {
public:
    MediationInterstitialProvider(IMediationService& service, RewardedVideoProvider& rewarded,
                                  IAdvertisementConfigProvider& config);
    void SetUp() override;
    void Prepare() override { LoadRequest(); }
    bool IsPlatformReady() const override;

    // Retries after failed loads, not counting the first load: four retries allow five attempts.
    static constexpr int kMaxRetries = 4;

protected:
    bool StartAction(const std::string& placementID) override;

private:
    void BindEvents();
    void AdsReady() { SetReady(true); }
    void LoadRequest();
    void LoadFailed();
    void VideoClosed();
    void ShowFailed();

    IMediationService& service_;
    // Also sets the next delay, _retryCount * 5 + 5 seconds.
    int _retryCount = 0;
};

class MediationAds : public AdsProvider {
public:
    // Builds the system over the service and makes it the active one.
    static MediationAds& Create(std::string appKey, bool consent, IAdvertisementConfigProvider& config,
                                core::Ref<IMediationService> service);

    MediationAds(std::string appKey, bool consent, IAdvertisementConfigProvider& config,
                 core::Ref<IMediationService> service);
    void SetUp() override;

    RewardedVideoProvider& Rewarded() override { return *_rewarded; }
    InterstatialVideoProvider& Interstatial() override { return *_interstatial; }
    bool bottomBannerReadyReady() const override;
    void ShowBottomBanner(const std::string& placement) override;
    void HideBottomBanner() override;
    void DisableGDPRAgreement() override { service_->SetConsent(false); }
    void EnableGDPRAgreement() override { service_->SetConsent(true); }

    IMediationService& Service() { return *service_; }
    static Statistic::AdsType ParseAddType(std::string_view adUnit);

private:
    void PrepareSDK();
    void CreateComponents();
    void BindEvents();
    void ApplicationFocusChanged(bool focus);
    void ImpressionReady(const ImpressionData& impression);

    // Declared before the providers, so it is destroyed after the system's hold on them; they
    // refer to it without owning it.
    core::Ref<IMediationService> service_;
    std::string appKey_;
    bool consent_;
    core::Ref<MediationRewardedProvider> _rewarded;
    // Refers to _rewarded, hence declared after it and released first.
    core::Ref<MediationInterstitialProvider> _interstatial;
    bool _isFocudes = true;
};

} // namespace Nimbra::Advertisement
