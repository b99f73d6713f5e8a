/*
 * Pairs configuration classes, which keep the tables and do the arithmetic, with owned items,
 * which supply their tier and level. A call such as CurrentDamage casts Prefab() down to the
 * item's own configuration class and asks it for the value at Tier() and Level(). Nothing is
 * cached in the items, so a change of tier or level shows in the next call. Drone bays ask through
 * virtual getters, so one item class can serve configurations with different tables. CreateItem
 * joins the two sides, and the downcasts rely on it pairing the right classes.
 */
#pragma once
// The three families of equipment: weapons (main or secondary), armour and drone
// bays, whose attack kinds are the machine gun, bumblebee, moloh and avenger bays.
// Each configuration holds its per-tier tables; each item computes its stats from
// its tier and level, lists them and adds them to its battle configuration.
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/TierValues.h"

namespace Tarvok::Progress {

// No enumerator has the value 0, so a zero-initialised field would hold no named type; the
// configurations below start from Projectile for that reason.
enum class WeaponDamageType : int32_t {
    Projectile = 1,
    Missile = 2,
    Laser = 3,
    Thermal = 4,
    Energy = 5,
    Exposive = 6
};
enum class EDroneTypes : int32_t {
    edr_machineGun = 0,
    edr_bumbleeBee = 1,
    edr_moloh = 2,
    edr_avenger = 3,
    edr_taran = 4
};

class ItemWeaponPrefab : public ItemEquipmentPrefab {
public:
    // True for the main weapon category alone; both weapon categories share this class, so code
    // that needs to tell them apart has to ask here.
    bool IsPrimory() const { return Category() == EquipmentCategory::MainWeapon; }
    const IncrementablesCollection& Damage() const { return damageData_; }
    const IncrementablesCollection& AttackRate() const { return attackData_; }
    WeaponDamageType DamageType() const { return damageType_; }
    // Damage is rounded to a whole number at the lookup, while the rate of fire below stays a
    // float, so fractions of damage are gone before any further arithmetic.
    int GetDamage(ItemTier tier, int level) const { return RoundStat(damageData_.GetValue(tier, level)); }
    float GetRateOfFire(ItemTier tier, int level) const { return attackData_.GetValue(tier, level); }
    // The reciprocal of the rate: 4 attacks per unit of time give 0.25 between attacks. The table
    // must hold a rate above zero for the tier and level, because it is the divisor.
    float GetAttackTime(ItemTier tier, int level) const { return 1.0f / GetRateOfFire(tier, level); }
    float GetPowerMultypler(ItemTier tier) const { return powerMultipler_.GetValue(tier); }
    void Read(const ConfigNode& node) override;

protected:
    core::Ref<InventoryItem> CreateItem() override;

private:
    IncrementablesCollection damageData_;
    IncrementablesCollection attackData_;
    WeaponDamageType damageType_ = WeaponDamageType::Projectile;
    ValuesByTierCollection powerMultipler_;
};

class ItemWeapon : public ItemEquipment {
public:
    explicit ItemWeapon(core::Ref<ItemWeaponPrefab> prefab)
        : ItemEquipment(prefab) {}
    // The cast is unchecked. It holds because the constructor accepts only an ItemWeaponPrefab and
    // the base class keeps that same configuration for Prefab() to return.
    ItemWeaponPrefab& WeaponPrefab() const { return static_cast<ItemWeaponPrefab&>(Prefab()); }
    int CurrentDamage() const { return WeaponPrefab().GetDamage(Tier(), Level()); }
    float CurrentAttackTime() const { return WeaponPrefab().GetAttackTime(Tier(), Level()); }
    int AttackPower() const override;
    void GetBasicChareacterictic(std::vector<core::Ref<Characteristic>>& list) const override;
    Model::EquipmentConfig GetConfig() const override;
};

// Armour has one table, hit points. Its item keeps the AttackPower of 0 from ItemEquipment, so it
// adds nothing to the jet's attack power.
class ItemArmorPrefab : public ItemEquipmentPrefab {
public:
    const IncrementablesCollection& Hp() const { return hpData_; }
    int GetHP(ItemTier tier, int level) const { return RoundStat(hpData_.GetValue(tier, level)); }
    void Read(const ConfigNode& node) override;

protected:
    core::Ref<InventoryItem> CreateItem() override;

private:
    IncrementablesCollection hpData_;
};

class ItemArmor : public ItemEquipment {
public:
    explicit ItemArmor(core::Ref<ItemArmorPrefab> prefab)
        : ItemEquipment(prefab) {}
    ItemArmorPrefab& ArmorPrefab() const { return static_cast<ItemArmorPrefab&>(Prefab()); }
    int CurrentHP() const { return ArmorPrefab().GetHP(Tier(), Level()); }
    void GetBasicChareacterictic(std::vector<core::Ref<Characteristic>>& list) const override;
};

// A bay that launches drones of its spawn object; the attack kinds add their fire.
class ItemDroneBayPrefab : public ItemEquipmentPrefab {
public:
    const std::string& BaseSpawnObject() const { return baseSpawnObject_; }
    const RangeByTier& DroneTier() const { return droneTier_; }
    const RangeByTier& ReSpawnTime() const { return respawnTime_; }
    const RangeByTier& DroneCount() const { return droneCount_; }
    // The range is read at level / 15, so level 3 takes the point 0.2 of the way from start to
    // end. The result is rounded because a drone tier is whole, so several neighbouring levels can
    // give the same tier.
    int GetDroneTier(ItemTier tier, int level) const { return RoundStat(AtLevel(droneTier_, tier, level)); }
    int GetDroneCount(ItemTier tier, int level) const { return RoundStat(AtLevel(droneCount_, tier, level)); }
    // Left unrounded, unlike the drone tier and count, so the respawn time can change with each
    // level.
    float GetDroneRespawnTime(ItemTier tier, int level) const { return AtLevel(respawnTime_, tier, level); }
    std::string GetDronePrefab(ItemTier tier, int level) const;
    virtual int GetDamage(ItemTier tier, int level) const = 0;
    virtual float GetAttackTime(ItemTier tier, int level) const = 0;
    virtual int GetArmorPiercing(ItemTier tier, int level) const = 0;
    virtual float GetPowerMultypler(ItemTier tier) const = 0;
    // Derived from GetAttackTime by default. A subclass must not derive the attack time from this
    // default as well, or the two would call each other without end; one of them has to read a
    // table.
    virtual float GetRateOfFire(ItemTier tier, int level) const { return 1.0f / GetAttackTime(tier, level); }
    // The ability getters answer -1 for a bay whose configuration has no ability. Callers can
    // therefore ask through the base class without knowing the kind; ItemAvengerDroneBayPrefab
    // replaces all four.
    virtual float GetAbilityCooldown(ItemTier, int) const { return -1.0f; }
    virtual float GetAbilityRange(ItemTier, int) const { return -1.0f; }
    virtual float GetAbilityPower(ItemTier, int) const { return -1.0f; }
    virtual float GetAbilityBossAffect(ItemTier, int) const { return -1.0f; }
    void Read(const ConfigNode& node) override;

private:
    std::string baseSpawnObject_;
    RangeByTier droneTier_;
    RangeByTier respawnTime_;
    RangeByTier droneCount_;
};

class ItemAttackDroneBayPrefab : public ItemDroneBayPrefab {
public:
    int GetDamage(ItemTier tier, int level) const override {
        return RoundStat(damageData_.GetValue(tier, level));
    }
    // Here the table holds the rate and the time is its reciprocal, the reverse of the base class.
    // This works only together with the GetRateOfFire override below, which breaks the circle by
    // reading attackData_.
    float GetAttackTime(ItemTier tier, int level) const override { return 1.0f / GetRateOfFire(tier, level); }
    int GetArmorPiercing(ItemTier tier, int level) const override {
        return RoundStat(AtLevel(armorPiercing_, tier, level));
    }
    float GetPowerMultypler(ItemTier tier) const override { return powerMultipler_.GetValue(tier); }
    float GetRateOfFire(ItemTier tier, int level) const override { return attackData_.GetValue(tier, level); }
    const IncrementablesCollection& Damage() const { return damageData_; }
    const IncrementablesCollection& AttackRate() const { return attackData_; }
    const RangeByTier& ArmorPiercing() const { return armorPiercing_; }
    // Not virtual and not declared in ItemDroneBayPrefab, so an item reaches it through
    // AttackDroneBayPrefab() rather than DroneBayPrefab().
    WeaponDamageType DamageType() const { return damageType_; }
    void Read(const ConfigNode& node) override;

private:
    IncrementablesCollection damageData_;
    IncrementablesCollection attackData_;
    ValuesByTierCollection powerMultipler_;
    RangeByTier armorPiercing_;
    WeaponDamageType damageType_ = WeaponDamageType::Projectile;
};

// Reads its stats through the abstract configuration, so the values come from whichever bay prefab
// it was built with. AttackPower stays 0 at this level; ItemAttackDroneBay overrides it.
class ItemDroneBay : public ItemEquipment {
public:
    explicit ItemDroneBay(core::Ref<ItemDroneBayPrefab> prefab)
        : ItemEquipment(prefab) {}
    ItemDroneBayPrefab& DroneBayPrefab() const { return static_cast<ItemDroneBayPrefab&>(Prefab()); }
    virtual EDroneTypes GetDroneType() const = 0;
    int CurrentCount() const { return DroneBayPrefab().GetDroneCount(Tier(), Level()); }
    float CurrentRespawnTime() const { return DroneBayPrefab().GetDroneRespawnTime(Tier(), Level()); }
    int CurrentDamage() const { return DroneBayPrefab().GetDamage(Tier(), Level()); }
    float CurrentAttackTime() const { return DroneBayPrefab().GetAttackTime(Tier(), Level()); }
    Model::EquipmentConfig GetConfig() const override;

protected:
    // A hook for the keys a kind adds to the bay's JSON; the default adds none, and the cast to
    // void only marks the parameter as unused.
    virtual void AddBayKeys(core::Json& bay) const { (void)bay; }
};

class ItemAttackDroneBay : public ItemDroneBay {
public:
    using ItemDroneBay::ItemDroneBay;
    // The inherited constructor takes the wider ItemDroneBayPrefab, so the type system does not
    // guarantee this cast. It holds because the CreateItem overrides in this header pass an attack
    // bay configuration; anything else that builds such an item must do the same.
    ItemAttackDroneBayPrefab& AttackDroneBayPrefab() const {
        return static_cast<ItemAttackDroneBayPrefab&>(DroneBayPrefab());
    }
    int CurrentArmorPiercing() const { return DroneBayPrefab().GetArmorPiercing(Tier(), Level()); }
    // The machine gun is the default answer, and MachineGunDroneBay relies on it. A new attack
    // kind that forgets to override this would report itself as a machine gun bay.
    EDroneTypes GetDroneType() const override { return EDroneTypes::edr_machineGun; }
    // Damage over attack time, without the multiplier or the drone count.
    int AttackPower() const override;
    void GetBasicChareacterictic(std::vector<core::Ref<Characteristic>>& list) const override;

protected:
    void AddBayKeys(core::Json& bay) const override;
};

class MachineGunDroneBay final : public ItemAttackDroneBay {
public:
    using ItemAttackDroneBay::ItemAttackDroneBay;
};

// Differs from the machine gun bay in its reported drone type alone; stats, attack power and stat
// lines all come from ItemAttackDroneBay.
class BambleeBeeDroneBay final : public ItemAttackDroneBay {
public:
    using ItemAttackDroneBay::ItemAttackDroneBay;
    EDroneTypes GetDroneType() const override { return EDroneTypes::edr_bumbleeBee; }
};

class MolohDroneBay final : public ItemAttackDroneBay {
public:
    using ItemAttackDroneBay::ItemAttackDroneBay;
    EDroneTypes GetDroneType() const override { return EDroneTypes::edr_moloh; }
};

class AvengerDroneBay final : public ItemAttackDroneBay {
public:
    using ItemAttackDroneBay::ItemAttackDroneBay;
    EDroneTypes GetDroneType() const override { return EDroneTypes::edr_avenger; }
    // The ability getters are declared in ItemDroneBayPrefab, so no cast to the avenger
    // configuration is needed. Built with any other bay configuration in this header, the item
    // would get -1 from them.
    float CurrentAbilityCooldown() const { return DroneBayPrefab().GetAbilityCooldown(Tier(), Level()); }
    float CurrentAbilityRange() const { return DroneBayPrefab().GetAbilityRange(Tier(), Level()); }
    float CurrentAbilityPower() const { return DroneBayPrefab().GetAbilityPower(Tier(), Level()); }
    float CurrentAbilityBossAffect() const { return DroneBayPrefab().GetAbilityBossAffect(Tier(), Level()); }

protected:
    // Replaces the override in ItemAttackDroneBay rather than adding to it, so the attack keys are
    // written only if this body calls that one too.
    void AddBayKeys(core::Json& bay) const override;
};

// Serves the bays that need no tables beyond the attack ones: the kinds differ only in the item
// class they make. TItem must derive from ItemAttackDroneBay and be constructible from a reference
// to an ItemDroneBayPrefab.
template <class TItem>
class ItemAttackDroneBayKind : public ItemAttackDroneBayPrefab {
protected:
    core::Ref<InventoryItem> CreateItem() override {
        // The new item holds a reference to this configuration and reads its stats from it for as
        // long as it lives, so the tables are shared between items and not copied.
        return core::Make<TItem>(core::Ref<ItemDroneBayPrefab>(this));
    }
};

using ItemMachineGunDroneBayPrefab = ItemAttackDroneBayKind<MachineGunDroneBay>;
using ItemBambleeBeeDroneBayPrefab = ItemAttackDroneBayKind<BambleeBeeDroneBay>;
using ItemMolohDroneBayPrefab = ItemAttackDroneBayKind<MolohDroneBay>;

// Has its own class instead of an ItemAttackDroneBayKind alias because it carries four more
// tables. Ability values are read at level / 15 like the other ranges and are returned unrounded.
class ItemAvengerDroneBayPrefab final : public ItemAttackDroneBayPrefab {
public:
    float GetAbilityCooldown(ItemTier tier, int level) const override {
        return AtLevel(abilityTime_, tier, level);
    }
    float GetAbilityRange(ItemTier tier, int level) const override {
        return AtLevel(abilityRange_, tier, level);
    }
    float GetAbilityPower(ItemTier tier, int level) const override {
        return AtLevel(abilityPower_, tier, level);
    }
    float GetAbilityBossAffect(ItemTier tier, int level) const override {
        return AtLevel(abilityBossAffect_, tier, level);
    }
    const RangeByTier& AbilityTime() const { return abilityTime_; }
    const RangeByTier& AbilityRange() const { return abilityRange_; }
    const RangeByTier& AbilityPower() const { return abilityPower_; }
    const RangeByTier& AbilityBossAffect() const { return abilityBossAffect_; }
    void Read(const ConfigNode& node) override;

protected:
    core::Ref<InventoryItem> CreateItem() override {
        return core::Make<AvengerDroneBay>(core::Ref<ItemDroneBayPrefab>(this));
    }

private:
    RangeByTier abilityTime_;
    RangeByTier abilityRange_;
    RangeByTier abilityPower_;
    RangeByTier abilityBossAffect_;
};

// The configuration class of an equipment entry: by its category and drone kind.
core::Ref<ItemEquipmentPrefab> MakeEquipmentPrefab(const ConfigNode& node);

} // namespace Tarvok::Progress
