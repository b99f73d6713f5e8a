#pragma once
// Reward templates: the configuration form of every reward the game hands out. Crate
// pools, offers, advert offers, the pilot path and achievements hold them and call
// CreateReward whenever a reward record is needed. In JSON a template is an object
// with "type" (the reward kind's number), an optional "uid" and the kind's members.
#include "core/Ref.h"
#include "domain/progress/economy/RewardType.h"
#include "domain/progress/hangar/ShipCollectionPrefab.h"
#include "domain/progress/items/ItemID.h"
#include "domain/progress/items/StackItems.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tarvok::Progress {

class ChestConfig;
class ChestsCollectionPrefab;
class ConfigNode;
class InventoryItemPrefab;
class ItemBoosterPrefab;
class ItemEquipmentPrefab;
class ItemRegistry;
class ItemResoursePrefab;
class Reward;
class ShipCollectionPrefab;
class ShipPrefab;

class RewardPrefab : public core::Object {
public:
    explicit RewardPrefab(int32_t uid = 0)
        : instanceHash_(uid) {}

    int32_t Uid() const { return instanceHash_; }
    virtual Tarvok::Progress::RewardType RewardType() const = 0;
    virtual core::Ref<Reward> CreateReward() const = 0;
    virtual ItemRarity Rarity() const = 0;

private:
    int32_t instanceHash_ = 0;
};

class ResourceRevardPrefab : public RewardPrefab {
public:
    // A template made in code grants exactly count.
    ResourceRevardPrefab(core::Ref<ItemResoursePrefab> resource, int32_t count, ItemRarity rarity);
    ResourceRevardPrefab(int32_t uid, ItemRarity rarity, core::Ref<ItemResoursePrefab> resource,
                         int32_t minCount, int32_t maxCount);

    ItemResoursePrefab& Resource() const { return *_resourceData; }
    int32_t MinCount() const { return minCount_; }
    int32_t MaxCount() const { return maxCount_; }
    Tarvok::Progress::RewardType RewardType() const override { return RewardType::Resource; }
    core::Ref<Reward> CreateReward() const override;
    ItemRarity Rarity() const override { return _ratity; }

private:
    ItemRarity _ratity;
    core::Ref<ItemResoursePrefab> _resourceData;
    int32_t minCount_;
    int32_t maxCount_;
};

// Gold and stars templates: a rarity and an amount range.
class CurrencyRevardPrefab : public RewardPrefab {
public:
    CurrencyRevardPrefab(int32_t uid, ItemRarity rarity, int32_t minCount, int32_t maxCount,
                         core::Ref<InventoryItemPrefab> linked);
    int32_t MinCount() const { return minCount_; }
    int32_t MaxCount() const { return maxCount_; }
    ItemRarity Rarity() const override { return _ratity; }

protected:
    core::Ref<InventoryItemPrefab> linked_;

private:
    ItemRarity _ratity;
    int32_t minCount_;
    int32_t maxCount_;
};

class StarsRevardPrefab : public CurrencyRevardPrefab {
public:
    using CurrencyRevardPrefab::CurrencyRevardPrefab;
    Tarvok::Progress::RewardType RewardType() const override { return RewardType::Silver; }
    core::Ref<Reward> CreateReward() const override;
};

class GoldRevardPrefab : public CurrencyRevardPrefab {
public:
    using CurrencyRevardPrefab::CurrencyRevardPrefab;
    // A template made in code for a gold pack: Common, exactly count.
    GoldRevardPrefab(int32_t count, const ItemRegistry& items);
    Tarvok::Progress::RewardType RewardType() const override { return RewardType::Gold; }
    core::Ref<Reward> CreateReward() const override;
};

class EquipmentRewardPrefab : public RewardPrefab {
public:
    EquipmentRewardPrefab(int32_t uid, core::Ref<ItemEquipmentPrefab> equipment, ItemTier tier,
                          const ItemRegistry& items);
    ItemEquipmentPrefab* Equipment() const { return _equipment.Get(); }
    ItemTier Tier() const { return tier_; }
    Tarvok::Progress::RewardType RewardType() const override { return RewardType::Equipment; }
    core::Ref<Reward> CreateReward() const override;
    ItemRarity Rarity() const override;

private:
    core::Ref<ItemEquipmentPrefab> _equipment;
    ItemTier tier_;
    const ItemRegistry& items_;
};

