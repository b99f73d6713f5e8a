/*
 * Reads the item configuration into typed prefabs, one list after the other. In each list an entry
 * first settles which class of prefab to make, the prefab then reads its own node, and its id is
 * checked against those already taken before it joins the list. Any fault ends the reading, so a
 * returned collection is complete and holds each id once.
 */
#include "domain/progress/items/ItemPrefabsCollection.h"

#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/EquipmentKinds.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/root/ConfigFile.h"

#include <array>

namespace Tarvok::Progress {

core::Ref<ItemPrefabsCollection> ItemPrefabsCollection::Read(const core::Json& json, std::string_view file) {
    core::Ref<ItemPrefabsCollection> collection = core::Make<ItemPrefabsCollection>();
    const ConfigNode root(std::string(file), "", json);
    std::array<bool, kItemTableSize> seen{};
    // One table of used ids serves all four lists, so an id such as 301 under "resources" clashes
    // with 301 under "other". The id comes from the prefab and indexes the table directly, so the
    // prefab must have read its node, and its id must lie below kItemTableSize, before this runs.
    const auto take = [&seen](const InventoryItemPrefab& prefab, const ConfigNode& node) {
        bool& used = seen[static_cast<size_t>(prefab.ItemID())];
        if (used) node.Fail("id", "is used twice");
        used = true;
    };
    for (const ConfigNode& node : root.Array("resources")) {
        auto prefab = core::Make<ItemResoursePrefab>();
        prefab->Read(node);
        take(*prefab, node);
        collection->_resourcesPrefabs.push_back(prefab);
    }
    for (const ConfigNode& node : root.Array("equipment")) {
        auto prefab = MakeEquipmentPrefab(node);
        prefab->Read(node);
        take(*prefab, node);
        collection->_equipmentsPrefabs.push_back(prefab);
    }
    for (const ConfigNode& node : root.Array("boosters")) {
        // The kind is read ahead of the prefab because it decides the class, and an object's class
        // can't change once it is made.
        const std::string kind = node.String("kind");
        core::Ref<ItemBoosterPrefab> prefab;
        if (kind == "temporal") {
            prefab = core::Make<TemporalBoosterPrefab>();
        } else if (kind == "usable") {
            prefab = core::Make<UsableBoosterPrefab>();
        } else {
            node.Fail("kind", "must be \"temporal\" or \"usable\"");
        }
        prefab->Read(node);
        take(*prefab, node);
        collection->_boostersPrefabs.push_back(prefab);
    }
    for (const ConfigNode& node : root.Array("other")) {
        const std::string kind = node.String("kind");
        core::Ref<ConsumableItemrefab> prefab;
        if (kind == "gold") {
            prefab = core::Make<ItemGoldPrefab>();
        } else if (kind == "stars") {
            prefab = core::Make<ItemStarsPrefab>();
        } else {
            node.Fail("kind", "must be \"gold\" or \"stars\"");
        }
        // Gold and stars have no fields of their own, so the common ones are all there is to read;
        // their classes differ in the item they create.
        prefab->ReadCommon(node);
        take(*prefab, node);
        collection->_otherPrefabs.push_back(prefab);
    }
    return collection;
}

} // namespace Tarvok::Progress
