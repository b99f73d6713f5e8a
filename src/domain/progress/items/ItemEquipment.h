#pragma once
// An equipment item that the player fits to the jet: a category fixed by its
// configuration, a tier from 1 to 4 and a level from 1 to the maximum of its tier.
#include "domain/model/EquipmentConfig.h"
#include "domain/progress/items/Characteristic.h"
#include "domain/progress/items/CraftReciept.h"
#include "domain/progress/items/InventoryItem.h"
#include "domain/progress/items/PerkCondition.h"
#include "domain/progress/items/TierValues.h"
#include "domain/progress/root/IPlayerProgress.h"

#include <vector>

namespace Tarvok::Progress {

class ConfigNode;
class ItemRegistry;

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

// The state an item reaches with its next step.
struct ItemUpgradeProgress {
    ItemTier Tier = ItemTier::tier_1;
    int Level = 1;
    int MaxLevel = 15;
};

// From a tier on, the item is this battle entity; the first match wins. The level is
// kept with the condition but never consulted.
class EntityCondition {
public:
    EntityCondition(ItemTier minTier, int minLevel, std::string entity)
        : _minTier(minTier)
        , _minLevel(minLevel)
        , _entity(std::move(entity)) {}
    ItemTier MinTier() const { return _minTier; }
    int MinLevel() const { return _minLevel; }
    const std::string& Entity() const { return _entity; }

private:
    ItemTier _minTier;
    int _minLevel;
    std::string _entity;
};

class ItemEquipmentPrefab : public InventoryItemPrefab {
public:
    // The level at which a range by tier reaches its end value.
    static constexpr float MAX_LEVEL = 15.0f;

    virtual void Read(const ConfigNode& node);
    EquipmentCategory Category() const { return category_; }
    // Sorted by rising tier.
    const std::vector<PerkCondition>& Perks() const { return _perks; }
    const std::string& DefaultEntity() const { return _defaultEntity; }
    // The entity of the first condition the tier meets, else the default.
    const std::string& GetEntity(ItemTier tier) const;
    const std::vector<ResourceID>& UpgradeResoures() const { return _upgradeResources; }
    // A range by tier walked from its start at level 0 to its end at MAX_LEVEL.
    static float AtLevel(const RangeByTier& range, ItemTier tier, int level) {
        return range.GetValue(tier).GetValue(static_cast<float>(level) / MAX_LEVEL);
    }
    // The recipes that reforge out of tier 1, 2 and 3, in that order; an entry the
    // configuration leaves null stays empty.
    const std::vector<core::Ref<CraftRecieptPrefab>>& Reciepts() const { return _craftReciepts; }
    // Links every recipe material to its item; false at the first one with none.
    bool LinkMaterials(const ItemRegistry& items);

protected:
    core::Ref<InventoryItem> CreateItem() override;

private:
    EquipmentCategory category_ = EquipmentCategory::Unknown;
    std::vector<ResourceID> _upgradeResources;
    std::vector<core::Ref<CraftRecieptPrefab>> _craftReciepts;
    std::vector<EntityCondition> _conditionalEntities;
    std::string _defaultEntity;
    std::vector<PerkCondition> _perks;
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
    // The maximum level of the tier above; 120 at tier 4.
    int MaxLevelNextTier() const;
    // Stars for the next upgrade step: L x (L div 2 + 15) + 50 at level L.
    int GetUpgaradeCost() const { return GetUpgaradeCost(Level()); }
    static int GetUpgaradeCost(int level) { return level * (level / 2 + 15) + 50; }
    // A flat count of level div 5 + 1; the steps themselves take their units along the
    // level curve of RequaredResources.
    int GetUpgradeRsourceCost() const { return Level() / 5 + 1; }

    // True while an upgrade or reforge changes the level, the resources and the stars
    // step by step: whoever judges the item's availability waits, and judges once when
    // it turns false again.
    bool IgnoreDataChanging() const { return ignoreDataChanging.Value(); }
    Nimbra::Common::IObservableValueProvider<bool>& IgnoreDataChangingObservable() const {
        return ignoreDataChanging.Get();
    }
    void SetIgnoreDataChanging(bool ignore) { ignoreDataChanging.Set(ignore); }

    bool IsStakable() const override { return false; }
    // Tiers outside 1 to 4 are clamped: every table of an item has four rows.
    void ChangeTier(ItemTier tier) override;
    void GetCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) override;
    void Parse(const core::Json& itemData) override;

    void SetLevel(int level);
    // A reward hands out a new item at its tier before the storage takes it.
    void ChangeTierToNewItem(ItemTier tier) { ChangeTier(tier); }

    ItemUpgradeProgress Current() const { return {Tier(), Level(), MaxLevel()}; }
    // The recipe that reforges the item out of its tier; none at tier 4.
    const CraftReciept* CurrentReforgeReciept() const;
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
    // {"itemId", "entity"}; the kinds add their own keys to it.
    core::Json CreateConfig() const;
    // {"list": the serialised perks unlocked at the item's tier}.
    core::Json CreatePrefabsConfig() const;
    // The perks active at the item's tier, up to the first one still locked.
    ItemActivePerkEnumerator ActivePerks() const override { return {Tier(), &EquipmentPrefab().Perks()}; }

private:
    EquipmentCategory category_;
    OwnedValue<int> level_{"LevelChanged", 1};
    OwnedValue<bool> ignoreDataChanging{"ignoreDataChanging", false};
    std::vector<core::Ref<CraftReciept>> _reciepts;
};

} // namespace Tarvok::Progress
