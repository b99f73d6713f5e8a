#pragma once
// The upgrade and reforge rules of equipment. A step costs stars and a few units of
// each of the item's upgrade resources and raises the level by one up to the maximum
// of the tier; at that maximum a recipe of resources and other items reforges it
// into the next tier at the same level. Upgrades stay locked until the tutorial has
// shown the second failure.
#include "domain/progress/equipment/RequaredResources.h"
#include "domain/progress/items/ItemEquipment.h"

#include <functional>
#include <vector>

namespace Tarvok::Progress {

class GameProgress;

class EquipmentUpgrade {
public:
    // Below the tier's maximum with the stars and every upgrade resource for the step;
    // the tutorial's gate is not asked.
    static bool CheckUpgradeAbility(const ItemEquipment& item, const GameProgress& progress);
    // The same over a star balance and the item's stacks of its upgrade resources.
    static bool CheckUpgradeAbility(const ItemEquipment& item, int stars,
                                    const std::vector<RequaredResources>& resources);
    // As above, and the tutorial has unlocked upgrades.
    static bool CanUpgrade(const ItemEquipment& item, const GameProgress& progress);
    static bool CanReforge(const ItemEquipment& item);
    // One upgrade step when allowed; marks the profile dirty.
    static bool TryUpdate(ItemEquipment& item, GameProgress& progress);
    // The reforge when allowed and every material is there. Items for which
    // `isFitted` answers true are never consumed.
    static bool TryReforge(ItemEquipment& item, GameProgress& progress,
                           const std::function<bool(const ItemEquipment&)>& isFitted = {});
};

} // namespace Tarvok::Progress
