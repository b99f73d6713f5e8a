#pragma once
// The line an item window shows for a battle perk that an item grants.
#include "core/Ref.h"
#include "core/json/Json.h"
#include "progress/items/Characteristic.h"

namespace Tarvok::Progress {

// The line of one perk: its id names the template "characteristic.<perkID>", and a
// "_coef" or "_factor" shows as the gain in percent.
core::Ref<Characteristic> PerkCharacteristic(const core::Json& perk);

} // namespace Tarvok::Progress
