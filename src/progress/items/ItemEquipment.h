#pragma once
// An equipment item that the player fits to the jet: a category fixed by its
// configuration, a tier from 1 to 4 and a level from 1 to the maximum of its tier.
#include "progress/items/InventoryItem.h"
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
struct RecipeMaterial {
    bool isEquipment = false;
    ItemID item = ItemID::none;
    ItemTier tier = ItemTier::tier_1;
    ResourceID resource = ResourceID::Condensator;
    int count = 0;
};

// What reforging out of one tier costs.
struct EquipmentRecipe {
    std::vector<RecipeMaterial> materials;
};

// From a tier on, the item is this battle entity; the first match wins.
struct EntityCondition {
    ItemTier minTier = ItemTier::tier_1;
    int minLevel = 0;
    std::string entity;
};

class ItemEquipmentPrefab : public InventoryItemPrefab {
public:
    void Read(const ConfigNode& node);
    EquipmentCategory Category() const { return category_; }
    const std::string& DefaultEntity() const { return entityID_; }
    // The entity of the first condition the tier meets, else the default.
    const std::string& GetEntity(ItemTier tier) const;
    const std::vector<ResourceID>& UpgradeResources() const { return upgradeResources_; }
    // The recipe that reforges out of a tier; nothing for tier 4.
    const EquipmentRecipe* Recipe(ItemTier tier) const;
    const std::vector<EquipmentRecipe>& Recipes() const { return recipes_; }

protected:
    core::Ref<InventoryItem> CreateItem() override;

private:
    EquipmentCategory category_ = EquipmentCategory::Unknown;
    std::string entityID_;
    std::vector<ResourceID> upgradeResources_;
    std::vector<EquipmentRecipe> recipes_;
    std::vector<EntityCondition> entities_;
};

class ItemEquipment : public InventoryItem {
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

private:
    EquipmentCategory category_;
    OwnedValue<int> level_{"LevelChanged", 1};
};

} // namespace Tarvok::Progress
