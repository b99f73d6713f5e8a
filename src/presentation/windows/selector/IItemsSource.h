#pragma once
// Where an item selector gets its items: the candidates for one slot, and the row
// that shows one of them.
#include "core/Ref.h"
#include "domain/progress/items/InventoryItem.h"

#include <vector>

namespace Tarvok::GUI::Components {

class SelectorItem;

using ItemList = std::vector<core::Ref<Progress::InventoryItem>>;

class IItemsSource {
public:
    virtual ~IItemsSource() = default;
    // A new list on every call.
    virtual ItemList GetItemsList() = 0;
    // None for an item the source cannot show.
    virtual core::Ref<SelectorItem> CreateItem(Progress::InventoryItem& item) = 0;
};

// A filter or a sorter of a selector's list: answers the list changed in place or a new one.
class IItemsListProcessor {
public:
    virtual ~IItemsListProcessor() = default;
    virtual ItemList Process(ItemList items) = 0;
};

} // namespace Tarvok::GUI::Components
