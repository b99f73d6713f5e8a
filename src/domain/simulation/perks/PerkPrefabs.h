#pragma once
// The perk assets of equipment items and boosters. The progress writes each fitted
// perk into the battle configuration as a perk map ({"perkID": id, then the asset's own
// keys}), which the battle turns back into its perk; it also shows the characteristic
// a perk describes and lets hit-point perks adjust the fitting.
#include "core/json/Json.h"
#include "domain/model/CharacteristicID.h"
#include "domain/simulation/perks/Perk.h"

#include <memory>
#include <string>

namespace Tarvok::Battle::BackEnd {

using Model::CharacteristicID;

// What a perk shows on screen: a percentage with its current and upgraded values, or
// a single text known by its id alone.
struct PerkCharacteristic {
    enum class Kind : uint8_t { Persent, SingleString };
    Kind Type = Kind::SingleString;
    CharacteristicID Id = CharacteristicID::None;
    float Current = 0.0f;
    float Upgraded = 0.0f;
    int32_t Precision = 0;
    bool Invert = false;
};

// The fitting's running calculation that fitting perks adjust.
struct FittingProcessRequest {
    float HpMultypler = 1.0f;
    void AddHpMultypler(float k) { HpMultypler *= k; }
};

class IFittingProcessor {
public:
    virtual ~IFittingProcessor() = default;
    virtual void Process(FittingProcessRequest& request) const = 0;
};

class PerkPrefab {
public:
    virtual ~PerkPrefab() = default;
    virtual PerkID perkID() const = 0;
    virtual PerkCharacteristic GetCharacteristic() const = 0;
    virtual void GetCustomData(core::Json& map) const = 0;
    core::Json Serialize() const;

    // The asset a configured perk map describes: its "perkID" and the asset's own keys
    // ("_coef", "_factor", "_replaceTo", and "_characteristic" for the line a
    // replacement shows). Item configurations hold their perks in this form, so one
    // asset gives both the line a window shows and the map the battle reads. Throws
    // std::invalid_argument naming the id, or the key that is missing or not a number.
    static std::shared_ptr<const PerkPrefab> FromMap(const core::Json& map);
};

class PerkEquipmentReplaceEntity : public PerkPrefab {
public:
    PerkEquipmentReplaceEntity(std::string replaceTo, CharacteristicID characteristic)
        : _replaceTo(std::move(replaceTo))
        , _characteristic(characteristic) {}
    PerkID perkID() const override { return PerkID::Equipment_ReplaceEntity; }
    PerkCharacteristic GetCharacteristic() const override;
    void GetCustomData(core::Json& map) const override;
    const std::string& ReplaceTo() const { return _replaceTo; }

private:
    std::string _replaceTo;
    CharacteristicID _characteristic;
};

// The perks whose asset holds one coefficient under "_coef".
class CoefficientPerkPrefab : public PerkPrefab {
public:
    explicit CoefficientPerkPrefab(float coeficient)
        : _coeficient(coeficient) {}
    float Coeficient() const { return _coeficient; }
    void GetCustomData(core::Json& map) const override;

protected:
    // A whole factor shown as its gain: 1.25 shows as 25.
    PerkCharacteristic FactorGain(CharacteristicID id) const;
    float _coeficient;
};

class HpMultipler : public CoefficientPerkPrefab, public IFittingProcessor {
public:
    using CoefficientPerkPrefab::CoefficientPerkPrefab;
    PerkID perkID() const override { return PerkID::Ship_HpMultipler; }
    PerkCharacteristic GetCharacteristic() const override {
        return FactorGain(CharacteristicID::HpMultipler);
    }
    void Process(FittingProcessRequest& request) const override { request.AddHpMultypler(_coeficient); }
};

// The coefficient is the added fraction of the loot's stars: 0.3 adds and shows +30 %.
class PerkLevelLootStars : public CoefficientPerkPrefab {
public:
    using CoefficientPerkPrefab::CoefficientPerkPrefab;
    PerkID perkID() const override { return PerkID::Level_LootStarsBonus; }
    PerkCharacteristic GetCharacteristic() const override;
};

class RestoreOnDeath : public PerkPrefab {
public:
    PerkID perkID() const override { return PerkID::Player_Autorestore; }
    PerkCharacteristic GetCharacteristic() const override;
    void GetCustomData(core::Json&) const override {}
};

class PerkShipSpeed : public CoefficientPerkPrefab {
public:
    using CoefficientPerkPrefab::CoefficientPerkPrefab;
    PerkID perkID() const override { return PerkID::Player_Speed; }
    PerkCharacteristic GetCharacteristic() const override { return FactorGain(CharacteristicID::SpeedBoost); }
};

class PerkLevelInterractAgentSpeed : public CoefficientPerkPrefab {
public:
    using CoefficientPerkPrefab::CoefficientPerkPrefab;
    PerkID perkID() const override { return PerkID::Player_InterractAgentSpeed; }
    PerkCharacteristic GetCharacteristic() const override {
        return FactorGain(CharacteristicID::InterractAgentSpeed);
    }
};

// The factor is the added fraction of the credited stars: 0.3 adds and shows +30 %,
// in whole numbers rounded half to even.
class StarMultiplier : public PerkPrefab {
public:
    explicit StarMultiplier(float factor)
        : _factor(factor) {}
    float Factor() const { return _factor; }
    PerkID perkID() const override { return PerkID::Level_StarMultiplier; }
    PerkCharacteristic GetCharacteristic() const override;
    void GetCustomData(core::Json& map) const override;

private:
    float _factor;
};

} // namespace Tarvok::Battle::BackEnd
