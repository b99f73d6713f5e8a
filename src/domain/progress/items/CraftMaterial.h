#pragma once
// What a reforge recipe consumes. The configuration names an equipment item at a tier
// or a count of a resource; the owned recipe of an item turns each into a material
// that the reforge looks up in the storage.
#include "core/Ref.h"
#include "domain/progress/items/InventoryItemPrefab.h"

namespace Tarvok::Progress {

class ConfigNode;
class ItemEquipmentPrefab;
class ItemRegistry;
class ItemResoursePrefab;

class CraftMaterialPrefab : public core::Object {
public:
    // {"equipment": id, "tier": t} or {"resource": id, "count": n}.
    static core::Ref<CraftMaterialPrefab> Read(const ConfigNode& node);
    // The item configuration the material names; none until linked.
    virtual InventoryItemPrefab* Prefab() const = 0;
    // Finds the named configuration once every item is registered; false when none is.
    virtual bool Link(const ItemRegistry& items) = 0;
};

class MaterialEquipmentPrefab final : public CraftMaterialPrefab {
public:
    MaterialEquipmentPrefab(ItemID equipment, ItemTier tier)
        : equipmentID_(equipment)
        , _tier(tier) {}
    InventoryItemPrefab* Prefab() const override;
    bool Link(const ItemRegistry& items) override;
    ItemEquipmentPrefab* Equipment() const;
    ItemTier Tier() const { return _tier; }

private:
    ItemID equipmentID_;
    // Weak: a recipe may name its own item, whose configuration holds the recipe.
    core::Weak<ItemEquipmentPrefab> _equipment;
    ItemTier _tier = ItemTier::tier_1;
};

class MaterialResourcePrefab final : public CraftMaterialPrefab {
public:
    MaterialResourcePrefab(ResourceID resource, int count)
        : resourceID_(resource)
        , _count(count) {}
    InventoryItemPrefab* Prefab() const override;
    bool Link(const ItemRegistry& items) override;
    ItemResoursePrefab* Resource() const;
    int Count() const { return _count; }

private:
    ResourceID resourceID_;
    core::Weak<ItemResoursePrefab> _resource;
    int _count = 1;
};

class CraftMaterial : public core::Object {
public:
    // The material for a configuration; none, with an error in the log, for an
    // unknown kind or an unlinked one.
    static core::Ref<CraftMaterial> Create(const CraftMaterialPrefab* prefab);

    const core::Ref<InventoryItemPrefab> ItemPrefab;

protected:
    explicit CraftMaterial(InventoryItemPrefab* prefab)
        : ItemPrefab(prefab) {}
};

// One owned equipment item of this id at exactly this tier.
class MaterialEquipment final : public CraftMaterial {
public:
    MaterialEquipment(InventoryItemPrefab* prefab, ItemTier tier, ItemID itemId)
        : CraftMaterial(prefab)
        , Tier(tier)
        , ItemId(itemId) {}
    const ItemTier Tier;
    const ItemID ItemId;
};

// This many units of the resource.
class MaterialResource final : public CraftMaterial {
public:
    MaterialResource(InventoryItemPrefab* prefab, int needCount, ResourceID resource)
        : CraftMaterial(prefab)
        , NeedCount(needCount)
        , Resource(resource) {}
    const int NeedCount;
    const ResourceID Resource;
};

} // namespace Tarvok::Progress
