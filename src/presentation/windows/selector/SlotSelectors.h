#pragma once
// The selectors of the jet's slots in one call each, as the hangar's slots and the
// mission window's booster slots open them, faded in.
#include "core/Ref.h"
#include "domain/progress/fitting/FittingSlot.h"
#include "presentation/windows/selector/ItemSelector.h"

namespace Tarvok::GUI::Components {

// The items of the slot's category, free or in this slot, fitted first, then by level.
core::Ref<ItemSelector> OpenEquipmentSelector(Progress::FittingSlotID slot);
// Every stored booster for booster slot 1 or 2, less the kind fitted in the other one.
core::Ref<ItemSelector> OpenBoosterSelector(int slot);

} // namespace Tarvok::GUI::Components
