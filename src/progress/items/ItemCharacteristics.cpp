/*
 * Turns a battle perk's JSON into a display line, taking _coef before _factor and falling back to
 * plain text when neither is set.
 */
#include "progress/items/ItemCharacteristics.h"

#include <cmath>

namespace Tarvok::Progress {

core::Ref<Characteristic> PerkCharacteristic(const core::Json& perk) {
    const auto id = static_cast<CharacteristicID>(perk.Get("perkID").AsInt(0));
    const core::Json& coef = perk.Get("_coef").IsNull() ? perk.Get("_factor") : perk.Get("_coef");
    if (coef.IsNull()) return core::Make<Characteristic_SingleString>(id);
    // A factor of 1.25 gives 25 and 0.9 gives -10.
    const float gain = std::round((coef.AsFloat(1.0f) - 1.0f) * 100.0f);
    return core::Make<Characteristic_Persent>(gain, gain, 0, id);
}

} // namespace Tarvok::Progress
