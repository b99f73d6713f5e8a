/*
 * Simulates the load, show and close cycle of adverts with flags, a ticker and deferred reports. A
 * load sets a loading flag that a deferred action turns into a ready one; a show spends that
 * readiness and opens the single card both kinds share. Tick counts the card down in real time,
 * and either it or Skip ends in Close, which queues the closing reports. Callers learn results
 * through reports_, raised from queued or timed actions and not inside their own call.
 */
#include "services/advertisement/LocalMediationService.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "framework/FApplication.h"
#include "framework/common/Clocks.h"
#include "framework/common/Timer.h"

namespace Nimbra::Advertisement {

// Keep holds the service until the queued action has run, so a promised report still goes out if
// the owners let go meanwhile.
void LocalMediationService::Later(std::function<void(LocalMediationService&)> action, const char* name) {
    FApplication::BeforeUpdate().Add(
        core::Keep(this, [action = std::move(action)](LocalMediationService& self) { action(self); }), name);
}

void LocalMediationService::Init(const std::string&, const std::vector<std::string>& adUnits) {
    if (inited_) return;
    inited_ = true;
    for (const std::string& unit : adUnits)
        if (unit == "rewardedvideo") ReloadRewarded(0);
}

void LocalMediationService::ReloadRewarded(float delay) {
    // One rewarded advert is held at a time. A load asked for during a show therefore turns the
    // reload after its close into a no-op.
    if (rewardedAvailable_ || rewardedLoading_) return;
    rewardedLoading_ = true;
    auto ready = [](LocalMediationService& self) {
        self.rewardedLoading_ = false;
        self.rewardedAvailable_ = true;
        self.reports_.rewardedAvailabilityChanged.Invoke(true);
    };
    // Zero still goes through the queue: MediationAds calls Init before it creates its providers,
    // so a report made on the spot would come before they exist.
    if (delay <= 0)
        Later(ready, "LocalMediationService.RewardedLoaded");
    else
        Common::Timer::Create(delay, core::Keep(this, ready), "LocalMediationService.RewardedLoaded");
}

void LocalMediationService::LoadRewardedVideo() { ReloadRewarded(0); }

void LocalMediationService::LoadInterstitial() {
    if (interstitialReady_ || interstitialLoading_) return;
    interstitialLoading_ = true;
    Later(
        [](LocalMediationService& self) {
            self.interstitialLoading_ = false;
            self.interstitialReady_ = true;
            self.reports_.interstitialReady.Invoke();
        },
        "LocalMediationService.InterstitialLoaded");
}

void LocalMediationService::ShowRewardedVideo(const std::string& placement) {
    if (showing_ || !rewardedAvailable_) {
        Later([](LocalMediationService& self) { self.reports_.rewardedShowFailed.Invoke(kShowFailedCode); },
              "LocalMediationService.ShowFailed");
        return;
    }
    // Cleared ahead of the queued report, so IsRewardedVideoAvailable is already false when this
    // call returns.
    rewardedAvailable_ = false;
    Later([](LocalMediationService& self) { self.reports_.rewardedAvailabilityChanged.Invoke(false); },
          "LocalMediationService.RewardedShown");
    Open(AdvertKind::Rewarded, placement, kRewardedSeconds);
}

void LocalMediationService::ShowInterstitial(const std::string& placement) {
    if (showing_ || !interstitialReady_) {
        Later(
            [](LocalMediationService& self) { self.reports_.interstitialShowFailed.Invoke(kShowFailedCode); },
            "LocalMediationService.ShowFailed");
        return;
    }
    interstitialReady_ = false;
    Open(AdvertKind::Interstitial, placement, kInterstitialSeconds);
}

void LocalMediationService::Open(AdvertKind kind, const std::string& placement, float seconds) {
    showing_ = true;
    card_ = AdvertCard{kind, placement, seconds};
    remaining_ = seconds;
    lastTick_ = Common::Clocks::RealTime();
    if (ticker_ && !ticker_->Removed()) ticker_->Remove();
    if (view_) view_->Show(card_, core::Weakly(this, [](LocalMediationService& self) { self.Skip(); }));
    // The service owns the ticker, so the ticker's action holds the service weakly; a strong hold
    // would tie the two in a cycle.
    ticker_ =
        Common::Timer::Create(0.0f, core::Weakly(this, [](LocalMediationService& self) { self.Tick(); }),
                              "LocalMediationService.Tick", true);
}

void LocalMediationService::Tick() {
    const double now = Common::Clocks::RealTime();
    if (!paused_) remaining_ -= static_cast<float>(now - lastTick_);
    // Moves on even while paused, so time away is not charged later: 2 s left before a 10 s pause
    // are still 2 s after it.
    lastTick_ = now;
    if (remaining_ > 0) {
        if (view_) view_->SetRemaining(remaining_);
        return;
    }
    remaining_ = 0;
    Close(true);
}

void LocalMediationService::Skip() {
    // A press that comes after the card has closed is dropped; otherwise the closing reports would
    // go out twice.
    if (showing_) Close(false);
}

void LocalMediationService::Close(bool watched) {
    showing_ = false;
    // Close runs inside the ticker's own action: remove it, but keep it alive until
    // the next card.
    if (ticker_ && !ticker_->Removed()) ticker_->Remove();
    if (view_) view_->Hide();
    // The queued action needs its own copy: showing_ is already false, so a new show may overwrite
    // card_ before it runs.
    const AdvertCard card = card_;
    Later(
        [card, watched](LocalMediationService& self) {
            const bool rewarded = card.kind == AdvertKind::Rewarded;
            // The reward goes out before the close. MediationRewardedProvider takes a close
            // without a reward as a possible skip and starts its timer.
            if (rewarded && watched) self.reports_.rewardedRewarded.Invoke(card.placement);
            if (rewarded)
                self.reports_.rewardedClosed.Invoke();
            else
                self.reports_.interstitialClosed.Invoke();
            self.reports_.impressionDataReady.Invoke(
                ImpressionData{card.placement, 0.0, rewarded ? "Rewarded Video" : "Interstitial"});
            if (rewarded) self.ReloadRewarded(kReloadSeconds);
        },
        "LocalMediationService.Closed");
}

} // namespace Nimbra::Advertisement
