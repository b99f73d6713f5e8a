/*
 * Keeps the counts of stackable items, saves and loads them, and creates the items from their
 * prefabs. Changes in play pass through SetCount, which stores the value and announces it, while
 * AddCount and ReduceCount keep it in range beforehand. Resources also report gains and spending
 * to a journal if one has been set; gold and stars use the plain stack.
 */
#include "domain/progress/items/StackItems.h"

#include "domain/progress/root/ConfigFile.h"
#include "framework/save/SavedFields.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace Tarvok::Progress {

void StackItem::SetCount(int count) {
    // Setting the same count again announces nothing, as when adding to a stack already at 999.
    if (count == count_.Value()) return;
    count_.Set(count);
    Changed();
}

void StackItem::AddCount(int addCount, std::string_view) {
    // 990 plus 20 gives 999 and the other 11 are lost; 5 plus -8 gives 0.
    SetCount(std::clamp(Count() + addCount, 0, MAX_COUNT_IN_STACK));
}

void StackItem::StackWith(InventoryItem& other, std::string_view source) {
    // The exact types must match, which keeps gold off stars and makes the cast below valid. Two
    // different resources share one type, so the caller has to match their ids. The other stack
    // keeps its count.
    if (typeid(other) != typeid(*this)) throw std::logic_error("Can be stacked with only resource");
    AddCount(static_cast<StackItem&>(other).Count(), source);
}

void StackItem::ChangeTier(ItemTier) { throw std::logic_error("Cantchange retource tier"); }

void StackItem::GetCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) {
    writer.WriteInt(JSON_COUNT, Count());
}

void StackItem::Parse(const core::Json& itemData) {
    InventoryItem::Parse(itemData);
    // Loading sets the value directly, not through SetCount, so it makes no call to Changed here
    // and does not apply the cap of 999.
    count_.Set(Nimbra::DataProcess::Saved::Int(itemData, JSON_COUNT, 0, Nimbra::DataProcess::Saved::kMaxInt));
}

void ItemResoursePrefab::Read(const ConfigNode& node) {
    ReadCommon(node);
    const int resource = node.Int("resource");
    // ResourceItem() computes the item id from the resource by this same rule, so lookups by
    // resource depend on it: item 220 must name resource 20. ReadCommon has to come first, as it
    // supplies the id.
    if (static_cast<int>(ItemID()) != kResourceItemOffset + resource)
        node.Fail("resource", "must be the item id minus 200");
    _resourceID = static_cast<ResourceID>(resource);
    const int type = node.Int("type");
    if (type < 1 || type > 6) node.Fail("type", "must lie between 1 and 6");
    _resourceType = static_cast<ResourceType>(type);
    const int tier = node.Int("tier");
    if (tier < 1 || tier > 3) node.Fail("tier", "must lie between 1 and 3");
    _resourceTier = static_cast<ResourceTier>(tier);
    _isReactable = node.Bool("reactable", false);
}

core::Ref<InventoryItem> ItemResoursePrefab::CreateItem() {
    return core::Make<ItemResourse>(core::Ref(this));
}

ItemResourse::ItemResourse(core::Ref<ItemResoursePrefab> prefab)
    : StackItem(prefab)
    , resource_(prefab->Resource())
    , reactable_(prefab->IsReactable()) {}

void ItemResourse::AddCount(int addCount, std::string_view source) {
    StackItem::AddCount(addCount, source);
    // The count is already updated when the journal hears of it. An empty source adds without a
    // report.
    if (journal_ && !source.empty()) journal_->ResourceAdded(*this, addCount, source);
}

void ItemResourse::ReduceCount(int reduceCount, std::string_view target) {
    // A stack of 5 can give 5 and drop to 0, but asking for 8 throws before anything changes. A
    // negative amount passes this test and is then taken as 0, so it can't raise the count.
    if (Count() < reduceCount) throw std::logic_error("Try reduce material to negative value");
    SetCount(Count() - std::max(reduceCount, 0));
    if (journal_) journal_->ResourceSpent(*this, reduceCount, target);
}

core::Ref<InventoryItem> ItemGoldPrefab::CreateItem() {
    return core::Make<ItemGold>(core::Ref<InventoryItemPrefab>(this));
}

core::Ref<InventoryItem> ItemStarsPrefab::CreateItem() {
    return core::Make<ItemStars>(core::Ref<InventoryItemPrefab>(this));
}

} // namespace Tarvok::Progress
