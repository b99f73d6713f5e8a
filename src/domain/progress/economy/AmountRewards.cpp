/*
 * Implements rewards that carry a count: a range, plus an optional drawn amount that settling
 * fills in once. Grants reach the amount through GrantedAmount, so showing a settled card and
 * granting it read the same stored number. The resource reward adds its count to an inventory
 * item, while gold and stars go to the consumables. Merging and restoring both rewrite the stored
 * amount, and only the range and the resource number are written to JSON here.
 */
#include "domain/progress/economy/AmountRewards.h"

#include "core/math/Random.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemID.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/root/GameProgress.h"

#include <algorithm>
#include <fmt/format.h>

namespace Tarvok::Progress {

AmountReward::AmountReward(int32_t uid, ItemRarity rarity, Tarvok::Progress::RewardType type,
                           int32_t minCount, int32_t maxCount)
    : Reward(uid, rarity, type)
    , minCount_(minCount)
    , maxCount_(maxCount) {}

AmountReward::AmountReward(const core::Json& root, int32_t minCount, int32_t maxCount)
    : Reward(root)
    , minCount_(minCount)
    , maxCount_(maxCount) {}

int32_t AmountReward::DrawAmount() const {
    if (minCount_ >= maxCount_) return minCount_;
    return core::SharedRandom().Range(minCount_, maxCount_);
}

// Does nothing once an amount is stored, so settling a card again cannot change what the player
// was shown.
void AmountReward::Settle() {
    if (!amount_) amount_ = DrawAmount();
}

int32_t AmountReward::GrantedAmount() {
    Settle();
    return *amount_;
}

// Saved amounts are pulled back into the current range: with a range of 10 to 20, a saved 25
// becomes 19 and a saved 3 becomes 10. The result counts as drawn, so Settle will leave it alone.
void AmountReward::RestoreAmount(int32_t amount) {
    amount_ = std::clamp(amount, std::min(minCount_, HighestAmount()), std::max(minCount_, HighestAmount()));
}

// The reference cast throws std::bad_cast for a reward without an amount, so check IsStackable
// first. If neither side is drawn, only the ranges add up and the draw is still to come.
void AmountReward::StackWith(const Model::Reward& other) {
    const auto& amount = dynamic_cast<const AmountReward&>(other);
    // Drawn amounts add up, so the merged card shows what the two grant together.
    if (amount_ || amount.amount_) {
        // Both draws must come before the ranges are added below, or this reward would draw from
        // the merged range and count the other twice. The other reward is const, so an amount
        // drawn for it here is not stored in it.
        const int64_t sum =
            int64_t{GrantedAmount()} + (amount.amount_ ? *amount.amount_ : amount.DrawAmount());
        amount_ = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    }
    minCount_ += amount.minCount_;
    maxCount_ += amount.maxCount_;
}

void AmountReward::WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.WriteInt("min", minCount_);
    writer.WriteInt("max", maxCount_);
}

Reward_Resources::Reward_Resources(int32_t uid, ItemRarity rarity, ResourceID resource, int32_t minCount,
                                   int32_t maxCount, core::Ref<ItemResoursePrefab> linked)
    : AmountReward(uid, rarity, RewardType::Resource, minCount, maxCount)
    , resource_(resource)
    , linked_(std::move(linked)) {}

// The registry lookup uses resource_, so that member must stay declared before linked_. Without a
// registry the reward still works but has no icon.
Reward_Resources::Reward_Resources(const core::Json& root, const ItemRegistry* items)
    : AmountReward(root, root.Get("min").AsInt(0), root.Get("max").AsInt(0))
    , resource_(static_cast<ResourceID>(root.Get("resource").AsInt(0)))
    , linked_(items ? items->GetResource(resource_) : nullptr) {}

std::optional<LazyIcon> Reward_Resources::IconTexture() const {
    if (!linked_) return std::nullopt;
    return LazyIcon{linked_->IconRect(), linked_->IconScale()};
}

std::optional<std::string> Reward_Resources::NameLocalString() const {
    // The string tables name resources by their member's name.
    return "resource.name." + ResourceName(resource_);
}

std::optional<std::string> Reward_Resources::DescriptionLocalString() const {
    return "resource.desc." + ResourceName(resource_);
}

bool Reward_Resources::IsStackable(const Model::Reward& other) const {
    const auto* resource = dynamic_cast<const Reward_Resources*>(&other);
    return resource && resource->resource_ == resource_;
}

// These keys are the ones the JSON constructor reads, so a renamed key would load as 0.
void Reward_Resources::WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.WriteInt("resource", static_cast<int32_t>(resource_));
    AmountReward::WriteCustomJSON(writer);
}

// When storage has no such resource the method returns before GrantedAmount, leaving an undrawn
// reward undrawn and the progress unmarked.
void Reward_Resources::Apply(GameProgress& progress, std::string_view source) {
    ItemResourse* item = progress.Inventory().Storage().GetResource(resource_);
    if (!item) return;
    item->AddCount(GrantedAmount(), source);
    progress.MarkAsDirty();
}

CurrencyReward::CurrencyReward(int32_t uid, ItemRarity rarity, Tarvok::Progress::RewardType type,
                               int32_t minCount, int32_t maxCount, core::Ref<InventoryItemPrefab> linked)
    : AmountReward(uid, rarity, type, minCount, maxCount)
    , linked_(std::move(linked)) {}

std::optional<LazyIcon> CurrencyReward::IconTexture() const {
    if (!linked_) return std::nullopt;
    return LazyIcon{linked_->IconRect(), linked_->IconScale()};
}

bool CurrencyReward::IsStackable(const Model::Reward& other) const {
    const auto* currency = dynamic_cast<const CurrencyReward*>(&other);
    // Gold and stars both pass the cast; comparing the type keeps them from merging with each
    // other.
    return currency && currency->RewardType() == RewardType();
}

void Reward_Gold::Apply(GameProgress& progress, std::string_view source) {
    progress.Consumables().AddGold(GrantedAmount(), source);
}

void Reward_Stars::Apply(GameProgress& progress, std::string_view source) {
    progress.Consumables().AddStars(GrantedAmount(), source);
}

} // namespace Tarvok::Progress
