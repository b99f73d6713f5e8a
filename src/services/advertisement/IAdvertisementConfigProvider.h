#pragma once
// What the advert providers read from the advert configuration: the rewarded side
// reads its placements, the interstitial side its placements, the pause after a
// rewarded advert and a signal when a newer configuration applies.
#include "framework/events/FEvent.h"
#include "services/advertisement/PlacementConfig.h"

#include <string_view>

namespace Nimbra::Advertisement {

class IRevardedConfigProvider {
public:
    virtual ~IRevardedConfigProvider() = default;
    virtual RewardedPlacementConfig GetRewardPlacement(std::string_view placementId) const = 0;
};

class IInterstatialConfigProvider {
public:
    virtual ~IInterstatialConfigProvider() = default;
    virtual InterstatialPlacementConfig GetInterstatialPlacement(std::string_view placementId) const = 0;
    // Seconds after a completed rewarded advert during which no interstitial shows.
    virtual int GetRewardDelay() const = 0;
    virtual Events::FEventHandler<>& OnConfigurationChanged() = 0;
};

class IAdvertisementConfigProvider : public IRevardedConfigProvider, public IInterstatialConfigProvider {};

} // namespace Nimbra::Advertisement
