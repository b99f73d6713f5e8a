/*
 * Goes through the conditions of one equipment item at a time in file order, remembering the
 * lowest minTier met so far, and reports a condition whose tier is not below it.
 */
#include "baker/data/EquipmentEntitiesCheck.h"

#include "baker/framework/Pass.h"

#include <fmt/format.h>

namespace bake {

void CheckEquipmentEntities(const Json& items, Findings& findings) {
    const Json* equipment = items.IsObject() ? items.Find("equipment") : nullptr;
    if (!equipment || !equipment->IsArray()) return;
    for (const Json& item : equipment->Items()) {
        const Json* conditions = item.IsObject() ? item.Find("entities") : nullptr;
        if (!conditions || !conditions->IsArray()) continue;
        // The earlier condition of the lowest tier, and that tier.
        const Json* lowest = nullptr;
        // Has no meaning until lowest is set, which is why the test below asks for lowest first.
        double lowestTier = 0.0;
        for (const Json& condition : conditions->Items()) {
            const Json* tier = condition.IsObject() ? condition.Find("minTier") : nullptr;
            if (!tier || !tier->IsNumber()) continue;
            // Tiers listed as 3, 1, 2 give one finding, for the 2: whatever meets 2 has already
            // met 1. An equal tier is reported as well.
            if (lowest && tier->Number() >= lowestTier) {
                findings.Add(fmt::format("{}:{}: never chosen: the earlier {} (minTier {}) already takes "
                                         "every tier from {} up; list the higher tiers first",
                                         tier->File(), tier->Place(), lowest->Path(), lowestTier,
                                         tier->Number()));
                continue;
            }
            lowest = &condition;
            lowestTier = tier->Number();
        }
    }
}

} // namespace bake
