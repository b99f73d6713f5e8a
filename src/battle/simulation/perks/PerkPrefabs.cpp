/*
 * Describes perks in two ways: as JSON for the battle and as a characteristic for display.
 * Serialize writes the common ID and lets each perk add its own fields, while the
 * GetCharacteristic methods convert stored factors to percentages.
 */
#include "battle/simulation/perks/PerkPrefabs.h"

#include <cmath>

namespace Tarvok::Battle::BackEnd {

namespace {
PerkCharacteristic Percent(CharacteristicID id, float value, int32_t precision) {
    PerkCharacteristic c;
    c.Type = PerkCharacteristic::Kind::Persent;
    c.Id = id;
    // Both values are set alike, so no upgrade difference shows.
    c.Current = c.Upgraded = value;
    c.Precision = precision;
    return c;
}

PerkCharacteristic Text(CharacteristicID id) {
    PerkCharacteristic c;
    c.Type = PerkCharacteristic::Kind::SingleString;
    c.Id = id;
    return c;
}
} // namespace

core::Json PerkPrefab::Serialize() const {
    core::Json map = core::Json::NewObject();
    // The same key that Perk::Create reads.
    map.Set("perkID", static_cast<int32_t>(perkID()));
    GetCustomData(map);
    return map;
}

PerkCharacteristic PerkEquipmentReplaceEntity::GetCharacteristic() const { return Text(_characteristic); }

void PerkEquipmentReplaceEntity::GetCustomData(core::Json& map) const { map.Set("_replaceTo", _replaceTo); }

void CoefficientPerkPrefab::GetCustomData(core::Json& map) const { map.Set("_coef", _coeficient); }

PerkCharacteristic CoefficientPerkPrefab::FactorGain(CharacteristicID id) const {
    // The coefficient is a multiplier, so only the gain is shown: 1.25 gives 25 and 1 gives 0.
    return Percent(id, _coeficient * 100.0f - 100.0f, 1);
}

PerkCharacteristic PerkLevelLootStars::GetCharacteristic() const {
    // Here the coefficient is shown whole, without taking off 100: 0.25 gives 25.
    return Percent(CharacteristicID::SpawnStarsMultypler, _coeficient * 100.0f, 1);
}

PerkCharacteristic RestoreOnDeath::GetCharacteristic() const { return Text(CharacteristicID::AutoRestore); }

PerkCharacteristic StarMultiplier::GetCharacteristic() const {
    // nearbyint rounds half to even under the default rounding mode.
    return Percent(CharacteristicID::StarsMultiplier, std::nearbyint(_factor * 100.0f), 0);
}

void StarMultiplier::GetCustomData(core::Json& map) const { map.Set("_factor", _factor); }

} // namespace Tarvok::Battle::BackEnd
