#include "progress/items/ItemCharacteristics.h"

#include "progress/items/BoosterItems.h"
#include "progress/items/ItemEquipment.h"

#include <cmath>

namespace Tarvok::Progress {

core::Ref<Characteristic> PerkCharacteristic(const core::Json& perk) {
    const auto id = static_cast<CharacteristicID>(perk.Get("perkID").AsInt(0));
    const core::Json& coef = perk.Get("_coef").IsNull() ? perk.Get("_factor") : perk.Get("_coef");
    if (coef.IsNull()) return core::Make<Characteristic_SingleString>(id);
    const float gain = std::round((coef.AsFloat(1.0f) - 1.0f) * 100.0f);
    return core::Make<Characteristic_Persent>(gain, gain, 0, id);
}

CharacteristicList GetCharacteristics(const InventoryItem& item) {
    CharacteristicList list;
    if (const auto* equipment = dynamic_cast<const ItemEquipment*>(&item)) {
        equipment->GetBasicChareacterictic(list);
        for (const PerkCondition& perk : equipment->EquipmentPrefab().Perks()) {
            core::Ref<Characteristic> line = PerkCharacteristic(perk.Perk);
            if (!perk.IsUnlocked(equipment->Tier())) line->SetAsAbility(perk.MinTier);
            list.push_back(std::move(line));
        }
    } else if (const auto* booster = dynamic_cast<const ItemBooster*>(&item)) {
        if (booster->IsUnmontable()) {
            list.push_back(core::Make<Characteristic_CustomString>(CharacteristicID::ConsumeType,
                                                                   "booster.valid.one.battle"));
        } else {
            list.push_back(core::Make<Characteristic_Duration>(booster->Duration(), booster->Duration(),
                                                               CharacteristicID::ConsumeType));
        }
        const core::Json& perk = booster->BoostersPrefab().Perk();
        if (perk.IsObject()) {
            core::Ref<Characteristic> line = PerkCharacteristic(perk);
            line->SetAsAbility(ItemTier::tier_4);
            list.push_back(std::move(line));
        }
    }
    return list;
}

} // namespace Tarvok::Progress
