#pragma once
// The rewards of an amount: stars, gold and one resource. The amount is drawn once,
// from MinCount up to but never including MaxCount (a range that is empty or reversed
// gives MinCount), when the reward is settled for the player or at its first grant;
// from then on the card shows and every grant gives that amount. Rewards of one
// currency or resource merge, their drawn amounts adding up.
#include "domain/progress/economy/Reward.h"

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
    // The most a draw can give: MaxCount is never drawn.
    int32_t HighestAmount() const { return minCount_ < maxCount_ ? maxCount_ - 1 : minCount_; }
    bool IsDrawn() const { return amount_.has_value(); }
    // What the player is shown and granted: the drawn amount, or MinCount until a draw.
    int32_t Amount() const { return amount_ ? *amount_ : minCount_; }
    // Puts back an amount drawn before (a saved one); kept inside the range.
    void RestoreAmount(int32_t amount);
    void Settle() override;
    void StackWith(const Model::Reward& other) override;

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;
    // The amount to grant now: settles first when it has not been.
    int32_t GrantedAmount();

private:
    int32_t minCount_ = 0;
    int32_t maxCount_ = 0;
    std::optional<int32_t> amount_;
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
