/*
 * Builds the table of item configurations from the JSON collection. Each section creates a prefab
 * of the right class, lets it read its node and then registers it by id; resources and equipment
 * also go into typed lists. Once all sections are in, the links between items are checked, so a
 * registry that is returned has its upgrade resources and recipe materials resolved.
 */
#include "progress/items/ItemRegistry.h"

#include "core/Errors.h"
#include "progress/items/BoosterItems.h"
#include "progress/items/EquipmentKinds.h"
#include "progress/items/ItemEquipment.h"
#include "progress/items/StackItems.h"

namespace Tarvok::Progress {

core::Ref<ItemRegistry> ItemRegistry::Load(const ConfigSource& source) {
    return FromJson(LoadConfig(source, kConfigPath), kConfigPath);
}

core::Ref<ItemRegistry> ItemRegistry::FromJson(const core::Json& collection, std::string_view file) {
    core::Ref<ItemRegistry> registry = core::Make<ItemRegistry>();
    const ConfigNode root(std::string(file), "", collection);
    for (const ConfigNode& node : root.Array("resources")) {
        auto prefab = core::Make<ItemResoursePrefab>();
        prefab->Read(node);
        registry->Register(prefab, node);
        registry->resources_.push_back(prefab);
    }
    for (const ConfigNode& node : root.Array("equipment")) {
        // The node picks the prefab class, and Read, being virtual, can then load members of that
        // class.
        auto prefab = MakeEquipmentPrefab(node);
        prefab->Read(node);
        registry->Register(prefab, node);
        registry->equipment_.push_back(prefab);
    }
    for (const ConfigNode& node : root.Array("boosters")) {
        const std::string kind = node.String("kind");
        // The kind is settled here because the class must be chosen before Read runs.
        core::Ref<ItemBoosterPrefab> prefab;
        if (kind == "temporal") {
            prefab = core::Make<TemporalBoosterPrefab>();
        } else if (kind == "usable") {
            prefab = core::Make<UsableBoosterPrefab>();
        } else {
            node.Fail("kind", "must be \"temporal\" or \"usable\"");
        }
        prefab->Read(node);
        registry->Register(prefab, node);
    }
    for (const ConfigNode& node : root.Array("other")) {
        const std::string kind = node.String("kind");
        core::Ref<InventoryItemPrefab> prefab;
        if (kind == "gold") {
            prefab = core::Make<ItemGoldPrefab>();
        } else if (kind == "stars") {
            prefab = core::Make<ItemStarsPrefab>();
        } else {
            node.Fail("kind", "must be \"gold\" or \"stars\"");
        }
        prefab->ReadCommon(node);
        registry->Register(prefab, node);
    }
    if (!registry->Get(ItemID::WeaponMainMachinegun))
        root.Fail("equipment", "must hold the machine gun (id 1)");
    // Every resource and item an equipment names must exist, or its upgrade fails later.
    for (size_t i = 0; i < registry->equipment_.size(); ++i) {
        // This waits until all sections are registered, because a recipe may name an item that
        // comes later in the list.
        const ItemEquipmentPrefab& prefab = *registry->equipment_[i];
        const std::string at = "equipment[" + std::to_string(i) + "]";
        for (ResourceID resource : prefab.UpgradeResoures())
            if (!registry->GetResource(resource))
                root.Fail(at, "names an upgrade resource with no configuration");
        if (!registry->equipment_[i]->LinkMaterials(*registry))
            root.Fail(at, "has a recipe material with no configuration");
    }
    return registry;
}

// Call this after the prefab has read its node, since its id picks the slot. prefabs_ keeps the
// order of loading, while byId_ gives direct lookup.
void ItemRegistry::Register(core::Ref<InventoryItemPrefab> prefab, const ConfigNode& node) {
    const int id = static_cast<int>(prefab->ItemID());
    if (byId_[static_cast<size_t>(id)]) node.Fail("id", "is used twice");
    byId_[static_cast<size_t>(id)] = prefab;
    prefabs_.push_back(std::move(prefab));
}

// Ids 0 to 1023 are valid; one with no configuration gives null, while an id outside the table
// throws. The registry keeps ownership of the result.
InventoryItemPrefab* ItemRegistry::Get(int id) const {
    if (id < 0 || id >= kItemTableSize)
        throw core::IndexOutOfRange("item id " + std::to_string(id) + " lies outside the table of 1024");
    return byId_[static_cast<size_t>(id)].Get();
}

InventoryItemPrefab* ItemRegistry::Get(ItemID id) const { return Get(static_cast<int>(id)); }

// The cast gives null both for an empty slot and for an item that is not a resource.
ItemResoursePrefab* ItemRegistry::GetResource(ResourceID id) const {
    return dynamic_cast<ItemResoursePrefab*>(Get(ResourceItem(id)));
}

} // namespace Tarvok::Progress
