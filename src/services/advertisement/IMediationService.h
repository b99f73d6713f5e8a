/*
 * Splits the traffic with a mediation service into virtual commands going out and a bundle of
 * multicasts coming back. The load and show commands return nothing, so a caller subscribes
 * through Reports() first and learns the outcome there.
 */
#pragma once
// The ad-mediation service as the adapter sees it: commands, and reports that may
// arrive from outside the frame loop.
#include "core/Ref.h"
#include "framework/events/Multicast.h"

#include <optional>
#include <string>
#include <vector>

namespace Nimbra::Advertisement {

struct ImpressionData {
    std::string placement;
    // Empty means that no revenue figure came with the impression, which differs from a reported
    // 0.
    std::optional<double> revenue;
    std::string adUnit;
};

struct MediationReports {
    Events::Multicast<> rewardedClosed;
    // Carries the new state, so a listener need not query IsRewardedVideoAvailable.
    Events::Multicast<bool> rewardedAvailabilityChanged;
    Events::Multicast<const std::string&> rewardedRewarded; // placement name
    Events::Multicast<int> rewardedShowFailed;              // error code
    Events::Multicast<> interstitialReady;
    Events::Multicast<int> interstitialLoadFailed;
    Events::Multicast<> interstitialClosed;
    Events::Multicast<int> interstitialShowFailed;
    Events::Multicast<const ImpressionData&> impressionDataReady;
};

class IMediationService : public core::Object {
public:
    virtual void SetConsent(bool consent) = 0;
    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    // Returned by mutable reference because listeners add themselves to its members.
    virtual MediationReports& Reports() = 0;
};

} // namespace Nimbra::Advertisement
