#pragma once
// The settings of one advert placement as the configuration names it. Rewarded and
// interstitial placements read alike but are kept apart so that one cannot be passed
// for the other.
#include "core/json/Json.h"

#include <string>

namespace Nimbra::Advertisement {

struct PlacementFields {
    std::string Name;
    bool Enabled = false;
    int ShowCooldown = 0; // seconds the placement rests after it was shown

    // "enabled" counts only as a non-zero integer (or text holding one): true reads as off.
    void Parse(const core::Json& object);
};

struct RewardedPlacementConfig : PlacementFields {};
struct InterstatialPlacementConfig : PlacementFields {};

} // namespace Nimbra::Advertisement