class BoosterRewardPrefab : public RewardPrefab {
public:
    BoosterRewardPrefab(int32_t uid, core::Ref<ItemBoosterPrefab> booster, ItemTier tier);
    ItemBoosterPrefab* Booster() const { return booster_.Get(); }
    ItemTier Tier() const { return tier_; }
    Tarvok::Progress::RewardType RewardType() const override { return RewardType::Booster; }
    core::Ref<Reward> CreateReward() const override;
    ItemRarity Rarity() const override;

private:
    core::Ref<ItemBoosterPrefab> booster_;
    ItemTier tier_;
};

// Crates may hold crate templates, so the link to the crate is weak.
class CrateRewardPrefab : public RewardPrefab {
public:
    CrateRewardPrefab(int32_t uid, ItemRarity rarity, const ChestConfig& crate, int32_t count);
    ChestConfig* CrateConfig() const;
    int32_t Count() const { return count_; }
    Tarvok::Progress::RewardType RewardType() const override { return RewardType::Crate; }
    core::Ref<Reward> CreateReward() const override;
    ItemRarity Rarity() const override { return _ratity; }

private:
    ItemRarity _ratity;
    core::Weak<ChestConfig> _create;
    int32_t count_;
};

class PlaneRewardPrefab : public RewardPrefab {
public:
    PlaneRewardPrefab(int32_t uid, ItemRarity rarity, core::Ref<ShipPrefab> plane);
    const ShipPrefab& PlanePrefab() const { return *plane_; }
    Tarvok::Progress::RewardType RewardType() const override { return RewardType::Plane; }
    core::Ref<Reward> CreateReward() const override;
    ItemRarity Rarity() const override { return _ratity; }

private:
    ItemRarity _ratity;
    core::Ref<ShipPrefab> plane_;
};

class DurationRewardPrefab : public RewardPrefab {
public:
    DurationRewardPrefab(int32_t uid, std::string cardModel, int32_t durationTime)
        : RewardPrefab(uid)
        , _cardModel(std::move(cardModel))
        , _durationTime(durationTime) {}
    const std::string& CardModel() const { return _cardModel; }
    int32_t DurationTime() const { return _durationTime; }

private:
    std::string _cardModel;
    int32_t _durationTime;
};

class UnlimFuelRewardPrefab : public DurationRewardPrefab {
public:
    using DurationRewardPrefab::DurationRewardPrefab;
    Tarvok::Progress::RewardType RewardType() const override { return RewardType::UnlimFuel; }
    core::Ref<Reward> CreateReward() const override;
    ItemRarity Rarity() const override { return ItemRarity::Rare; }
};

class NoAdsRewardPrefab : public DurationRewardPrefab {
public:
    using DurationRewardPrefab::DurationRewardPrefab;
    Tarvok::Progress::RewardType RewardType() const override { return RewardType::ADSfree; }
    core::Ref<Reward> CreateReward() const override;
    ItemRarity Rarity() const override { return ItemRarity::Common; }
};

// What templates in configuration refer to. Crates may be missing while the crate
// collection itself is read; a crate template then names a crate of that collection.
struct RewardPrefabContext {
    const ItemRegistry& items;
    const ShipCollectionPrefab* ships = nullptr;
    const ChestsCollectionPrefab* crates = nullptr;
    // Crates by uid while the crate collection is being read.
    const std::function<ChestConfig*(int32_t uid)>* pendingCrates = nullptr;
};

// Reads one template, throwing ConfigError at the place of the first fault:
// {"type": 5, "uid": 12, "rarity": 1, "min": 10, "max": 20} and the kinds' members
// "resource", "item", "tier", "crate", "count", "plane", "duration", "cardModel".
core::Ref<RewardPrefab> ReadRewardPrefab(const ConfigNode& node, const RewardPrefabContext& context);
// An item rarity from its number; 3 and others are configuration faults.
ItemRarity ReadRarity(const ConfigNode& node, std::string_view key, ItemRarity fallback);

} // namespace Tarvok::Progress
