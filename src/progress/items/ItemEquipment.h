#pragma once
// An equipment item that the player fits to the jet: a category fixed by its
// configuration, a tier from 1 to 4 and a level from 1 to the maximum of its tier.
#include "model/EquipmentConfig.h"
#include "progress/items/Characteristic.h"
#include "progress/items/InventoryItem.h"
#include "progress/items/PerkCondition.h"
#include "progress/root/IPlayerProgress.h"

#include <vector>

namespace Tarvok::Progress {

class ConfigNode;

enum class EquipmentCategory : int32_t {
    Unknown = 0,
    MainWeapon = 1,
    SecondaryWeapon = 2,
    Armor = 3,
    Booster = 4,
    DroneBay = 5,
};

// The highest level of a tier: 15, 30, 60 and 120.
int MaxLevelOfTier(ItemTier tier);

// One thing a reforge consumes: an equipment item of an id at exactly a tier, or
// units of a resource.
struct CraftMaterial {
    bool isEquipment = false;
    ItemID ItemId = ItemID::none;
    ItemTier Tier = ItemTier::tier_1;
    ResourceID Resource = ResourceID::Condensator;
    int NeedCount = 0;
};

// What reforging out of one tier costs.
struct CraftReciept {
    std::vector<CraftMaterial> Materials;
};

// The state an item reaches with its next step.
struct ItemUpgradeProgress {
    ItemTier Tier = ItemTier::tier_1;
    int Level = 1;
    int MaxLevel = 15;
};

// From a tier on, the item is this battle entity; the first match wins.
struct EntityCondition {
    ItemTier minTier = ItemTier::tier_1;
    int minLevel = 0;
    std::string entity;
};

class ItemEquipmentPrefab : public InventoryItemPrefab {
public:
    virtual void Read(const ConfigNode& node);
    EquipmentCategory Category() const { return category_; }
    // Sorted by rising tier.
    const std::vector<PerkCondition>& Perks() const { return perks_; }
    const std::string& DefaultEntity() const { return entityID_; }
    // The entity of the first condition the tier meets, else the default.
    const std::string& GetEntity(ItemTier tier) const;
    const std::vector<ResourceID>& UpgradeResoures() const { return upgradeResources_; }
    // The recipe that reforges out of a tier; nothing for tier 4.
    const CraftReciept* Recipe(ItemTier tier) const;
    const std::vector<CraftReciept>& Reciepts() const { return recipes_; }

protected:
    core::Ref<InventoryItem> CreateItem() override;

private:
    EquipmentCategory category_ = EquipmentCategory::Unknown;
    std::string entityID_;
    std::vector<ResourceID> upgradeResources_;
    std::vector<CraftReciept> recipes_;
    std::vector<EntityCondition> entities_;
    std::vector<PerkCondition> perks_;
};

class ItemEquipment : public InventoryItem, public IPerkSource {
public:
    static constexpr const char* JSON_LEVEL = "lvl";

    explicit ItemEquipment(core::Ref<ItemEquipmentPrefab> prefab);

    EquipmentCategory Category() const { return category_; }
    ItemEquipmentPrefab& EquipmentPrefab() const { return static_cast<ItemEquipmentPrefab&>(Prefab()); }
    int Level() const { return level_.Value(); }
    Nimbra::Common::IObservableValueProvider<int>& LevelObservable() const { return level_.Get(); }
    int MaxLevel() const { return MaxLevelOfTier(Tier()); }

    bool IsStakable() const override { return false; }
    // Tiers outside 1 to 4 are clamped: every table of an item has four rows.
    void ChangeTier(ItemTier tier) override;
    void GetCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) override;
    void Parse(const core::Json& itemData) override;

    void SetLevel(int level);

    ItemUpgradeProgress Current() const { return {Tier(), Level(), MaxLevel()}; }
    // The recipe that reforges the item out of its tier; none at tier 4.
    const CraftReciept* CurrentReforgeReciept() const { return EquipmentPrefab().Recipe(Tier()); }
    // The next step: a level up, or a reforge at the tier's last level; an item at its
    // last level of tier 4 shows where it stands.
    ItemUpgradeProgress GetUpgraded() const;
    // What the item adds to the jet's attack power; weapons and attack drone bays.
    virtual int AttackPower() const { return 0; }
    // Tier, level and maximum level; the kinds add their stats.
    void GetBasicChareacterictic(CharacteristicList& list) const override;
    // One line per perk; those the tier has not reached are abilities marked with the
    // tier that unlocks them.
    void GetAbilities(CharacteristicList& list) const override;
    // The item as the battle builds it: entity, configuration and unlocked perks.
    virtual Model::EquipmentConfig GetConfig() const;
    // The perks active at the item's tier, up to the first one still locked.
    ItemActivePerkEnumerator ActivePerks() const override { return {Tier(), &EquipmentPrefab().Perks()}; }

private:
    EquipmentCategory category_;
    OwnedValue<int> level_{"LevelChanged", 1};
};

} // namespace Tarvok::Progress
