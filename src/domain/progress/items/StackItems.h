#pragma once
// The stackable kinds: resources, gold and stars. One stack per item id lives in the
// storage; counts are capped at 999 when added and never go below zero.
#include "domain/progress/items/IResourceJournal.h"
#include "domain/progress/items/InventoryItem.h"
#include "domain/progress/root/IPlayerProgress.h"

namespace Tarvok::Progress {

class ConfigNode;

class StackItem : public InventoryItem {
public:
    static constexpr int MAX_COUNT_IN_STACK = 999;
    static constexpr const char* JSON_COUNT = "cnt";

    using InventoryItem::InventoryItem;

    int Count() const { return count_.Value(); }
    Nimbra::Common::IObservableValueProvider<int>& CountObservable() const { return count_.Get(); }
    virtual void AddCount(int addCount, std::string_view source);

    bool IsStakable() const override { return true; }
    void StackWith(InventoryItem& other, std::string_view source) override;
    void ChangeTier(ItemTier tier) override;
    void GetCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) override;
    void Parse(const core::Json& itemData) override;

protected:
    void SetCount(int count);

private:
    OwnedValue<int> count_{"resourceCountSetter", 0};
};

class ItemResoursePrefab : public InventoryItemPrefab {
public:
    void Read(const ConfigNode& node);
    ResourceID Resource() const { return _resourceID; }
    ResourceType Type() const { return _resourceType; }
    ResourceTier Tier() const { return _resourceTier; }
    bool IsReactable() const { return _isReactable; }

protected:
    core::Ref<InventoryItem> CreateItem() override;

private:
    ResourceType _resourceType = ResourceType::Energy;
    ResourceTier _resourceTier = ResourceTier::T1;
    ResourceID _resourceID = ResourceID::Condensator;
    bool _isReactable = false;
};

class ItemResourse : public StackItem {
public:
    explicit ItemResourse(core::Ref<ItemResoursePrefab> prefab);
    ResourceID Resource() const { return resource_; }
    bool IsReactable() const { return reactable_; }
    // The journal hears the amount asked for, even where the cap of the stack cuts it.
    void AddCount(int addCount, std::string_view source) override;
    // Throws, changing nothing, when the stack holds fewer.
    void ReduceCount(int reduceCount, std::string_view target);
    void SetJournal(IResourceJournal* journal) { journal_ = journal; }

private:
    ResourceID resource_;
    bool reactable_;
    IResourceJournal* journal_ = nullptr;
};

// The currencies' configurations add nothing to the base.
class ConsumableItemrefab : public InventoryItemPrefab {};

class ItemGoldPrefab : public ConsumableItemrefab {
protected:
    core::Ref<InventoryItem> CreateItem() override;
};

class ItemStarsPrefab : public ConsumableItemrefab {
protected:
    core::Ref<InventoryItem> CreateItem() override;
};

class ItemGold : public StackItem {
public:
    using StackItem::StackItem;
};

class ItemStars : public StackItem {
public:
    using StackItem::StackItem;
};

} // namespace Tarvok::Progress
