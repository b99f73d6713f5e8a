#pragma once
// Item identities and grades. A resource's item id is 200 + its resource id. The
// member names are also the item names analytics receives.
#include <cstdint>
#include <string>

namespace Tarvok::Progress {

enum class ItemID : int32_t {
    none = 0,
    WeaponMainMachinegun = 1,
    WeaponMainFlamethrower = 2,
    WeaponMainPlasmaGun = 3,
    WeaponMainFlexibleLaser = 4,
    WeaponMainPulsePenetrationLaser = 5,
    WeaponMainGathling = 6,
    WeaponMainRayCannon = 7,
    WeaponMainShotgun = 8,
    WeaponMainPulseLaser = 9,
    WeaponMainPlazmaWhip = 10,
    WeaponSecondaryEnergiGun = 20,
    WeaponSecondaryRocketlauncher = 21,
    ArmorComposite = 40,
    DroneBayMachinegun = 50,
    DronBayBambleeBee = 51,
    DronBayMoloh = 52,
    DronBayAvenger = 53,
    ResourceCondensator = 201,
    ResourceElectronisc = 202,
    ResourceSaphire = 203,
    ResourceLead = 204,
    ResourcePolymer = 205,
    ResourceTransformator = 206,
    ResourceChip = 207,
    ResourceRuby = 208,
    ResourceIron = 209,
    ResourceKevlar = 210,
    ResourceSolenoid = 211,
    ResourceProcessor = 212,
    ResourceDiamond = 213,
    ResourceTitanium = 214,
    ResourceCarbon = 215,
    ResourceUranium = 220,
    ResourceJmih1 = 221,
    ResourceJmih2 = 222,
    Consumables_Gold = 301,
    Consumables_Stars = 302,
    Boosters_RepairKit = 401,
    Boosters_AddEngine = 402,
    Booster_ArmorPlates = 403,
    Booster_Lish = 404,
    Booster_Stars = 405,
};

enum class ResourceID : uint8_t {
    Condensator = 1,
    Electronisc = 2,
    Saphire = 3,
    Lead = 4,
    Polymer = 5,
    Transformator = 6,
    Chip = 7,
    Ruby = 8,
    Iron = 9,
    Kevlar = 10,
    Solenoid = 11,
    Processor = 12,
    Diamond = 13,
    Titanium = 14,
    Carbon = 15,
    Uranium = 20,
    JmihResources = 21,
    JmihEquipment = 22,
};

enum class ItemTier : int32_t { tier_1 = 1, tier_2 = 2, tier_3 = 3, tier_4 = 4 };
enum class ItemRarity : int32_t { Common = 1, Rare = 2, Elite = 4 };
enum class ResourceType : int32_t {
    Energy = 1,
    Electric = 2,
    Crystal = 3,
    Metall = 4,
    Polymer = 5,
    Currency = 6
};
enum class ResourceTier : int32_t { T1 = 1, T2 = 2, T3 = 3 };

// The table of item configurations holds this many ids.
constexpr int kItemTableSize = 1024;
constexpr int kResourceItemOffset = 200;

constexpr ItemID ResourceItem(ResourceID resource) {
    return static_cast<ItemID>(kResourceItemOffset + static_cast<int>(resource));
}

// The member name ("ResourceUranium"), or the number for an id without one.
std::string ItemName(ItemID id);
// Whether the number names a member of the enumeration.
bool IsKnownItemID(int id);
// The member name of a resource ("Uranium"), as string keys spell it.
std::string ResourceName(ResourceID id);

} // namespace Tarvok::Progress
