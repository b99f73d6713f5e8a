/*
 * Picks, thins and orders the candidates for a slot. A source reads the storage and makes the
 * rows, while filters and the sorter take a list by value and return the result, so they can be
 * chained. Items are shared references throughout: moving them between lists rearranges the lists
 * and leaves the stored items as they were.
 */
#include "presentation/windows/selector/ItemSources.h"

#include "domain/progress/items/Inventory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/windows/selector/BoosterSelectorItem.h"
#include "presentation/windows/selector/EquipmentSelectorItem.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Tarvok::GUI::Components {

using namespace Progress;

namespace {

// Neither helper checks for a game state, so one must exist before the sources or BoosterFilter
// are used. EquipmentFilter and the sorter work from the items alone.
Storage& TheStorage() { return Progress::Game::State().Inventory().Storage(); }
Fitting& TheFitting() { return Progress::Game::State().Inventory().Fitting(); }

} // namespace

ItemList EquiplemtItemSource::GetItemsList() {
    const EquipmentCategory category = FittingSlot::CategoryOf(_slot);
    const int own = static_cast<int>(_slot);
    ItemList list;
    for (const core::Ref<ItemEquipment>& item : TheStorage().Equipment()) {
        if (item->Category() != category) continue;
        const int fitted = item->FittedSlot();
        // The enumerator's number is compared with the item's slot number. For slot 2, items at 0
        // or 2 are listed and one fitted in slot 3 is left out.
        if (fitted == 0 || fitted == own) list.emplace_back(item.Get());
    }
    return list;
}

core::Ref<SelectorItem> EquiplemtItemSource::CreateItem(InventoryItem& item) {
    auto* equipment = dynamic_cast<ItemEquipment*>(&item);
    return SelectorItem::Create(_slot, equipment);
}

ItemList EquipmentFilter::Process(ItemList items) {
    if (FittingSlot::CategoryOf(_fittingSlot) == EquipmentCategory::DroneBay) return items;
    const int own = static_cast<int>(_fittingSlot);
    // Level-1 copies merge by kind and tier; the fitted item stands for its own kind.
    std::set<std::pair<ItemID, ItemTier>> seen;
    // This pass must come first: a free level-1 copy may stand before the fitted one in the list
    // and would otherwise be kept beside it.
    for (const core::Ref<InventoryItem>& item : items) {
        auto* equipment = dynamic_cast<ItemEquipment*>(item.Get());
        if (equipment && equipment->FittedSlot() == own && equipment->Level() <= 1)
            seen.emplace(equipment->ItemID(), equipment->Tier());
    }
    ItemList result;
    for (core::Ref<InventoryItem>& item : items) {
        auto* equipment = dynamic_cast<ItemEquipment*>(item.Get());
        if (!equipment) continue;
        // The order of the tests matters, as upgraded and fitted items pass without being entered
        // in seen. With the fitted copy at level 1, its free level-1 twins all go; with it at
        // level 3, one free level-1 copy stays.
        if (equipment->Level() >= 2 || equipment->FittedSlot() == own ||
            seen.emplace(equipment->ItemID(), equipment->Tier()).second)
            result.push_back(std::move(item));
    }
    return result;
}

bool EquipementSorter::InSlot(const InventoryItem& item) const {
    return item.FittedSlot() == static_cast<int>(_fittingSlot);
}

// Being fitted outweighs level: a fitted level 2 goes before a free level 5. An item that is not
// equipment counts as level 0.
int EquipementSorter::Compare(const InventoryItem& a, const InventoryItem& b) const {
    const bool aFitted = InSlot(a), bFitted = InSlot(b);
    if (aFitted != bFitted) return aFitted ? -1 : 1;
    const auto* ea = dynamic_cast<const ItemEquipment*>(&a);
    const auto* eb = dynamic_cast<const ItemEquipment*>(&b);
    const int la = ea ? ea->Level() : 0, lb = eb ? eb->Level() : 0;
    return la == lb ? 0 : (la > lb ? -1 : 1);
}

ItemList EquipementSorter::Process(ItemList items) {
    // A stable sort keeps items that compare equal in the order the source listed them.
    std::stable_sort(items.begin(), items.end(),
                     [this](const core::Ref<InventoryItem>& a, const core::Ref<InventoryItem>& b) {
                         return Compare(*a, *b) < 0;
                     });
    return items;
}

ItemList BoosterItemSource::GetItemsList() {
    ItemList list;
    for (const core::Ref<ItemBooster>& booster : TheStorage().Boosters())
        list.emplace_back(booster.Get());
    return list;
}

core::Ref<SelectorItem> BoosterItemSource::CreateItem(InventoryItem& item) {
    auto* booster = dynamic_cast<ItemBooster*>(&item);
    // The selector skips an item for which it gets no row.
    if (!booster) return nullptr;
    return Nimbra::UI::New<BoosterSelectorItem>(_slot, core::Ref<ItemBooster>(booster));
}

// Compares kinds, not single items, so every stored copy of the kind found in the given slot is
// dropped. An empty slot lets the whole list through.
ItemList BoosterFilter::Process(ItemList items) {
    const ItemBooster* other = TheFitting().GetBoosterSlot(_boosterSlot).Item();
    if (!other) return items;
    ItemList result;
    for (core::Ref<InventoryItem>& item : items)
        if (item->ItemID() != other->ItemID()) result.push_back(std::move(item));
    return result;
}

} // namespace Tarvok::GUI::Components
