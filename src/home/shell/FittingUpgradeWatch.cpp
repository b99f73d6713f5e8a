/*
 * Looks through five equipment slots for an item that can be upgraded and publishes the yes or no
 * answer, either on request or when enough time has built up in Tick.
 */
#include "home/shell/FittingUpgradeWatch.h"

#include "progress/equipment/EquipmentUpgrade.h"
#include "progress/fitting/Fitting.h"
#include "progress/items/Inventory.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::Emvironments::Base {

using Progress::FittingSlotID;

void FittingUpgradeWatch::Refresh(const Progress::GameProgress& progress) {
    sinceLook_ = 0.0f;
    Progress::Fitting& fitting = progress.Inventory().Fitting();
    bool any = false;
    // Empty slots are skipped, and the first upgradable item ends the search because one is
    // enough.
    for (FittingSlotID slot : {FittingSlotID::MainGun, FittingSlotID::SecondaryGun, FittingSlotID::Armor,
                               FittingSlotID::Drone_1, FittingSlotID::Drone_2}) {
        const Progress::ItemEquipment* item = fitting.Equipment(slot);
        if (item && Progress::EquipmentUpgrade::CanUpgrade(*item, progress)) {
            any = true;
            break;
        }
    }
    value_.Set(any);
}

// The timer starts at a full period, so the first tick looks at once. Refresh sets it to zero and
// drops any excess: a single tick of 2 s causes one look, not four.
void FittingUpgradeWatch::Tick(float deltaSeconds, const Progress::GameProgress& progress) {
    sinceLook_ += deltaSeconds;
    if (sinceLook_ >= kPeriodSeconds) Refresh(progress);
}

} // namespace Tarvok::Emvironments::Base
