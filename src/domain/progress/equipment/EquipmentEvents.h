/*
 * Pairs an equipment item with the level or tier it has just reached, and keeps the item alive for
 * as long as the event exists.
 */
#pragma once
// The bus hears each upgrade step and each reforge of an equipment item.
#include "core/Ref.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/root/ProgressEvent.h"

namespace Tarvok::Progress {

class EquipmentUpgraded final : public ProgressEvent {
public:
    EquipmentUpgraded(core::Ref<ItemEquipment> equipment, int level)
        : ProgressEvent("EquipmentUpgraded")
        , Equipment(std::move(equipment))
        , Level(level) {}
    core::Ref<ItemEquipment> Equipment;
    // The level after the step: going from 3 to 4 reports 4.
    int Level;
};

class EquipmentReforged final : public ProgressEvent {
public:
    EquipmentReforged(core::Ref<ItemEquipment> equipment, int tier)
        : ProgressEvent("EquipmentReforged")
        , Equipment(std::move(equipment))
        , Tier(tier) {}
    core::Ref<ItemEquipment> Equipment;
    // The tier after the reforge, as a plain number.
    int Tier;
};

} // namespace Tarvok::Progress
