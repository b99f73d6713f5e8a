#pragma once
// A rewarded provider that needs no advert service: always able to show, its
// readiness flips every third clock tick, and each advert completes 0.75 s after it
// starts. Used where adverts must work with no service behind them.
#include "services/advertisement/RewardedVideoProvider.h"

namespace Nimbra::Advertisement {

class MocedRewardprovider : public RewardedVideoProvider {
public:
    static constexpr float kRewardSeconds = 0.75f;
    static constexpr const char* kTimerName = "MocedRewardprovider.RevardStartAction";

    explicit MocedRewardprovider(IRevardedConfigProvider& configProvider)
        : RewardedVideoProvider(configProvider) {}
    void SetUp() override;
    bool IsPlatformReady() const override { return true; }

protected:
    bool StartAction(const std::string& placementID) override;

private:
    void TimerTick();
    int ticks_ = 0;
    bool ready_ = false;
};

} // namespace Nimbra::Advertisement
