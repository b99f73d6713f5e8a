#pragma once
// The rewards of an amount: stars, gold and one resource. The amount is drawn anew on
// every grant, from MinCount up to but never including MaxCount; a range that is
// empty or reversed grants MinCount. Rewards of one currency or resource merge.
#include "progress/economy/Reward.h"

namespace Tarvok::Progress {

class InventoryItemPrefab;
class ItemResoursePrefab;

class AmountReward : public Reward {
public:
    AmountReward(int32_t uid, ItemRarity rarity, Tarvok::Progress::RewardType type, int32_t minCount,
                 int32_t maxCount);
    AmountReward(const core::Json& root, int32_t minCount, int32_t maxCount);

    int32_t MinCount() const { return minCount_; }
    int32_t MaxCount() const { return maxCount_; }
    // One draw of the amount from the shared random source.
    int32_t DrawAmount() const;
    void StackWith(const Model::Reward& other) override;

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;

private:
    int32_t minCount_ = 0;
    int32_t maxCount_ = 0;
};

class Reward_Resources : public AmountReward {
public:
    Reward_Resources(int32_t uid, ItemRarity rarity, ResourceID resource, int32_t minCount, int32_t maxCount,
                     core::Ref<ItemResoursePrefab> linked);
    Reward_Resources(const core::Json& root, const ItemRegistry* items);

    ResourceID Resource() const { return resource_; }
    // The resource's configuration; empty when the registry has none.
    ItemResoursePrefab* LinkedResource() const { return linked_.Get(); }

    std::optional<LazyIcon> IconTexture() const override;
    std::optional<std::string> NameLocalString() const override;
    std::optional<std::string> DescriptionLocalString() const override;
    bool IsStackable(const Model::Reward& other) const override;
    void Apply(GameProgress& progress, std::string_view source) override;

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;

private:
    ResourceID resource_;
    core::Ref<ItemResoursePrefab> linked_;
};

// Gold and stars share everything but their names and where the grant goes.
class CurrencyReward : public AmountReward {
public:
    CurrencyReward(int32_t uid, ItemRarity rarity, Tarvok::Progress::RewardType type, int32_t minCount,
                   int32_t maxCount, core::Ref<InventoryItemPrefab> linked);

    // The gold (301) or stars (302) item configuration.
    InventoryItemPrefab* LinkedPrefab() const { return linked_.Get(); }
    std::optional<LazyIcon> IconTexture() const override;
    bool IsStackable(const Model::Reward& other) const override;

private:
    core::Ref<InventoryItemPrefab> linked_;
};

class Reward_Gold : public CurrencyReward {
public:
    using CurrencyReward::CurrencyReward;
    std::optional<std::string> NameLocalString() const override { return "reward.gold.name"; }
    std::optional<std::string> DescriptionLocalString() const override { return std::nullopt; }
    void Apply(GameProgress& progress, std::string_view source) override;
};

class Reward_Stars : public CurrencyReward {
public:
    using CurrencyReward::CurrencyReward;
    std::optional<std::string> NameLocalString() const override { return "reward.stars.name"; }
    std::optional<std::string> DescriptionLocalString() const override { return "reward.stars.desc"; }
    void Apply(GameProgress& progress, std::string_view source) override;
};

} // namespace Tarvok::Progress
