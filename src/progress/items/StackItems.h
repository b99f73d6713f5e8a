#pragma once
// The stackable kinds: resources, gold and stars. One stack per item id lives in the
// storage; counts are capped at 999 when added and never go below zero.
#include "progress/items/IResourceJournal.h"
#include "progress/items/InventoryItem.h"
#include "progress/root/IPlayerProgress.h"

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
    ResourceID Resource() const { return resourceID_; }
    ResourceType Type() const { return type_; }
    ResourceTier Tier() const { return tier_; }
    bool IsReactable() const { return reactable_; }

protected:
    core::Ref<InventoryItem> CreateItem() override;

private:
    ResourceID resourceID_ = ResourceID::Condensator;
    ResourceType type_ = ResourceType::Energy;
    ResourceTier tier_ = ResourceTier::T1;
    bool reactable_ = false;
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

class ItemGoldPrefab : public InventoryItemPrefab {
protected:
    core::Ref<InventoryItem> CreateItem() override;
};

class ItemStarsPrefab : public InventoryItemPrefab {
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
