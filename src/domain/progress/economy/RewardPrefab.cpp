/*
 * Turns configuration nodes into reward templates, and templates into new reward objects.
 * ReadRewardPrefab picks the kind by the number in "type", checks the members with the small
 * readers above it and resolves numbers into items, crates and planes, so a template it returns
 * has its links in place. CreateReward then builds a fresh reward on each call and leaves the
 * template unchanged. Amounts are not drawn here: a reward receives both ends of its range. The
 * link to a crate is weak, so it must be locked before a reward can be made from it.
 */
#include "domain/progress/economy/RewardPrefab.h"

#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/ChestsCollectionPrefab.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/economy/ItemRewards.h"
#include "domain/progress/hangar/ShipCollectionPrefab.h"
#include "domain/progress/items/BoosterItems.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/root/ConfigFile.h"

#include <fmt/format.h>

namespace Tarvok::Progress {

// Passes count as both ends of the range, so 50 becomes 50 to 50, under uid 0.
ResourceRevardPrefab::ResourceRevardPrefab(core::Ref<ItemResoursePrefab> resource, int32_t count,
                                           ItemRarity rarity)
    : ResourceRevardPrefab(0, rarity, std::move(resource), count, count) {}

ResourceRevardPrefab::ResourceRevardPrefab(int32_t uid, ItemRarity rarity,
                                           core::Ref<ItemResoursePrefab> resource, int32_t minCount,
                                           int32_t maxCount)
    : RewardPrefab(uid)
    , _ratity(rarity)
    , _resourceData(std::move(resource))
    , minCount_(minCount)
    , maxCount_(maxCount) {}

// Dereferences the resource configuration unchecked, so the template must be built with one;
// ReadRewardPrefab refuses a node whose resource is not found.
core::Ref<Reward> ResourceRevardPrefab::CreateReward() const {
    return core::Make<Reward_Resources>(Uid(), _ratity, _resourceData->Resource(), minCount_, maxCount_,
                                        _resourceData);
}

CurrencyRevardPrefab::CurrencyRevardPrefab(int32_t uid, ItemRarity rarity, int32_t minCount, int32_t maxCount,
                                           core::Ref<InventoryItemPrefab> linked)
    : RewardPrefab(uid)
    , linked_(std::move(linked))
    , _ratity(rarity)
    , minCount_(minCount)
    , maxCount_(maxCount) {}

// Stars travel under the kind Silver, number 4 in configuration.
core::Ref<Reward> StarsRevardPrefab::CreateReward() const {
    return core::Make<Reward_Stars>(Uid(), Rarity(), RewardType::Silver, MinCount(), MaxCount(), linked_);
}

GoldRevardPrefab::GoldRevardPrefab(int32_t count, const ItemRegistry& items)
    : CurrencyRevardPrefab(0, ItemRarity::Common, count, count, items.Get(ItemID::Consumables_Gold)) {}

core::Ref<Reward> GoldRevardPrefab::CreateReward() const {
    return core::Make<Reward_Gold>(Uid(), Rarity(), RewardType::Gold, MinCount(), MaxCount(), linked_);
}

// The registry is kept as a plain reference and handed to each reward made, so it must outlive the
// template.
EquipmentRewardPrefab::EquipmentRewardPrefab(int32_t uid, core::Ref<ItemEquipmentPrefab> equipment,
                                             ItemTier tier, const ItemRegistry& items)
    : RewardPrefab(uid)
    , _equipment(std::move(equipment))
    , tier_(tier)
    , items_(items) {}

core::Ref<Reward> EquipmentRewardPrefab::CreateReward() const {
    // A template without equipment still yields a reward, with the id none and, through Rarity,
    // Common.
    const ItemID id = _equipment ? _equipment->ItemID() : ItemID::none;
    return core::Make<Reward_Equipment>(Uid(), Rarity(), id, tier_, items_);
}

// The rarity belongs to the equipment's own configuration; a "rarity" member in the template's
// node is not read for this kind, nor for boosters.
ItemRarity EquipmentRewardPrefab::Rarity() const {
    return _equipment ? _equipment->Rariry() : ItemRarity::Common;
}

BoosterRewardPrefab::BoosterRewardPrefab(int32_t uid, core::Ref<ItemBoosterPrefab> booster, ItemTier tier)
    : RewardPrefab(uid)
    , booster_(std::move(booster))
    , tier_(tier) {}

core::Ref<Reward> BoosterRewardPrefab::CreateReward() const {
    const ItemID id = booster_ ? booster_->ItemID() : ItemID::none;
    return core::Make<Reward_Booster>(Uid(), Rarity(), id, tier_,
                                      core::Ref<InventoryItemPrefab>(booster_.Get()));
}

ItemRarity BoosterRewardPrefab::Rarity() const { return booster_ ? booster_->Rariry() : ItemRarity::Common; }

// Counted links could close a ring between crates that hold templates of each other, and none of
// them would ever be freed.
CrateRewardPrefab::CrateRewardPrefab(int32_t uid, ItemRarity rarity, const ChestConfig& crate, int32_t count)
    : RewardPrefab(uid)
    , _ratity(rarity)
    , _create(&crate)
    , count_(count) {}

// The pointer does not keep the crate alive; CreateReward takes a counted handle instead.
ChestConfig* CrateRewardPrefab::CrateConfig() const { return _create.Get(); }

core::Ref<Reward> CrateRewardPrefab::CreateReward() const {
    // Holds the crate while the reward is built from it. If the crate is already gone this throws,
    // as the reward would have no crate to give.
    core::Ref<ChestConfig> crate = _create.Lock();
    if (!crate) throw std::logic_error(fmt::format("Crate reward {} outlived its crate", Uid()));
    return core::Make<Reward_Crate>(Uid(), _ratity, crate, count_);
}

PlaneRewardPrefab::PlaneRewardPrefab(int32_t uid, ItemRarity rarity, core::Ref<ShipPrefab> plane)
    : RewardPrefab(uid)
    , _ratity(rarity)
    , plane_(std::move(plane)) {}

core::Ref<Reward> PlaneRewardPrefab::CreateReward() const {
    return core::Make<Reward_Plane>(Uid(), _ratity, plane_);
}

// Only the duration and the card model go into the reward; the rarity fixed in the template class
// is not passed on. The advert-free kind does the same.
core::Ref<Reward> UnlimFuelRewardPrefab::CreateReward() const {
    return core::Make<Reward_UnlimFuel>(Uid(), DurationTime(), CardModel());
}

core::Ref<Reward> NoAdsRewardPrefab::CreateReward() const {
    return core::Make<Reward_NoAds>(Uid(), DurationTime(), CardModel());
}

// A missing key gives the fallback, which passes the same check and so must itself be 1, 2 or 4.
// The cast comes after the check, so the enum holds no unnamed value.
ItemRarity ReadRarity(const ConfigNode& node, std::string_view key, ItemRarity fallback) {
    const int rarity = node.Int(key, static_cast<int>(fallback));
    if (rarity != 1 && rarity != 2 && rarity != 4)
        node.Fail(key, "must be 1 (common), 2 (rare) or 4 (elite)");
    return static_cast<ItemRarity>(rarity);
}

namespace {
// A missing tier means 1; 0 and 5 are both refused before the cast.
ItemTier ReadTier(const ConfigNode& node) {
    const int tier = node.Int("tier", 1);
    if (tier < 1 || tier > 4) node.Fail("tier", "must lie between 1 and 4");
    return static_cast<ItemTier>(tier);
}

// Checks the number against the table size before the lookup. The cast then catches an entry of
// the wrong kind as well as an empty one: a booster's number read as equipment gives null and
// fails. The kind text serves only the error message.
template <class T>
core::Ref<T> ReadItem(const ConfigNode& node, const ItemRegistry& items, const char* kind) {
    const int id = node.Int("item");
    if (id < 0 || id >= kItemTableSize) node.Fail("item", "must lie between 0 and 1023");
    auto* prefab = dynamic_cast<T*>(items.Get(id));
    if (!prefab) node.Fail("item", fmt::format("names no {} configuration", kind));
    return core::Ref<T>(prefab);
}

// Zero is accepted; durations are read through here as well as amounts.
int32_t ReadCount(const ConfigNode& node, const char* key) {
    const int count = node.Int(key);
    if (count < 0) node.Fail(key, "must not be negative");
    return count;
}
} // namespace

core::Ref<RewardPrefab> ReadRewardPrefab(const ConfigNode& node, const RewardPrefabContext& context) {
    const int32_t uid = node.Int("uid", 0);
    const int type = node.Int("type");
    // Any number may be cast, since the enum has a fixed underlying type. Those without a case,
    // such as 3 (Ship), 11 (MaxIndex) or 42, end in the default branch and fail there.
    switch (static_cast<RewardType>(type)) {
    case RewardType::Resource: {
        const int resourceId = node.Int("resource");
        // The range is tested before the cast to ResourceID: 0 or 256 never reaches the registry
        // and fails with the same message as an unknown resource.
        ItemResoursePrefab* resource = resourceId > 0 && resourceId <= 0xFF
                                           ? context.items.GetResource(static_cast<ResourceID>(resourceId))
                                           : nullptr;
        if (!resource) node.Fail("resource", "names no resource configuration");
        return core::Make<ResourceRevardPrefab>(uid, ReadRarity(node, "rarity", ItemRarity::Common),
                                                core::Ref<ItemResoursePrefab>(resource),
                                                ReadCount(node, "min"), ReadCount(node, "max"));
    }
    case RewardType::Silver:
        // The linked item follows from the kind, not from the node; gold below works the same way
        // with its own consumable.
        return core::Make<StarsRevardPrefab>(uid, ReadRarity(node, "rarity", ItemRarity::Common),
                                             ReadCount(node, "min"), ReadCount(node, "max"),
                                             core::Ref(context.items.Get(ItemID::Consumables_Stars)));
    case RewardType::Gold:
        return core::Make<GoldRevardPrefab>(uid, ReadRarity(node, "rarity", ItemRarity::Common),
                                            ReadCount(node, "min"), ReadCount(node, "max"),
                                            core::Ref(context.items.Get(ItemID::Consumables_Gold)));
    case RewardType::Equipment:
        return core::Make<EquipmentRewardPrefab>(
            uid, ReadItem<ItemEquipmentPrefab>(node, context.items, "equipment"), ReadTier(node),
            context.items);
    case RewardType::Booster:
        return core::Make<BoosterRewardPrefab>(
            uid, ReadItem<ItemBoosterPrefab>(node, context.items, "booster"), ReadTier(node));
    case RewardType::Crate: {
        const int32_t crateUid = node.Int("crate");
        // The pending lookup wins when it is set, because a collection still being read can only
        // be searched through it. With neither source every crate number fails.
        ChestConfig* crate = context.pendingCrates ? (*context.pendingCrates)(crateUid)
                             : context.crates      ? context.crates->FindCrate(crateUid)
                                                   : nullptr;
        if (!crate) node.Fail("crate", fmt::format("names no crate (uid {})", crateUid));
        return core::Make<CrateRewardPrefab>(uid, ReadRarity(node, "rarity", ItemRarity::Common), *crate,
                                             node.Int("count", 1));
    }
    case RewardType::Plane: {
        // Contexts without a ship collection refuse planes before the number is even read.
        if (!context.ships) node.Fail("plane", "planes cannot be granted here");
        const int32_t planeUid = node.Int("plane");
        for (const core::Ref<ShipPrefab>& ship : context.ships->ShipPrefabs())
            if (ship->Uid == planeUid)
                return core::Make<PlaneRewardPrefab>(uid, ReadRarity(node, "rarity", ItemRarity::Common),
                                                     ship);
        // Reached when no ship has the uid. Fail has to throw here: no break follows, so control
        // would otherwise run on into the next case.
        node.Fail("plane", fmt::format("names no plane (uid {})", planeUid));
    }
    case RewardType::UnlimFuel:
        return core::Make<UnlimFuelRewardPrefab>(uid, node.String("cardModel", ""),
                                                 ReadCount(node, "duration"));
    case RewardType::ADSfree:
        return core::Make<NoAdsRewardPrefab>(uid, node.String("cardModel", ""), ReadCount(node, "duration"));
    default:
        node.Fail("type", fmt::format("{} is no reward kind", type));
    }
}

} // namespace Tarvok::Progress
