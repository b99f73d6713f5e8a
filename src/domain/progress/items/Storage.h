#pragma once
// Everything the player owns, by unique id, with one stack per stackable item id and
// a stack for every resource from the start. Written as {"nuid", "items":[...]}.
#include "core/Ref.h"
#include "core/json/Json.h"
#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/ItemID.h"
#include "domain/progress/items/StackItems.h"
#include "framework/json/JSON_Writer.h"

#include <unordered_map>
#include <vector>

namespace Tarvok::Progress {

class ItemRegistry;

class Storage {
public:
    static constexpr const char* JSON_NEXT_UID = "nuid";
    static constexpr const char* JSON_ITEMS_INDEX = "items";

    Storage(const ItemRegistry& registry, IPlayerProgress& owner);
    // Items that outlive the storage (held by a window) no longer reach it.
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // Hears the resource gains and spendings of every stack, from now on.
    void SetJournal(IResourceJournal* journal);

    // Makes the empty stack of every resource, uids 1 to N in registry order.
    void PrepireItems();
    // Adds a new item, or merges a stackable one into its stack.
    void AddItem(core::Ref<InventoryItem> item, std::string_view source = {});
    void RemoveEquipment(const ItemEquipment& removed);
    void RemoveBooster(const ItemBooster& removed);

    InventoryItem* GetItem(int32_t uid) const;
    template <class T>
    T* GetItem(int32_t uid) const {
        return dynamic_cast<T*>(GetItem(uid));
    }
    InventoryItem* GetFirstItem(ItemID id) const;
    ItemEquipment* GetFirstEquipment(EquipmentCategory category) const;
    ItemResourse* GetResource(ResourceID id) const;

    const std::vector<core::Ref<InventoryItem>>& AllItems() const { return items_; }
    const std::vector<core::Ref<ItemResourse>>& Resources() const { return resources_; }
    const std::vector<core::Ref<ItemEquipment>>& Equipment() const { return equipment_; }
    const std::vector<core::Ref<ItemBooster>>& Boosters() const { return boosters_; }
    int32_t NextUid() const { return nextUid_; }

    // A new player: one machine gun.
    void InitNew();
    // Throws on a missing item list; a damaged entry costs only itself.
    void Parse(const core::Json& root);
    void GetJSON(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name);
    int32_t GetNextUID() { return ++nextUid_; }

private:
    void RemoveItem(const InventoryItem& removed);
    void ParseEntry(const core::Json& entry, size_t index);

    const ItemRegistry& registry_;
    IPlayerProgress& owner_;
    IResourceJournal* journal_ = nullptr;
    bool prepared_ = false;
    int32_t nextUid_ = 0;
    std::unordered_map<int32_t, core::Ref<InventoryItem>> itemsByUid_;
    std::vector<core::Ref<InventoryItem>> items_;
    std::vector<core::Ref<ItemResourse>> resources_;
    std::vector<core::Ref<ItemEquipment>> equipment_;
    std::vector<core::Ref<ItemBooster>> boosters_;
};

} // namespace Tarvok::Progress
