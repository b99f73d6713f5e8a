#pragma once
// The advert service of this build: instead of a network's video it shows a short
// full-screen card of our own with a count-down and a skip button, and reports
// exactly as a mediation service would, always on a later frame. Watching to the
// end earns the reward; skipping closes without one.
#include "framework/common/Timer.h"
#include "services/advertisement/IMediationService.h"

#include <functional>
#include <string>

namespace Nimbra::Advertisement {

enum class AdvertKind { Rewarded, Interstitial };

struct AdvertCard {
    AdvertKind kind = AdvertKind::Rewarded;
    std::string placement;
    float seconds = 0;
};

// The picture of the card; the service works without one (tests, headless runs).
class IAdvertCardView {
public:
    virtual ~IAdvertCardView() = default;
    // onSkip is the skip button: it closes the card early.
    virtual void Show(const AdvertCard& card, std::function<void()> onSkip) = 0;
    virtual void SetRemaining(float seconds) = 0;
    virtual void Hide() = 0;
};

class LocalMediationService : public IMediationService {
public:
    static constexpr float kRewardedSeconds = 5.0f;
    static constexpr float kInterstitialSeconds = 3.0f;
    static constexpr float kReloadSeconds = 1.0f;
    static constexpr int kShowFailedCode = 509;

    // The view must outlive the service or be replaced by null first.
    void SetView(IAdvertCardView* view) { view_ = view; }

    void SetConsent(bool consent) override { consent_ = consent; }
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void OnApplicationPause(bool paused) override { paused_ = paused; }
    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial(const std::string& placement) override;
    MediationReports& Reports() override { return reports_; }

    // The skip button.
    void Skip();
    bool Showing() const { return showing_; }
    float Remaining() const { return remaining_; }
    bool Consent() const { return consent_; }

private:
    void Later(std::function<void(LocalMediationService&)> action, const char* name);
    void Open(AdvertKind kind, const std::string& placement, float seconds);
    void Tick();
    void Close(bool watched);
    void ReloadRewarded(float delay);

    MediationReports reports_;
    IAdvertCardView* view_ = nullptr;
    bool inited_ = false;
    bool consent_ = false;
    bool paused_ = false;
    bool rewardedAvailable_ = false;
    bool rewardedLoading_ = false;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    bool showing_ = false;
    AdvertCard card_;
    float remaining_ = 0;
    double lastTick_ = 0;
    core::Ref<Common::Timer> ticker_;
};

} // namespace Nimbra::Advertisement
