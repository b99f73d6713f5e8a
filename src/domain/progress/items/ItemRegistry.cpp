/*
 * Builds the lookup from item id to configuration and checks the links between configurations. The
 * collection is read first, which rules out duplicate ids; its lists are then registered, and only
 * after that are the links of equipment to resources and materials tested, since they may be
 * looked up only in a full table. A fault throws before the registry is returned, so callers get
 * either a fully linked registry or none.
 */
#include "domain/progress/items/ItemRegistry.h"

#include "core/Errors.h"
#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/EquipmentKinds.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/ItemPrefabsCollection.h"
#include "domain/progress/items/StackItems.h"

namespace Tarvok::Progress {

core::Ref<ItemRegistry> ItemRegistry::Load(const ConfigSource& source) {
    return FromJson(LoadConfig(source, kConfigPath), kConfigPath);
}

core::Ref<ItemRegistry> ItemRegistry::FromJson(const core::Json& collection, std::string_view file) {
    const core::Ref<ItemPrefabsCollection> prefabs = ItemPrefabsCollection::Read(collection, file);
    core::Ref<ItemRegistry> registry = core::Make<ItemRegistry>();
    // Resources and equipment are also kept in typed lists, so their users need no cast. Prefabs()
    // follows the order of these loops: resources, equipment, boosters, other.
    for (const core::Ref<ItemResoursePrefab>& prefab : prefabs->Resources()) {
        registry->Register(prefab);
        registry->resources_.push_back(prefab);
    }
    for (const core::Ref<ItemEquipmentPrefab>& prefab : prefabs->Equipments()) {
        registry->Register(prefab);
        registry->equipment_.push_back(prefab);
    }
    for (const core::Ref<ItemBoosterPrefab>& prefab : prefabs->Boosters())
        registry->Register(prefab);
    for (const core::Ref<InventoryItemPrefab>& prefab : prefabs->Other())
        registry->Register(prefab);
    const ConfigNode root(std::string(file), "", collection);
    if (!registry->Get(ItemID::WeaponMainMachinegun))
        root.Fail("equipment", "must hold the machine gun (id 1)");
    // Every resource and item an equipment names must exist, or its upgrade fails later.
    for (size_t i = 0; i < registry->equipment_.size(); ++i) {
        const ItemEquipmentPrefab& prefab = *registry->equipment_[i];
        // equipment_ keeps the file's order, so the index matches the entry's place there, counted
        // from zero: the third entry is reported as equipment[2].
        const std::string at = "equipment[" + std::to_string(i) + "]";
        for (ResourceID resource : prefab.UpgradeResoures())
            if (!registry->GetResource(resource))
                root.Fail(at, "names an upgrade resource with no configuration");
        // Linking looks materials up in the registry, so it can't move into the loop that
        // registers equipment.
        if (!registry->equipment_[i]->LinkMaterials(*registry))
            root.Fail(at, "has a recipe material with no configuration");
    }
    return registry;
}

// A second prefab with the same id would replace the first in byId_ while both stayed in prefabs_,
// so ids must be unique by now. The id is read and the reference copied before the move empties
// the parameter.
void ItemRegistry::Register(core::Ref<InventoryItemPrefab> prefab) {
    byId_[static_cast<size_t>(prefab->ItemID())] = prefab;
    prefabs_.push_back(std::move(prefab));
}

InventoryItemPrefab* ItemRegistry::Get(int id) const {
    // The message spells out the table's size, so it has to change together with kItemTableSize.
    if (id < 0 || id >= kItemTableSize)
        throw core::IndexOutOfRange("item id " + std::to_string(id) + " lies outside the table of 1024");
    return byId_[static_cast<size_t>(id)].Get();
}

InventoryItemPrefab* ItemRegistry::Get(ItemID id) const { return Get(static_cast<int>(id)); }

ItemResoursePrefab* ItemRegistry::GetResource(ResourceID id) const {
    // The cast gives null both for an empty slot and for an id held by another kind of item. A
    // ResourceID fits in a byte, so the highest slot asked for is 455 and the range check never
    // throws here.
    return dynamic_cast<ItemResoursePrefab*>(Get(ResourceItem(id)));
}

} // namespace Tarvok::Progress
