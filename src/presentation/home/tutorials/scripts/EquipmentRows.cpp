/*
 * Both searches walk the selector's rows from the front and return the first match, or null when
 * no row qualifies. The pointer is borrowed from the selector's own reference, so a caller uses it
 * while the selector still holds that row.
 */
#include "presentation/home/tutorials/scripts/EquipmentRows.h"

#include "domain/progress/equipment/EquipmentUpgrade.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/windows/selector/ItemSelector.h"
#include "presentation/windows/selector/SelectorItem.h"

namespace Tarvok::GUI::Tutorial {

Components::SelectorItem* EquipmentRows::FirstUnfitted(const Components::ItemSelector& selector,
                                                       const Progress::Fitting& fitting) {
    for (const core::Ref<Components::SelectorItem>& row : selector.Items()) {
        // A row whose item is not equipment gives null here and is passed over.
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
        // The null test comes first because the other two dereference the item. An unfitted item
        // is skipped even if it could be upgraded: with rows unfitted, fitted but not upgradable,
        // fitted and upgradable, the third is returned.
        if (item && fitting.IsFitted(*item) && Progress::EquipmentUpgrade::CanUpgrade(*item, progress))
            return row.Get();
    }
    return nullptr;
}

} // namespace Tarvok::GUI::Tutorial
