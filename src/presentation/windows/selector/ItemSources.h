#pragma once
// The candidates for the jet's slots. An equipment slot lists the stored items of
// its category that are free or already in it; the filter keeps one level-1 copy of
// each kind and tier beside the fitted item and every upgraded copy; the sorter puts
// the fitted item first and the rest by level, highest first. A booster slot lists
// every stored booster, less those of the kind fitted in the other booster slot.
// They read the storage and the fitting and change nothing.
#include "domain/progress/fitting/FittingSlot.h"
#include "presentation/windows/selector/IItemsSource.h"

namespace Tarvok::GUI::Components {

class EquiplemtItemSource : public IItemsSource {
public:
    explicit EquiplemtItemSource(Progress::FittingSlotID slot)
        : _slot(slot) {}
    ItemList GetItemsList() override;
    core::Ref<SelectorItem> CreateItem(Progress::InventoryItem& item) override;

private:
    Progress::FittingSlotID _slot;
};

class EquipmentFilter : public IItemsListProcessor {
public:
    explicit EquipmentFilter(Progress::FittingSlotID slot)
        : _fittingSlot(slot) {}
    ItemList Process(ItemList items) override;

private:
    Progress::FittingSlotID _fittingSlot;
};

class EquipementSorter : public IItemsListProcessor {
public:
    explicit EquipementSorter(Progress::FittingSlotID slot)
        : _fittingSlot(slot) {}
    ItemList Process(ItemList items) override;
    // Negative when a goes first.
    int Compare(const Progress::InventoryItem& a, const Progress::InventoryItem& b) const;

private:
    bool InSlot(const Progress::InventoryItem& item) const;
    Progress::FittingSlotID _fittingSlot;
};

class BoosterItemSource : public IItemsSource {
public:
    // Booster slot 1 or 2.
    explicit BoosterItemSource(int slot)
        : _slot(slot) {}
    ItemList GetItemsList() override;
    core::Ref<SelectorItem> CreateItem(Progress::InventoryItem& item) override;

private:
    int _slot;
};

class BoosterFilter : public IItemsListProcessor {
public:
    explicit BoosterFilter(int boosterSlot)
        : _boosterSlot(boosterSlot) {}
    ItemList Process(ItemList items) override;

private:
    int _boosterSlot;
};

} // namespace Tarvok::GUI::Components
