/*
 * Searches an item selector's rows, in list order, for the first equipment item that meets a
 * condition, so that a tutorial can point at it. Both searches return null when nothing matches,
 * and otherwise a plain pointer to a row that the selector holds.
 */
#include "home/tutorials/scripts/EquipmentRows.h"

#include "gui/windows/selector/ItemSelector.h"
#include "gui/windows/selector/SelectorItem.h"
#include "progress/equipment/EquipmentUpgrade.h"
#include "progress/fitting/Fitting.h"
#include "progress/items/Inventory.h"
#include "progress/items/ItemEquipment.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::GUI::Tutorial {

Components::SelectorItem* EquipmentRows::FirstUnfitted(const Components::ItemSelector& selector,
                                                       const Progress::Fitting& fitting) {
    for (const core::Ref<Components::SelectorItem>& row : selector.Items()) {
        // The cast gives null for rows holding anything other than equipment, and those are passed
        // over.
        auto* item = dynamic_cast<Progress::ItemEquipment*>(&row->Item());
        if (item && !fitting.IsFitted(*item)) return row.Get();
    }
    return nullptr;
}

Components::SelectorItem* EquipmentRows::FirstUpgradable(const Components::ItemSelector& selector,
                                                         const Progress::GameProgress& progress) {
    const Progress::Fitting& fitting = progress.Inventory().Fitting();
    for (const core::Ref<Components::SelectorItem>& row : selector.Items()) {
        auto* item = dynamic_cast<Progress::ItemEquipment*>(&row->Item());
        // Being fitted is tested first, so an item in storage is never chosen, even if it could be
        // upgraded.
        if (item && fitting.IsFitted(*item) && Progress::EquipmentUpgrade::CanUpgrade(*item, progress))
            return row.Get();
    }
    return nullptr;
}

} // namespace Tarvok::GUI::Tutorial
