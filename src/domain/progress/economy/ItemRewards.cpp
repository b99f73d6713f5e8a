/*
 * Rewards that put one new item into the player's storage. A constructor settles the item id, tier
 * and configuration, the getters describe the item from them, and Apply builds and stores it. A
 * reward can exist without a configuration: it then has no icon or models, and applying it throws.
 */
#include "domain/progress/economy/ItemRewards.h"

#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/root/GameProgress.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Tarvok::Progress {
namespace {
// Brings a tier from JSON into the range 1 to 4, so 0 becomes 1 and 9 becomes 4.
ItemTier TierOf(int value) { return static_cast<ItemTier>(std::clamp(value, 1, 4)); }

// The configuration of the id when it is of kind T; ids outside the table have none.
template <class T>
core::Ref<InventoryItemPrefab> PrefabOf(const ItemRegistry* items, ItemID id) {
    const int number = static_cast<int>(id);
    // The id may come straight from JSON, so it is checked against the table size before it is
    // used as an index.
    if (!items || number < 0 || number >= kItemTableSize) return nullptr;
    InventoryItemPrefab* prefab = items->Get(number);
    // The cast only tests the kind; the reference keeps the base type. An empty table entry fails
    // the test too and gives an empty reference.
    return dynamic_cast<T*>(prefab) ? core::Ref<InventoryItemPrefab>(prefab) : nullptr;
}
} // namespace

ItemReward::ItemReward(int32_t uid, ItemRarity rarity, Tarvok::Progress::RewardType type, ItemID itemId,
                       ItemTier tier, core::Ref<InventoryItemPrefab> prefab)
    : Reward(uid, rarity, type)
    , itemId_(itemId)
    , tier_(tier)
    , prefab_(std::move(prefab)) {}

// The base reads uid, rarity and type from the JSON, while the item fields arrive already read by
// the derived class.
ItemReward::ItemReward(const core::Json& root, ItemID itemId, ItemTier tier,
                       core::Ref<InventoryItemPrefab> prefab)
    : Reward(root)
    , itemId_(itemId)
    , tier_(tier)
    , prefab_(std::move(prefab)) {}

std::optional<LazyIcon> ItemReward::IconTexture() const {
    if (!prefab_) return std::nullopt;
    return LazyIcon{prefab_->IconRect(), prefab_->IconScale()};
}

std::string ItemReward::ThumbModel() const { return prefab_ ? prefab_->ThumbsModel() : std::string(); }
std::string ItemReward::CardModel() const { return prefab_ ? prefab_->CardModel() : std::string(); }

// Built from the numeric id alone, so it works without a configuration: id 12 gives
// "item.name.12".
std::optional<std::string> ItemReward::NameLocalString() const {
    return fmt::format("item.name.{}", static_cast<int>(itemId_));
}

std::optional<std::string> ItemReward::DescriptionLocalString() const {
    return fmt::format("item.desc.{}", static_cast<int>(itemId_));
}

void ItemReward::StackWith(const Model::Reward&) { throw std::logic_error("equipment can't be stacked"); }

// Writes the two keys that the JSON constructor of Reward_Booster reads.
void ItemReward::WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.WriteInt("itid", static_cast<int32_t>(itemId_));
    writer.WriteInt("tier", static_cast<int32_t>(tier_));
}

void ItemReward::Apply(GameProgress& progress, std::string_view source) {
    // Checked before anything is built or stored, so a failed grant leaves the inventory as it
    // was.
    if (!prefab_)
        throw std::logic_error(fmt::format("No item configuration for reward item {}", ItemName(itemId_)));
    core::Ref<InventoryItem> item = prefab_->BuildItem();
    // Boosters take the reward's tier as well: their battle perks depend on it.
    if (item->Tier() != tier_) item->ChangeTier(tier_);
    // The item gets its final tier before it enters storage, and the source goes along with it.
    progress.Inventory().Storage().AddItem(item, source);
    progress.MarkAsDirty();
}

// An id that isn't equipment doesn't fail here; the configuration stays empty and the error comes
// from Apply.
Reward_Equipment::Reward_Equipment(int32_t uid, ItemRarity rarity, ItemID itemId, ItemTier tier,
                                   const ItemRegistry& items)
    : ItemReward(uid, rarity, RewardType::Equipment, itemId, tier,
                 PrefabOf<ItemEquipmentPrefab>(&items, itemId)) {}

// Takes the configuration as passed, without the kind check that the JSON constructor makes.
Reward_Booster::Reward_Booster(int32_t uid, ItemRarity rarity, ItemID itemId, ItemTier tier,
                               core::Ref<InventoryItemPrefab> booster)
    : ItemReward(uid, rarity, RewardType::Booster, itemId, tier, std::move(booster)) {}

// The id is read twice because the base needs both the id and the configuration found by it. A
// missing tier counts as 1.
Reward_Booster::Reward_Booster(const core::Json& root, const ItemRegistry* items)
    : ItemReward(root, static_cast<ItemID>(root.Get("itid").AsInt(0)), TierOf(root.Get("tier").AsInt(1)),
                 PrefabOf<ItemBoosterPrefab>(items, static_cast<ItemID>(root.Get("itid").AsInt(0)))) {}

} // namespace Tarvok::Progress
