#pragma once
// The interstitial entry point. TryStart always calls back exactly once on a later
// frame, whether an advert was shown or not. Interstitials rest per placement after
// each show, wait out the configured delay after every completed rewarded advert,
// and stay away until a time other parts may set.
#include "core/Ref.h"
#include "framework/events/Multicast.h"
#include "services/advertisement/IAdvertisementConfigProvider.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Nimbra::Advertisement {

class InterstatialVideoProvider;
class RewardedVideoProvider;

// The rest of one interstitial placement, in local Unix seconds.
class IterstatialPlacementState {
public:
    IterstatialPlacementState(std::string placementID, const InterstatialPlacementConfig& config);
    void ConfigChanged(const InterstatialPlacementConfig& config);
    void StartCooldown();
    void SetCooldown(int32_t cooldown);
    bool IsAvailable() const;

    std::string PlacementID;
    bool Enabled = false;

private:
    int32_t _cooldownDelay = 0;
    int32_t _cooldownTime = 0;
};

class InterstatialVideoProvider : public core::Object {
public:
    using ResultCallback = std::function<void()>;

    InterstatialVideoProvider(RewardedVideoProvider& rewarded, IInterstatialConfigProvider& configProvider);
    void SetUp() override;

    // A second call while one waits completes the first one on the next frame.
    void TryStart(ResultCallback resultCallback, std::string placementID);
    void SuppressUntill(int32_t suppressTime);
    void AddInterstitialCooldown(const std::string& placementID, int32_t addTime);
    IterstatialPlacementState& GetPlacement(const std::string& placementID);

    virtual void Prepare() = 0;
    virtual bool IsPlatformReady() const = 0;
    bool IsReady() const { return isReady_; }

    static Events::Multicast<const std::string&>& OnComplited();
    static Events::Multicast<const std::string&>& OnViewFailed();

    // What the service adapter reports.
    void SetReady(bool ready) { isReady_ = ready; }
    void Complited();
    void ViewFailed(const std::string& error);

protected:
    virtual bool StartAction(const std::string& placementID) = 0;

private:
    void ConfigurationChanged();
    void RewardCompited(const std::string& placement);
    void Continue();

    RewardedVideoProvider& rewarded_;
    std::vector<IterstatialPlacementState> _placements;
    IInterstatialConfigProvider& _configProvider;
    int32_t _rewardDalay = 0;
    int32_t _suppressTime = 0;
    bool isReady_ = false;
    std::string _lastPlacementID;
    ResultCallback _showRewardCallback;
};

} // namespace Nimbra::Advertisement
