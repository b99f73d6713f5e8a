/*
 * Turns perk maps into assets and back, and works out the figures shown for them. FromMap checks
 * the id and the key a perk cannot do without before it builds the asset; Serialize writes the id
 * and lets GetCustomData add the rest. The key names must match those the battle perks read, and
 * so must the meaning of each number: some coefficients are whole factors, others added fractions,
 * and the two are converted to percent differently.
 */
#include "domain/simulation/perks/PerkPrefabs.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Tarvok::Battle::BackEnd {

namespace {
// Expects a value already in percent, so 30 and not 0.3. Current and Upgraded start out equal.
PerkCharacteristic Percent(CharacteristicID id, float value, int32_t precision) {
    PerkCharacteristic c;
    c.Type = PerkCharacteristic::Kind::Persent;
    c.Id = id;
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

// A number the asset cannot do without: a missing coefficient would silently zero
// the jet's hit points or speed.
float RequiredNumber(const core::Json& map, const char* key) {
    // FromMap has checked "perkID" before it calls this, so the error text can name the perk.
    const core::Json* value = map.Find(key);
    if (!value || !value->IsNumber())
        throw std::invalid_argument(fmt::format("perk {} needs the number \"{}\"",
                                                PerkIDName(static_cast<PerkID>(map.Get("perkID").AsInt(0))),
                                                key));
    return value->AsFloat();
}
} // namespace

std::shared_ptr<const PerkPrefab> PerkPrefab::FromMap(const core::Json& map) {
    if (!map.IsObject()) throw std::invalid_argument("a perk must be a map");
    const core::Json* idValue = map.Find("perkID");
    if (!idValue || !idValue->IsInteger()) throw std::invalid_argument("a perk needs the integer \"perkID\"");
    // The cast accepts any integer; the switch below is what rejects ids without an asset.
    const auto id = static_cast<PerkID>(idValue->AsInt());
    switch (id) {
    case PerkID::Equipment_ReplaceEntity: {
        const core::Json* target = map.Find("_replaceTo");
        if (!target || !target->IsString() || target->AsString().empty())
            throw std::invalid_argument("perk Equipment_ReplaceEntity needs the entity \"_replaceTo\"");
        // "_characteristic" is optional and falls back to 0, while "_replaceTo" must be a
        // non-empty string.
        return std::make_shared<PerkEquipmentReplaceEntity>(
            std::string(target->AsString()),
            static_cast<CharacteristicID>(map.Get("_characteristic").AsInt(0)));
    }
    case PerkID::Ship_HpMultipler:
        return std::make_shared<HpMultipler>(RequiredNumber(map, "_coef"));
    case PerkID::Level_LootStarsBonus:
        return std::make_shared<PerkLevelLootStars>(RequiredNumber(map, "_coef"));
    case PerkID::Player_Autorestore:
        return std::make_shared<RestoreOnDeath>();
    case PerkID::Player_Speed:
        return std::make_shared<PerkShipSpeed>(RequiredNumber(map, "_coef"));
    case PerkID::Player_InterractAgentSpeed:
        return std::make_shared<PerkLevelInterractAgentSpeed>(RequiredNumber(map, "_coef"));
    case PerkID::Level_StarMultiplier:
        return std::make_shared<StarMultiplier>(RequiredNumber(map, "_factor"));
    // Ids that have a name but no asset, such as Fitting, come here along with unknown numbers and
    // share the throw below.
    default:
        break;
    }
    throw std::invalid_argument("UnknownPerk " + PerkIDName(id));
}

core::Json PerkPrefab::Serialize() const {
    core::Json map = core::Json::NewObject();
    map.Set("perkID", static_cast<int32_t>(perkID()));
    GetCustomData(map);
    return map;
}

PerkCharacteristic PerkEquipmentReplaceEntity::GetCharacteristic() const { return Text(_characteristic); }

// Writes just the key the battle perk reads; "_characteristic" serves the display and is left out
// of the map.
void PerkEquipmentReplaceEntity::GetCustomData(core::Json& map) const { map.Set("_replaceTo", _replaceTo); }

void CoefficientPerkPrefab::GetCustomData(core::Json& map) const { map.Set("_coef", _coeficient); }

// A factor below 1 comes out as a loss: 0.9 gives -10.
PerkCharacteristic CoefficientPerkPrefab::FactorGain(CharacteristicID id) const {
    return Percent(id, _coeficient * 100.0f - 100.0f, 1);
}

// The coefficient is an added fraction, so no 100 is taken off: 0.3 gives 30, where FactorGain
// would give -70.
PerkCharacteristic PerkLevelLootStars::GetCharacteristic() const {
    return Percent(CharacteristicID::SpawnStarsMultypler, _coeficient * 100.0f, 1);
}

PerkCharacteristic RestoreOnDeath::GetCharacteristic() const { return Text(CharacteristicID::AutoRestore); }

// Rounded here to match the precision of 0: a _factor of 0.125 gives 12.5 and shows 12, while
// 0.375 gives 37.5 and shows 38.
PerkCharacteristic StarMultiplier::GetCharacteristic() const {
    // nearbyint rounds half to even under the default rounding mode.
    return Percent(CharacteristicID::StarsMultiplier, std::nearbyint(_factor * 100.0f), 0);
}

// The key is "_factor", not "_coef", because PerkBackLevel_StarMultiplier reads that name.
void StarMultiplier::GetCustomData(core::Json& map) const { map.Set("_factor", _factor); }

} // namespace Tarvok::Battle::BackEnd
