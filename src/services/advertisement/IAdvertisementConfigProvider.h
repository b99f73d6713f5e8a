#pragma once
// What the advert providers read from the advert configuration: placements, the
// pause after a rewarded advert, and a signal when a newer configuration applies.
#include "framework/events/FEvent.h"
#include "services/advertisement/PlacementConfig.h"

#include <string_view>

namespace Nimbra::Advertisement {

class IAdvertisementConfigProvider {
public:
    virtual ~IAdvertisementConfigProvider() = default;
    virtual RewardedPlacementConfig GetRewardPlacement(std::string_view placementId) const = 0;
    virtual InterstatialPlacementConfig GetInterstatialPlacement(std::string_view placementId) const = 0;
    // Seconds after a completed rewarded advert during which no interstitial shows.
    virtual int GetRewardDelay() const = 0;
    virtual Events::FEventHandler<>& OnConfigurationChanged() = 0;
};

} // namespace Nimbra::Advertisement
