#pragma once
// The lines an item window lists for an item: its basic stats first, then one line
// per battle perk. An equipment perk that its tier has not reached yet is an ability
// marked with the tier that unlocks it; a booster's perk is always an ability.
// A booster's first line says how long it lasts or that it serves one battle.
#include "core/Ref.h"
#include "core/json/Json.h"
#include "progress/items/Characteristic.h"

#include <vector>

namespace Tarvok::Progress {

class InventoryItem;

using CharacteristicList = std::vector<core::Ref<Characteristic>>;

// The line of one perk: its id names the template "characteristic.<perkID>", and a
// "_coef" or "_factor" shows as the gain in percent.
core::Ref<Characteristic> PerkCharacteristic(const core::Json& perk);
// A new list on every call; empty for resources and currencies.
CharacteristicList GetCharacteristics(const InventoryItem& item);

} // namespace Tarvok::Progress
