/*
 * Keeps the player's items in one main list, with a uid index and typed lists that hold further
 * references to the same objects. Built and loaded items enter through AddItem, which merges
 * stackable ones, settles the uid and fills the lists. The typed removers take an item out of its
 * own list and leave the shared rest to RemoveItem. Run PrepireItems before Parse, so that saved
 * resource stacks find a stack to merge into. Changes are reported to the owner, which also hears
 * of damaged saved entries.
 */
#include "domain/progress/items/Storage.h"

#include "core/Log.h"
#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/StackItems.h"
#include "framework/save/SavedFields.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvok::Progress {
namespace {
// Matches by object address, so another item with the same item id stays in the list.
template <class T>
void Erase(std::vector<core::Ref<T>>& list, const InventoryItem& item) {
    std::erase_if(list, [&](const core::Ref<T>& entry) { return entry.Get() == &item; });
}
} // namespace

Storage::Storage(const ItemRegistry& registry, IPlayerProgress& owner)
    : registry_(registry)
    , owner_(owner) {}

Storage::~Storage() {
    for (const core::Ref<InventoryItem>& item : items_)
        item->SetOwner(nullptr);
    for (const core::Ref<ItemResourse>& resource : resources_)
        resource->SetJournal(nullptr);
}

void Storage::SetJournal(IResourceJournal* journal) {
    // Kept as well as passed on, because AddItem hands it to resource stacks that arrive later.
    journal_ = journal;
    for (const core::Ref<ItemResourse>& resource : resources_)
        resource->SetJournal(journal);
}

void Storage::PrepireItems() {
    if (prepared_) throw std::logic_error("AlreadyInited!");
    // Set before the loop, so a run that throws halfway cannot be repeated either.
    prepared_ = true;
    items_.reserve(50);
    for (const core::Ref<ItemResoursePrefab>& prefab : registry_.ResourcesPrefabs())
        AddItem(prefab->BuildItem());
}

void Storage::AddItem(core::Ref<InventoryItem> item, std::string_view source) {
    // A merged item returns early: it enters no list, uses up no uid, and the stack already held
    // stays the one object for that item id.
    if (item->IsStakable()) {
        for (const core::Ref<InventoryItem>& held : items_) {
            if (held->ItemID() == item->ItemID()) {
                held->StackWith(*item, source);
                return;
            }
        }
    }
    // A uid of 0 means not numbered yet. With the counter at 7 the item gets 8; a uid it already
    // carries is kept.
    if (item->Uid() == 0) item->SetUID(++nextUid_);
    // Tested before any list is touched, so a throw here leaves all of them as they were.
    if (itemsByUid_.count(item->Uid()))
        throw std::logic_error("uid " + std::to_string(item->Uid()) + " is taken");
    // Keeps the counter at or above each uid added: at 7, an item that brings uid 12 moves it to
    // 12 and the next new item gets 13.
    nextUid_ = std::max(nextUid_, item->Uid());
    items_.push_back(item);
    itemsByUid_.emplace(item->Uid(), item);
    item->SetOwner(&owner_);
    owner_.MarkAsDirty();
    // An item joins at most one typed list; any other kind is found only through items_ and the
    // uid index.
    if (auto equipment = item.As<ItemEquipment>()) {
        equipment_.push_back(equipment);
    } else if (auto resource = item.As<ItemResourse>()) {
        resource->SetJournal(journal_);
        resources_.push_back(resource);
    } else if (auto booster = item.As<ItemBooster>()) {
        boosters_.push_back(booster);
    }
}

// Expects the caller to hold a reference, since the erasures here may drop the storage's last ones
// while the item is still in use.
void Storage::RemoveItem(const InventoryItem& removed) {
    const_cast<InventoryItem&>(removed).SetOwner(nullptr);
    itemsByUid_.erase(removed.Uid());
    Erase(items_, removed);
    owner_.MarkAsDirty();
}

void Storage::RemoveEquipment(const ItemEquipment& removed) {
    // Keeps the item alive until every list has let go of it; without this the parameter could
    // dangle halfway through.
    core::Ref<InventoryItem> keep(const_cast<ItemEquipment*>(&removed));
    Erase(equipment_, removed);
    RemoveItem(removed);
}

void Storage::RemoveBooster(const ItemBooster& removed) {
    core::Ref<InventoryItem> keep(const_cast<ItemBooster*>(&removed));
    Erase(boosters_, removed);
    RemoveItem(removed);
}

InventoryItem* Storage::GetItem(int32_t uid) const {
    auto found = itemsByUid_.find(uid);
    return found == itemsByUid_.end() ? nullptr : found->second.Get();
}

