#pragma once
// The item configuration asset "config/ItemsPrefabsConfig" as read: its four lists of
// resources, equipment, boosters and other items (gold and stars), in file order.
// The registry takes them over in that order.
#include "core/Ref.h"
#include "core/json/Json.h"
#include "domain/progress/items/InventoryItemPrefab.h"

#include <string_view>
#include <vector>

namespace Tarvok::Progress {

class ItemBoosterPrefab;
class ItemEquipmentPrefab;
class ItemResoursePrefab;

class ItemPrefabsCollection : public core::Object {
public:
    // Throws ConfigError naming the file and place of the first fault, an id used
    // twice among them.
    static core::Ref<ItemPrefabsCollection> Read(const core::Json& collection, std::string_view file);

    const std::vector<core::Ref<ItemResoursePrefab>>& Resources() const { return _resourcesPrefabs; }
    const std::vector<core::Ref<ItemEquipmentPrefab>>& Equipments() const { return _equipmentsPrefabs; }
    const std::vector<core::Ref<ItemBoosterPrefab>>& Boosters() const { return _boostersPrefabs; }
    const std::vector<core::Ref<InventoryItemPrefab>>& Other() const { return _otherPrefabs; }

private:
    std::vector<core::Ref<ItemResoursePrefab>> _resourcesPrefabs;
    std::vector<core::Ref<ItemEquipmentPrefab>> _equipmentsPrefabs;
    std::vector<core::Ref<ItemBoosterPrefab>> _boostersPrefabs;
    std::vector<core::Ref<InventoryItemPrefab>> _otherPrefabs;
};

} // namespace Tarvok::Progress
