#pragma once
// The rules that fitted items and boosters bring into a battle, built from perk maps
// by "perkID". A perk acts through up to three hooks: on an equipment while it is
// built, on its player, and on the level once all players exist.
#include "core/json/Json.h"
#include "domain/model/EquipmentConfig.h"

#include <memory>
#include <string>

namespace Tarvok::Battle::BackEnd {

class LevelBackend;
class PlayerDataBack;
class PlayerEquipment;

enum class PerkID : int32_t {
    Weapon_MashineGun_DoubleShot = 1,
    Weapon_RicochetProperty = 10,
    Weapon_PulseLaserWave = 20,
    Weapon_PulseLaserContinues = 21,
    Weapon_FlexLaserWave = 30,
    Weapon_HomingMissileMIRV = 40,
    Weapon_HomingMissileVolume = 41,
    Equipment_ReplaceEntity = 70,
    Fitting = 100,
    Ship_HpMultipler = 150,
    Level_LootStarsBonus = 200,
    Player_Autorestore = 201,
    Player_Speed = 202,
    Player_InterractAgentSpeed = 203,
    Level_StarMultiplier = 204,
};

std::string PerkIDName(PerkID id);

// Perks are shared: a star modifier stays with the level's result after the battle.
class Perk : public std::enable_shared_from_this<Perk> {
public:
    explicit Perk(PerkID id)
        : Id(id) {}
    virtual ~Perk() = default;

    // Throws "UnknownPerk " + the id's name for an id without a perk.
    static std::shared_ptr<Perk> Create(const core::Json& map);

    const PerkID Id;
};

// Acts on an equipment while it is built: on its configuration before its entity is
// made, then on each of its equipment components.
class IEquipmentPerk {
public:
    virtual ~IEquipmentPerk() = default;
    virtual void ProcessConfig(Model::EquipmentConfig& config) = 0;
    virtual void ProcessComponent(PlayerEquipment& equipment) = 0;
};

// Acts on its player once the player's plane is in the level.
class IPlayerPerk {
public:
    virtual ~IPlayerPerk() = default;
    virtual void ProcessPlayer(PlayerDataBack& player) = 0;
};

// Acts on the level once every player exists.
class ILevelPerk {
public:
    virtual ~ILevelPerk() = default;
    virtual void ProcessLevel(LevelBackend& level) = 0;
};

} // namespace Tarvok::Battle::BackEnd
