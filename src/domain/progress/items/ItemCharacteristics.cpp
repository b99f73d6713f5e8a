/*
 * Turns a perk's own description into a display line: percentage perks show current and upgraded
 * figures.
 */
#include "domain/progress/items/ItemCharacteristics.h"

namespace Tarvok::Progress {

core::Ref<Characteristic> PerkCharacteristic(const PerkPrefab& perk) {
    using Shown = Battle::BackEnd::PerkCharacteristic;
    const Shown shown = perk.GetCharacteristic();
    const CharacteristicID id = shown.Id;
    if (shown.Type == Shown::Kind::Persent)
        return core::Make<Characteristic_Persent>(shown.Current, shown.Upgraded, shown.Precision, id,
                                                  shown.Invert);
    // Any other kind of perk shows its text id alone, without figures.
    return core::Make<Characteristic_SingleString>(id);
}

} // namespace Tarvok::Progress