// Goes by the order of adding: a stackable id has one stack to find, while for other items the
// earliest one still held wins.
InventoryItem* Storage::GetFirstItem(ItemID id) const {
    for (const core::Ref<InventoryItem>& item : items_)
        if (item->ItemID() == id) return item.Get();
    return nullptr;
}

ItemEquipment* Storage::GetFirstEquipment(EquipmentCategory category) const {
    for (const core::Ref<ItemEquipment>& item : equipment_)
        if (item->Category() == category) return item.Get();
    return nullptr;
}

ItemResourse* Storage::GetResource(ResourceID id) const {
    for (const core::Ref<ItemResourse>& item : resources_)
        if (item->Resource() == id) return item.Get();
    return nullptr;
}

void Storage::InitNew() {
    InventoryItemPrefab* gun = registry_.Get(ItemID::WeaponMainMachinegun);
    if (!gun) throw std::logic_error("the item registry has no machine gun");
    AddItem(gun->BuildItem());
}

void Storage::Parse(const core::Json& root) {
    const core::Json* items = root.Find(JSON_ITEMS_INDEX);
    if (!items || !items->IsArray()) throw std::invalid_argument("the storage has no item list");
    // The counter never goes down: with 5 uids already given out, a saved 3 leaves it at 5 and a
    // saved 40 raises it to 40.
    nextUid_ = std::max(nextUid_, Nimbra::DataProcess::Saved::AnyInt(root, JSON_NEXT_UID));
    for (size_t i = 0; i < items->Size(); ++i)
        ParseEntry(items->At(i), i);
}

void Storage::ParseEntry(const core::Json& entry, size_t index) {
    if (!entry.IsObject()) {
        core::Log::Warning("Saved item {} is {}, not an object: dropped", index, entry.KindName());
        owner_.ReadDamaged("item " + std::to_string(index) + " is not an object");
        return;
    }
    const int id = entry.Get(InventoryItem::JSON_ITEM_ID).AsInt(0);
    // Only ids from 0 to kItemTableSize - 1 reach the registry look-up below.
    if (id < 0 || id >= kItemTableSize) {
        core::Log::Warning("Saved item {} has the item id {} outside the table: dropped", index, id);
        owner_.ReadDamaged("item " + std::to_string(index) + " has the id " + std::to_string(id));
        return;
    }
    InventoryItemPrefab* prefab = registry_.Get(id);
    // Skipped without a warning or a damage report, unlike an id outside the table.
    if (!prefab) return; // an item the game no longer has
    core::Ref<InventoryItem> item = prefab->BuildItem();
    // So that what the item cannot take from the entry is heard as damage.
    item->SetOwner(&owner_);
    try {
        item->Parse(entry);
    } catch (const std::exception& failure) {
        core::Log::Warning("Saved item {} ({}) could not be read: {}: dropped", index, item->ItemName(),
                           failure.what());
        owner_.ReadDamaged("item " + std::to_string(index) + ": " + failure.what());
        return;
    }
    // Comes before the uid check, so a saved stack whose uid collides is merged and not
    // renumbered.
    if (item->IsStakable()) {
        // Saved stacks flow into the ones made at start, whose uids stand.
        if (InventoryItem* held = GetFirstItem(item->ItemID())) {
            held->StackWith(*item, {});
            return;
        }
    }
    // The first entry with a uid keeps it. If uid 7 comes twice and the counter is at 20, the
    // second becomes 21; a later entry that carries 21 itself is renumbered in turn.
    if (item->Uid() <= 0 || itemsByUid_.count(item->Uid())) {
        core::Log::Warning("Saved item {} ({}) has the uid {}, which is taken: renumbered", index,
                           item->ItemName(), item->Uid());
        core::Json renumbered = entry.Clone();
        renumbered.Set(InventoryItem::JSON_UID, ++nextUid_);
        // Built anew and read from the changed copy. It has no owner until AddItem, so damage the
        // first item already reported is not reported through this one.
        item = prefab->BuildItem();
        item->Parse(renumbered);
    }
    AddItem(item);
}

void Storage::GetJSON(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name) {
    // Without a name the map is written unnamed, as an array element or a root needs.
    name ? writer.BeginMap(*name) : writer.BeginMap();
    writer.WriteInt(JSON_NEXT_UID, nextUid_);
    writer.BeginArray(JSON_ITEMS_INDEX);
    // The typed lists need no writing of their own, as items_ holds everything in them.
    for (const core::Ref<InventoryItem>& item : items_)
        item->GetJSON(writer);
    writer.EndArray();
    writer.EndMap();
}

} // namespace Tarvok::Progress
