/*
 * Connects an IMediationService to the game's advert providers. MediationAds sets the service up,
 * creates one provider for rewarded videos and one for interstitials, and forwards focus changes
 * and impressions itself. Requests go down through StartAction and the load calls; results come
 * back through the service's shared Reports(), where each provider binds its own handlers in
 * SetUp. The handlers hold their objects weakly, so a report that arrives after a provider has
 * gone does not reach it.
 */
#include "services/advertisement/MediationAds.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "framework/FApplication.h"
#include "framework/common/Clocks.h"

namespace Nimbra::Advertisement {

MediationRewardedProvider::MediationRewardedProvider(IMediationService& service,
                                                     IAdvertisementConfigProvider& config)
    : RewardedVideoProvider(config)
    , service_(service) {}

void MediationRewardedProvider::SetUp() { BindRewardedEvents(); }

void MediationRewardedProvider::BindRewardedEvents() {
    MediationReports& reports = service_.Reports();
    reports.rewardedClosed += Events::Delegate<>(
        this, core::Weakly(this, [](MediationRewardedProvider& self) { self.RewardedVideoAdClosedEvent(); }));
    reports.rewardedAvailabilityChanged +=
        Events::Delegate<bool>(this, core::Weakly(this, [](MediationRewardedProvider& self, bool available) {
                                   self.RewardedVideoAvailabilityChangedEvent(available);
                               }));
    reports.rewardedRewarded += Events::Delegate<const std::string&>(
        this, core::Weakly(this, [](MediationRewardedProvider& self, const std::string& placement) {
            self.RewardedVideoAdRewardedEvent(placement);
        }));
    reports.rewardedShowFailed +=
        Events::Delegate<int>(this, core::Weakly(this, [](MediationRewardedProvider& self, int code) {
                                  self.RewardedVideoAdShowFailedEvent(code);
                              }));
}

// Readiness follows the service's reports, while IsPlatformReady asks the service directly. The
// two can differ for a moment: LocalMediationService clears its flag at once and reports the
// change later.
void MediationRewardedProvider::RewardedVideoAvailabilityChangedEvent(bool available) {
    core::Log::Message("Rewarded video available: {}", available);
    SetReady(available);
}

void MediationRewardedProvider::RewardedVideoAdShowFailedEvent(int code) {
    core::Log::Message("Rewarded video show failed: {}", code);
    // The numeric code is passed on as text, so LocalMediationService's 509 becomes "509".
    ViewFailed(std::to_string(code));
}

void MediationRewardedProvider::Prepare() { service_.LoadRewardedVideo(); }

bool MediationRewardedProvider::IsPlatformReady() const { return service_.IsRewardedVideoAvailable(); }

void MediationRewardedProvider::DropSkipTimer() {
    if (_skipTimer && !_skipTimer->Removed()) _skipTimer->Remove();
    _skipTimer = nullptr;
}

bool MediationRewardedProvider::StartAction(const std::string& placementID) {
    // A close timer left from the last advert must not skip this one.
    DropSkipTimer();
    // Cleared before the show starts. Left true from the last advert, it would make
    // RewardedVideoAdClosedEvent return early, and a skipped advert would never be reported as
    // skipped.
    _rewardTaked = false;
    service_.ShowRewardedVideo(placementID);
    // True even when the service refuses the show; the refusal comes later through
    // rewardedShowFailed.
    return true;
}

// A close alone does not tell whether the advert was watched, because a service may send the
// reward after it. With the reward already in, nothing is left to do; otherwise the view counts as
// skipped once kSkipSeconds pass without one.
void MediationRewardedProvider::RewardedVideoAdClosedEvent() {
    core::Log::Message("Rewarded video closed");
    if (_rewardTaked) return;
    // A repeated close report restarts the wait instead of leaving two timers running.
    DropSkipTimer();
    _closeTime = Common::Clocks::RealTime();
    _skipTimer = Common::Timer::Create(
        kSkipSeconds, core::Weakly(this, [](MediationRewardedProvider& self) { self.ViewSkiped(); }),
        "MediationRewardedProvider.RewardedVideoAdClosedEvent");
}

// Handles both orders of reports. Reward first: the flag makes the later close do nothing. Close
// first: a reward 2 s later finds the 5 s timer pending and drops it, so the view is completed and
// not also skipped.
void MediationRewardedProvider::RewardedVideoAdRewardedEvent(const std::string& placement) {
    core::Log::Message("Rewarded video rewarded: {}", placement);
    _rewardTaked = true;
    if (_skipTimer && !_skipTimer->Removed()) {
        core::Log::Message("Reward came {:.2f} s after the close", Common::Clocks::RealTime() - _closeTime);
        DropSkipTimer();
    }
    Complited(placement);
}

MediationInterstitialProvider::MediationInterstitialProvider(IMediationService& service,
                                                             RewardedVideoProvider& rewarded,
                                                             IAdvertisementConfigProvider& config)
    : InterstatialVideoProvider(rewarded, config)
    , service_(service) {}

// Binding adds to the base set-up and does not replace it.
void MediationInterstitialProvider::SetUp() {
    InterstatialVideoProvider::SetUp();
    BindEvents();
}

void MediationInterstitialProvider::BindEvents() {
    MediationReports& reports = service_.Reports();
    reports.interstitialReady += Events::Delegate<>(
        this, core::Weakly(this, [](MediationInterstitialProvider& self) { self.AdsReady(); }));
    reports.interstitialLoadFailed += Events::Delegate<int>(
        this, core::Weakly(this, [](MediationInterstitialProvider& self, int) { self.LoadFailed(); }));
    reports.interstitialClosed += Events::Delegate<>(
        this, core::Weakly(this, [](MediationInterstitialProvider& self) { self.VideoClosed(); }));
    reports.interstitialShowFailed += Events::Delegate<int>(
        this, core::Weakly(this, [](MediationInterstitialProvider& self, int) { self.ShowFailed(); }));
}

// A failed show counts as a closed one: the caller goes on and the placement rests.
void MediationInterstitialProvider::VideoClosed() { Complited(); }
// The error code is dropped here, unlike for rewarded videos, which pass theirs to ViewFailed.
void MediationInterstitialProvider::ShowFailed() { Complited(); }

bool MediationInterstitialProvider::IsPlatformReady() const { return service_.IsInterstitialReady(); }

bool MediationInterstitialProvider::StartAction(const std::string& placementID) {
    service_.ShowInterstitial(placementID);
    return true;
}

void MediationInterstitialProvider::LoadRequest() {
    // Asked again at the moment of the call, since a retry may fire after another load has already
    // succeeded.
    if (!service_.IsInterstitialReady()) service_.LoadInterstitial();
}

// Retries wait longer each time: with _retryCount at 0, 1, 2 and 3 the delays are 5, 10, 15 and 20
// s. The next failure finds the count at 4 and schedules nothing.
void MediationInterstitialProvider::LoadFailed() {
    SetReady(false);
    if (_retryCount >= kMaxRetries) return;
    const float delay = static_cast<float>(_retryCount * 5 + 5);
    ++_retryCount;
    // The timer holds the provider weakly, so a pending retry does not keep it alive.
    Common::Timer::Create(delay,
                          core::Weakly(this, [](MediationInterstitialProvider& self) { self.LoadRequest(); }),
                          "MediationInterstitialProvider.LoadFailed");
}

MediationAds& MediationAds::Create(std::string appKey, bool consent, IAdvertisementConfigProvider& config,
                                   core::Ref<IMediationService> service) {
    auto system = core::Make<MediationAds>(std::move(appKey), consent, config, std::move(service));
    // The local Ref ends with this function, so the returned reference relies on Publish having
    // kept the system.
    MediationAds& ref = *system;
    Publish(system);
    return ref;
}

MediationAds::MediationAds(std::string appKey, bool consent, IAdvertisementConfigProvider& config,
                           core::Ref<IMediationService> service)
    : AdsProvider(config)
    , service_(std::move(service))
    , appKey_(std::move(appKey))
    , consent_(consent) {}

void MediationAds::SetUp() {
    PrepareSDK();
    CreateComponents();
    BindEvents();
}

void MediationAds::PrepareSDK() {
    // Consent is passed on before Init, so the service knows it before it starts loading;
    // LocalMediationService begins a rewarded load inside Init.
    service_->SetConsent(consent_);
    service_->Init(appKey_, {"rewardedvideo", "interstitial"});
}

void MediationAds::CreateComponents() {
    // The rewarded provider must come first, as the interstitial one takes a reference to it. Both
    // also keep plain references to the service, which this object owns.
    _rewarded = core::Make<MediationRewardedProvider>(*service_, ConfigProvider());
    _interstatial = core::Make<MediationInterstitialProvider>(*service_, *_rewarded, ConfigProvider());
}

void MediationAds::BindEvents() {
    FApplication::onFocusChanged() += Events::Delegate<Nimbra::ApplicationFocusChanged&>(
        this, core::Weakly(this, [](MediationAds& self, Nimbra::ApplicationFocusChanged& e) {
            self.ApplicationFocusChanged(e.FocusState);
        }));
    service_->Reports().impressionDataReady += Events::Delegate<const ImpressionData&>(
        this, core::Weakly(
                  this, [](MediationAds& self, const ImpressionData& data) { self.ImpressionReady(data); }));
}

void MediationAds::ApplicationFocusChanged(bool focus) {
    // Repeated states are dropped. _isFocudes starts true, so a first report of focus gained does
    // not reach the service, while a first loss pauses it.
    if (focus == _isFocudes) return;
    _isFocudes = focus;
    service_->OnApplicationPause(!focus);
}

void MediationAds::ImpressionReady(const ImpressionData& impression) {
    // A missing revenue is logged and then counted as 0.0, so the impression still reaches the
    // statistics. A present 0.0, as LocalMediationService sends, is not logged.
    if (!impression.revenue) core::Log::Message("Impression of {} without revenue", impression.placement);
    ImpressionSuccess(Statistic::AdsRevenueData(impression.placement, impression.revenue.value_or(0.0), "usd",
                                                ParseAddType(impression.adUnit)));
}

// Matches the service's unit names exactly, case included: "Interstitial" is recognised,
// "interstitial" gives Other. A service that words its units differently loses the type but not
// the impression.
Statistic::AdsType MediationAds::ParseAddType(std::string_view adUnit) {
    using Statistic::AdsType;
    if (adUnit == "Rewarded Video") return AdsType::Rewarded;
    if (adUnit == "Banner") return AdsType::Banner;
    if (adUnit == "Interstitial") return AdsType::Interstitial;
    if (adUnit == "Mrec") return AdsType::Mrec;
    if (adUnit == "Native") return AdsType::Native;
    return AdsType::Other;
}

// The service is initialised without a banner unit, so a banner is never ready and a
// request for one ends as a failed banner load would: reported, and nothing shown.
bool MediationAds::bottomBannerReadyReady() const { return false; }
void MediationAds::ShowBottomBanner(const std::string& placement) { ReportNoBanner(placement); }
void MediationAds::HideBottomBanner() {}

} // namespace Nimbra::Advertisement
