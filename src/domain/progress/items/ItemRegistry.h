#pragma once
// Every item configuration of the game by id, registered once from the four lists of
// "config/ItemsPrefabsConfig" (resources, equipment, boosters, other). A profile turns
// saved item ids back into configurations through it. It is an owned object rather
// than process-wide state, so that tests can boot several games in one process.
#include "core/List.h"
#include "core/Ref.h"
#include "domain/progress/items/InventoryItemPrefab.h"
#include "domain/progress/root/ConfigFile.h"

#include <array>
#include <vector>

namespace Tarvok::Progress {

class ItemResoursePrefab;
class ItemEquipmentPrefab;

class ItemRegistry : public core::Object {
public:
    static constexpr const char* kConfigPath = "config/ItemsPrefabsConfig";

    // Throws ConfigError naming the file and place of the first fault.
    static core::Ref<ItemRegistry> Load(const ConfigSource& source);
    static core::Ref<ItemRegistry> FromJson(const core::Json& collection, std::string_view file);

    // Nothing for an id without a configuration; an id outside 0 to 1023 throws.
    InventoryItemPrefab* Get(ItemID id) const;
    InventoryItemPrefab* Get(int id) const;
    ItemResoursePrefab* GetResource(ResourceID id) const;

    const std::vector<core::Ref<InventoryItemPrefab>>& Prefabs() const { return prefabs_; }
    const std::vector<core::Ref<ItemResoursePrefab>>& ResourcesPrefabs() const { return resources_; }
    const std::vector<core::Ref<ItemEquipmentPrefab>>& EquipmentsPrefabs() const { return equipment_; }

private:
    void Register(core::Ref<InventoryItemPrefab> prefab);

    std::array<core::Ref<InventoryItemPrefab>, kItemTableSize> byId_;
    std::vector<core::Ref<InventoryItemPrefab>> prefabs_;
    std::vector<core::Ref<ItemResoursePrefab>> resources_;
    std::vector<core::Ref<ItemEquipmentPrefab>> equipment_;
};

} // namespace Tarvok::Progress
