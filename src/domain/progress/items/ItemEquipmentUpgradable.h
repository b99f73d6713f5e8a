#pragma once
// A base for equipment kinds whose upgrades are kept apart from the item; every kind
// of the game derives from ItemEquipment directly.
#include "domain/progress/items/ItemEquipment.h"

namespace Tarvok::Progress {

class ItemEquipmentUpgradable : public ItemEquipment {
public:
    using ItemEquipment::ItemEquipment;
};

} // namespace Tarvok::Progress
