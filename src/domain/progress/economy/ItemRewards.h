#pragma once
// Rewards of one new item: a piece of equipment of a set tier, or a booster. Each
// grant stores a fresh item; items never merge.
#include "domain/progress/economy/Reward.h"

namespace Tarvok::Progress {

class InventoryItemPrefab;

class ItemReward : public Reward {
public:
    ItemReward(int32_t uid, ItemRarity rarity, Tarvok::Progress::RewardType type, ItemID itemId,
               ItemTier tier, core::Ref<InventoryItemPrefab> prefab);
    ItemReward(const core::Json& root, ItemID itemId, ItemTier tier, core::Ref<InventoryItemPrefab> prefab);

    ItemID ItemId() const { return itemId_; }
    ItemTier Tier() const { return tier_; }
    // The item's configuration; empty when the registry has none of the right kind.
    InventoryItemPrefab* Prefab() const { return prefab_.Get(); }

    std::optional<LazyIcon> IconTexture() const override;
    std::string ThumbModel() const override;
    std::string CardModel() const override;
    std::optional<std::string> NameLocalString() const override;
    std::optional<std::string> DescriptionLocalString() const override;
    void StackWith(const Model::Reward& other) override;
    // Stores a new item of the reward's tier.
    void Apply(GameProgress& progress, std::string_view source) override;

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;

private:
    ItemID itemId_;
    ItemTier tier_;
    core::Ref<InventoryItemPrefab> prefab_;
};

class Reward_Equipment : public ItemReward {
public:
    // Keeps the registry's configuration of the id only when it is equipment.
    Reward_Equipment(int32_t uid, ItemRarity rarity, ItemID itemId, ItemTier tier, const ItemRegistry& items);
};

class Reward_Booster : public ItemReward {
public:
    Reward_Booster(int32_t uid, ItemRarity rarity, ItemID itemId, ItemTier tier,
                   core::Ref<InventoryItemPrefab> booster);
    // "itid" and "tier" of level JSON; the configuration must be a booster's.
    Reward_Booster(const core::Json& root, const ItemRegistry* items);
};

} // namespace Tarvok::Progress
