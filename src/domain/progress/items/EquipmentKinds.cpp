/*
 * Reads the configuration of weapons, armor and drone bays, and gives the owned items their stat
 * lines, attack power and battle configuration. MakeEquipmentPrefab picks the class from the
 * category, and Read then fills the new prefab. Each Read, GetConfig and stat method first calls a
 * more general version and then adds its own part, so a change in a shared one reaches every kind
 * built on it. The owned items take their numbers from the prefab at their current tier and level.
 */
#include "domain/progress/items/EquipmentKinds.h"

#include "domain/progress/root/ConfigFile.h"

namespace Tarvok::Progress {
namespace {
using Characteristics = std::vector<core::Ref<Characteristic>>;

WeaponDamageType ReadDamageType(const ConfigNode& node) {
    const int type = node.Int("damageType", 1);
    // The range is checked before the cast, because the enum cast itself would let any number
    // through. A node without the key gets type 1.
    if (type < 1 || type > 6) node.Fail("damageType", "must lie between 1 and 6");
    return static_cast<WeaponDamageType>(type);
}

void CheckRates(const ConfigNode& node, const IncrementablesCollection& rates, const char* key) {
    // Every entry is tested, not just the first. An increment of 0 passes, giving a rate that
    // stays the same at all levels, while a basic value of 0 is refused.
    for (const IncrementableValue& value : rates.values)
        if (value.BasicValue <= 0.0f || value.LevelIncrement < 0.0f)
            node.Fail(key, "rates must be above 0 and never fall with the level");
}

// A template, so that weapons and attack drone bays can share it: the prefab needs only GetDamage
// and GetRateOfFire by tier and level. Both lines compare the present progress with the one after
// the next upgrade, and the rate is shown with two decimals.
template <class Prefab>
void AddFireLines(Characteristics& list, const Prefab& prefab, const ItemUpgradeProgress& now,
                  const ItemUpgradeProgress& next) {
    list.push_back(core::Make<Characteristic_Int>(prefab.GetDamage(now.Tier, now.Level),
                                                  prefab.GetDamage(next.Tier, next.Level),
                                                  CharacteristicID::WeaponBasicDamage));
    list.push_back(core::Make<Characteristic_Float>(prefab.GetRateOfFire(now.Tier, now.Level),
                                                    prefab.GetRateOfFire(next.Tier, next.Level), 2,
                                                    CharacteristicID::WeaponBasicRateOfFire));
}
} // namespace

void ItemWeaponPrefab::Read(const ConfigNode& node) {
    ItemEquipmentPrefab::Read(node);
    damageData_ = IncrementablesCollection::Read(node, "damage");
    attackData_ = IncrementablesCollection::Read(node, "rate");
    CheckRates(node, attackData_, "rate");
    damageType_ = ReadDamageType(node);
    powerMultipler_ = ValuesByTierCollection::Read(node, "power", 1.0f);
}

core::Ref<InventoryItem> ItemWeaponPrefab::CreateItem() {
    return core::Make<ItemWeapon>(core::Ref<ItemWeaponPrefab>(this));
}

int ItemWeapon::AttackPower() const {
    // Damage per unit of attack time, scaled by the tier's multiplier: 100 damage, a time of 0.5
    // and a multiplier of 1.5 give 300 before rounding.
    return RoundStat(WeaponPrefab().GetPowerMultypler(Tier()) * static_cast<float>(CurrentDamage()) /
                     CurrentAttackTime());
}

void ItemWeapon::GetBasicChareacterictic(Characteristics& list) const {
    ItemEquipment::GetBasicChareacterictic(list);
    AddFireLines(list, WeaponPrefab(), Current(), GetUpgraded());
}

Model::EquipmentConfig ItemWeapon::GetConfig() const {
    // Starts from the general equipment configuration and adds one nested object, so the shared
    // keys stay as they are. The weapon object is filled before it is set, so the result doesn't
    // depend on whether Set copies it.
    Model::EquipmentConfig config = ItemEquipment::GetConfig();
    core::Json weapon = core::Json::NewObject();
    weapon.Set("damage", CurrentDamage());
    weapon.Set("atime", CurrentAttackTime());
    config.Config.Set("wpn", weapon);
    return config;
}

void ItemArmorPrefab::Read(const ConfigNode& node) {
    ItemEquipmentPrefab::Read(node);
    hpData_ = IncrementablesCollection::Read(node, "hp");
}

core::Ref<InventoryItem> ItemArmorPrefab::CreateItem() {
    return core::Make<ItemArmor>(core::Ref<ItemArmorPrefab>(this));
}

void ItemArmor::GetBasicChareacterictic(Characteristics& list) const {
    ItemEquipment::GetBasicChareacterictic(list);
    // The upgraded value is asked of the prefab at the next tier and level; the item itself knows
    // only its current health.
    const ItemUpgradeProgress next = GetUpgraded();
    list.push_back(core::Make<Characteristic_Int>(CurrentHP(), ArmorPrefab().GetHP(next.Tier, next.Level),
                                                  CharacteristicID::Armor_hp));
}

std::string ItemDroneBayPrefab::GetDronePrefab(ItemTier tier, int level) const {
    // The drone's tier is appended to the base name, so a base of "drone" at drone tier 2 gives
    // "drone2". This tier comes from the bay's own table and can differ from the tier of the item.
    return baseSpawnObject_ + std::to_string(GetDroneTier(tier, level));
}

void ItemDroneBayPrefab::Read(const ConfigNode& node) {
    ItemEquipmentPrefab::Read(node);
    // The drone's own ranges sit in the nested "drone" node, while the attack values of the
    // derived bays are read from the item node itself.
    const ConfigNode drone = node.Child("drone");
    baseSpawnObject_ = drone.String("spawn");
    droneTier_ = RangeByTier::Read(drone, "tier");
    respawnTime_ = RangeByTier::Read(drone, "respawn");
    droneCount_ = RangeByTier::Read(drone, "count");
}

void ItemAttackDroneBayPrefab::Read(const ConfigNode& node) {
    ItemDroneBayPrefab::Read(node);
    damageData_ = IncrementablesCollection::Read(node, "damage");
    attackData_ = IncrementablesCollection::Read(node, "rate");
    CheckRates(node, attackData_, "rate");
    powerMultipler_ = ValuesByTierCollection::Read(node, "power", 1.0f);
    // Piercing is the exception among the attack values: it is read from the nested "drone" node.
    armorPiercing_ = RangeByTier::Read(node.Child("drone"), "piercing");
    damageType_ = ReadDamageType(node);
}

void ItemAvengerDroneBayPrefab::Read(const ConfigNode& node) {
    ItemAttackDroneBayPrefab::Read(node);
    // The ability is nested one level deeper, inside "drone", and has to be there for this kind of
    // bay.
    const ConfigNode ability = node.Child("drone").Child("ability");
    abilityTime_ = RangeByTier::Read(ability, "time");
    abilityRange_ = RangeByTier::Read(ability, "range");
    abilityPower_ = RangeByTier::Read(ability, "power");
    abilityBossAffect_ = RangeByTier::Read(ability, "boss");
}

Model::EquipmentConfig ItemDroneBay::GetConfig() const {
    Model::EquipmentConfig config = ItemEquipment::GetConfig();
    core::Json bay = core::Json::NewObject();
    bay.Set("sObj", DroneBayPrefab().BaseSpawnObject());
    bay.Set("cnt", CurrentCount());
    bay.Set("respTime", CurrentRespawnTime());
    // The more specific bays add their keys here, before the object goes into the configuration,
    // so they need no GetConfig of their own.
    AddBayKeys(bay);
    config.Config.Set("droneBay", bay);
    return config;
}

int ItemAttackDroneBay::AttackPower() const {
    // The same ratio as for a weapon but without a multiplier: 30 damage and an attack time of 0.4
    // give 75.
    return RoundStat(static_cast<float>(CurrentDamage()) / CurrentAttackTime());
}

void ItemAttackDroneBay::GetBasicChareacterictic(Characteristics& list) const {
    ItemEquipment::GetBasicChareacterictic(list);
    AddFireLines(list, DroneBayPrefab(), Current(), GetUpgraded());
}

void ItemAttackDroneBay::AddBayKeys(core::Json& bay) const {
    bay.Set("damage", CurrentDamage());
    bay.Set("penetrate", CurrentArmorPiercing());
    bay.Set("attTime", CurrentAttackTime());
}

void AvengerDroneBay::AddBayKeys(core::Json& bay) const {
    // The attack keys go in first, so an avenger bay sends everything an attack bay does plus its
    // ability.
    ItemAttackDroneBay::AddBayKeys(bay);
    bay.Set("coolDown", CurrentAbilityCooldown());
    bay.Set("abilRange", CurrentAbilityRange());
    bay.Set("abilPower", CurrentAbilityPower());
    bay.Set("abilBossAffect", CurrentAbilityBossAffect());
}

// The returned prefab is still unread: the caller has to run Read on it before its values mean
// anything. Categories 1 and 2 share the weapon class, and 4 is refused like any unknown number.
core::Ref<ItemEquipmentPrefab> MakeEquipmentPrefab(const ConfigNode& node) {
    switch (node.Int("category")) {
    case 1:
    case 2:
        return core::Make<ItemWeaponPrefab>();
    case 3:
        return core::Make<ItemArmorPrefab>();
    case 5: {
        const std::string kind = node.Child("drone").String("kind");
        if (kind == "machineGun") return core::Make<ItemMachineGunDroneBayPrefab>();
        if (kind == "bumblebee") return core::Make<ItemBambleeBeeDroneBayPrefab>();
        if (kind == "moloh") return core::Make<ItemMolohDroneBayPrefab>();
        if (kind == "avenger") return core::Make<ItemAvengerDroneBayPrefab>();
        // Relies on Fail not returning: there is no break here, and no value is returned after the
        // switch.
        node.Child("drone").Fail("kind", "must be machineGun, bumblebee, moloh or avenger");
    }
    default:
        node.Fail("category", "must be 1, 2, 3 or 5");
    }
}

} // namespace Tarvok::Progress
