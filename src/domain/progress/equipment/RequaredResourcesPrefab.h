#pragma once
// One resource with a fixed count for each tier: a price table by tier, where the
// upgrade steps of the game's items price their resources along the level curve of
// RequaredResources instead.
#include "domain/progress/items/ItemID.h"

#include <array>
#include <stdexcept>

namespace Tarvok::Progress {

struct RequaredResourcesPrefab {
    ResourceID _material = ResourceID::Condensator;
    int _t1Count = 0;
    int _t2Count = 0;
    int _t3Count = 0;
    int _t4Count = 0;

    ResourceID Material() const { return _material; }
    std::array<int, 4> CountByTiers() const { return {_t1Count, _t2Count, _t3Count, _t4Count}; }
    // Throws std::invalid_argument "Unknown Tier for resource" outside tiers 1 to 4.
    int GetCount(ItemTier tier) const {
        switch (tier) {
        case ItemTier::tier_1:
            return _t1Count;
        case ItemTier::tier_2:
            return _t2Count;
        case ItemTier::tier_3:
            return _t3Count;
        case ItemTier::tier_4:
            return _t4Count;
        }
        throw std::invalid_argument("Unknown Tier for resource");
    }
};

} // namespace Tarvok::Progress
