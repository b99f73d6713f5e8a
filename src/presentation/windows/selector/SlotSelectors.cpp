/*
 * Opens a ready item selector for an equipment or booster slot: each function joins a title id, an
 * item source and its processors, shows the selector with Appear and hands it to the caller.
 */
#include "presentation/windows/selector/SlotSelectors.h"

#include "presentation/windows/selector/ItemSelector.h"
#include "presentation/windows/selector/ItemSources.h"

#include <string>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Progress::Fitting;
using Progress::FittingSlot;
using Progress::FittingSlotID;

core::Ref<ItemSelector> OpenEquipmentSelector(FittingSlotID slot) {
    // The title follows the slot's category, so slots of one category share it.
    auto selector = UI::New<ItemSelector>("hangar.selector.title." +
                                              std::to_string(static_cast<int>(FittingSlot::CategoryOf(slot))),
                                          std::make_shared<EquiplemtItemSource>(slot),
                                          ItemSelector::Processors{std::make_shared<EquipmentFilter>(slot),
                                                                   std::make_shared<EquipementSorter>(slot)});
    selector->Appear();
    return selector;
}

core::Ref<ItemSelector> OpenBoosterSelector(int slot) {
    // Slot 1 gives the filter 2, and any other value gives it 1, so callers must pass 1 or 2.
    auto selector =
        UI::New<ItemSelector>("hangar.equipment.boosters", std::make_shared<BoosterItemSource>(slot),
                              ItemSelector::Processors{std::make_shared<BoosterFilter>(slot == 1 ? 2 : 1)});
    selector->Appear();
    return selector;
}

} // namespace Tarvok::GUI::Components
