#pragma once
// The ids of the stat lines that items and perks show; the number names the line's
// string template ("characteristic.<id>"). Battle perks describe themselves by one,
// and the progress's item windows turn it into text.
#include <cstdint>

namespace Tarvok::Model {

enum class CharacteristicID : int32_t {
    None = 0,
    EqupmentBasicTier = 1,
    EqupmentBasicLevel = 2,
    EqupmentBasicMaxLevel = 3,
    WeaponBasicDamage = 10,
    WeaponBasicRateOfFire = 11,
    WeaponBasicPiercing = 12,
    DroneBayBasicDroneTier = 20,
    DroneBayBasicRespawnTime = 21,
    DroneBayBasicDroneCount = 22,
    DroneBayAbilityDroneTimer = 23,
    DroneBayAbilityDroneRange = 24,
    DroneBayAbilityDronePower = 25,
    DroneBayAbilityDroneBossAffect = 26,
    Armor_hp = 40,
    WeaponMachingunSecondBullet = 50,
    WeaponMachingunRicochet = 51,
    WeaponPulseLaserWave = 52,
    WeaponHomingMissileMIRV = 53,
    WeaponHomingMissileVolume = 54,
    WeaponFlexLaserWave = 55,
    WeaponPulseLaserContinues = 56,
    ArmorDeflectorShield = 100,
    SpawnStarsMultypler = 200,
    AutoRestore = 201,
    SpeedBoost = 202,
    HpMultipler = 203,
    InterractAgentSpeed = 204,
    StarsMultiplier = 205,
    BoosterType = 300,
    BoosterDuration = 301,
    ConsumeType = 302,
};

} // namespace Tarvok::Model
