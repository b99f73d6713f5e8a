#pragma once
// The line an item window shows for a battle perk that an item grants.
#include "core/Ref.h"
#include "domain/progress/items/Characteristic.h"
#include "domain/progress/items/PerkCondition.h"

namespace Tarvok::Progress {

// The line of one perk, as its battle asset describes it: the asset's own figure and
// characteristic id, so the window shows what the battle applies.
core::Ref<Characteristic> PerkCharacteristic(const PerkPrefab& perk);

} // namespace Tarvok::Progress
