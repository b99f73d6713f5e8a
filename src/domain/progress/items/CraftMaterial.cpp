/*
 * Carries a recipe's materials from configuration to owned form in three steps. Read checks the
 * node and keeps only ids, Link later resolves them against the item registry, and Create makes
 * the material from the resolved prefab. The order matters: a prefab that has not been linked
 * yields no material.
 */
#include "domain/progress/items/CraftMaterial.h"

#include "core/Log.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/root/ConfigFile.h"

namespace Tarvok::Progress {

core::Ref<CraftMaterialPrefab> CraftMaterialPrefab::Read(const ConfigNode& node) {
    // The "equipment" key decides the kind, so a node that also has "resource" is still read as
    // equipment.
    if (node.Has("equipment")) {
        const int tier = node.Int("tier", 1);
        // Checked before the cast, which would accept a number that is no tier.
        if (tier < 1 || tier > 4) node.Fail("tier", "must lie between 1 and 4");
        return core::Make<MaterialEquipmentPrefab>(static_cast<ItemID>(node.Int("equipment")),
                                                   static_cast<ItemTier>(tier));
    }
    const int resource = node.Int("resource");
    // Resources share the item id space, shifted by kResourceItemOffset: resource 3 is looked up
    // as offset + 3. The test for 0 and below keeps out ids at or under the offset, which could
    // belong to other items.
    if (resource <= 0 || !IsKnownItemID(kResourceItemOffset + resource))
        node.Fail("resource", "names no resource");
    const int count = node.Int("count", 1);
    if (count <= 0) node.Fail("count", "must be above 0");
    return core::Make<MaterialResourcePrefab>(static_cast<ResourceID>(resource), count);
}

InventoryItemPrefab* MaterialEquipmentPrefab::Prefab() const { return _equipment.Get(); }

ItemEquipmentPrefab* MaterialEquipmentPrefab::Equipment() const { return _equipment.Get(); }

bool MaterialEquipmentPrefab::Link(const ItemRegistry& items) {
    const int id = static_cast<int>(equipmentID_);
    // The range test comes first so that Get is never asked for an id outside the table. The cast
    // then gives null for an item that is no equipment, and Link reports both cases as false.
    _equipment = id >= 0 && id < kItemTableSize ? dynamic_cast<ItemEquipmentPrefab*>(items.Get(id)) : nullptr;
    return _equipment.Get() != nullptr;
}

InventoryItemPrefab* MaterialResourcePrefab::Prefab() const { return _resource.Get(); }

ItemResoursePrefab* MaterialResourcePrefab::Resource() const { return _resource.Get(); }

bool MaterialResourcePrefab::Link(const ItemRegistry& items) {
    _resource = items.GetResource(resourceID_);
    return _resource.Get() != nullptr;
}

core::Ref<CraftMaterial> CraftMaterial::Create(const CraftMaterialPrefab* prefab) {
    // A null prefab fails both casts and an unlinked one fails the second test, so each ends at
    // the error below.
    if (const auto* equipment = dynamic_cast<const MaterialEquipmentPrefab*>(prefab);
        equipment && equipment->Equipment())
        return core::Make<MaterialEquipment>(equipment->Prefab(), equipment->Tier(),
                                             equipment->Equipment()->ItemID());
    if (const auto* resource = dynamic_cast<const MaterialResourcePrefab*>(prefab);
        resource && resource->Resource())
        return core::Make<MaterialResource>(resource->Prefab(), resource->Count(),
                                            resource->Resource()->Resource());
    core::Log::Error("Unknown craft material configuration");
    return nullptr;
}

} // namespace Tarvok::Progress
