/*
 * Carries out the rewards that open something: each Apply passes its content to the part of the
 * progress that owns it, be it a crate slot, the hangar, premium or fuel. The JSON writers add the
 * fields of their kind to those Reward::WriteFields has already written. Crate rewards can also be
 * rebuilt from JSON, which needs the crate configuration.
 */
#include "domain/progress/economy/GrantRewards.h"

#include "core/Log.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/premium/Premium.h"
#include "domain/progress/root/GameProgress.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvok::Progress {
namespace {
// A missing collection fails with the same exception as an unknown uid, so callers have one case
// to handle.
ChestConfig& CrateOf(const core::Json& root, const ChestsCollectionPrefab* crates) {
    const int32_t uid = root.Get("cuid").AsInt(0);
    if (!crates) throw std::out_of_range("Unknown crate " + std::to_string(uid));
    return crates->GetCrateData(uid);
}
} // namespace

// Raises the count to at least 1, so 0 or -5 still grants one crate.
Reward_Crate::Reward_Crate(int32_t uid, ItemRarity rarity, core::Ref<ChestConfig> crate, int32_t count)
    : Reward(uid, rarity, RewardType::Crate)
    , crate_(std::move(crate))
    , count_(std::max(count, 1)) {}

// Throws when the crate can't be found, so a reward built from JSON has a crate that its getters
// may dereference.
Reward_Crate::Reward_Crate(const core::Json& root, const ChestsCollectionPrefab* crates)
    : Reward(root)
    , crate_(&CrateOf(root, crates))
    , count_(std::max(root.Get("cnt").AsInt(0), 1)) {}

int32_t Reward_Crate::CrateUid() const { return crate_->Uid(); }

std::optional<LazyIcon> Reward_Crate::IconTexture() const { return crate_->Picture(); }
std::optional<std::string> Reward_Crate::NameLocalString() const { return crate_->Name(); }
std::optional<std::string> Reward_Crate::DescriptionLocalString() const { return crate_->Description(); }

// Uses the keys the JSON constructor reads, so a written crate reward comes back with its crate
// and count.
void Reward_Crate::WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.WriteInt("cuid", CrateUid());
    writer.WriteInt("cnt", count_);
}

void Reward_Crate::Apply(GameProgress& progress, std::string_view) {
    // The cast gives null both when no slot has this crate and when the slot found is of another
    // kind, such as the advert slot. Either way the grant is logged and dropped without an
    // exception.
    auto* slot = dynamic_cast<BuyableSlot*>(progress.Crates().GetSlotByCrateUid(CrateUid()));
    if (!slot) {
        core::Log::Error("Crate slot not found {}", CrateUid());
        return;
    }
    slot->IncrementCount(count_);
}

Reward_Plane::Reward_Plane(int32_t uid, ItemRarity rarity, core::Ref<ShipPrefab> ship)
    : Reward(uid, rarity, RewardType::Plane)
    , ship_(std::move(ship)) {}

// Reads the ship without a check, like the other getters here, so the constructor must be given a
// ship.
int32_t Reward_Plane::PlaneUid() const { return ship_->Uid; }
std::optional<LazyIcon> Reward_Plane::IconTexture() const { return ship_->Icon; }
std::string Reward_Plane::Name() const { return ship_->Name; }

void Reward_Plane::WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.WriteInt("uid", PlaneUid());
}

void Reward_Plane::Apply(GameProgress& progress, std::string_view source) {
    progress.Hangar().OpenShip(PlaneUid(), source);
}

DurationReward::DurationReward(int32_t uid, ItemRarity rarity, Tarvok::Progress::RewardType type,
                               int32_t duration, std::string cardModel)
    : Reward(uid, rarity, type)
    , duration_(duration)
    , _cardModel(std::move(cardModel)) {}

// Writes the length alone; the card model isn't part of the JSON.
void DurationReward::WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.WriteInt("dur", duration_);
}

Reward_NoAds::Reward_NoAds(int32_t uid, int32_t duration, std::string cardModel)
    : DurationReward(uid, ItemRarity::Common, RewardType::ADSfree, duration, std::move(cardModel)) {}

// Throws for whatever reward is passed, so two periods have to be applied one after the other.
void Reward_NoAds::StackWith(const Model::Reward&) { throw std::logic_error("NO ADS can't be stacked"); }

void Reward_NoAds::Apply(GameProgress& progress, std::string_view) {
    progress.Premium().SetNoAdsTime(Duration());
}

Reward_UnlimFuel::Reward_UnlimFuel(int32_t uid, int32_t duration, std::string cardModel)
    : DurationReward(uid, ItemRarity::Rare, RewardType::UnlimFuel, duration, std::move(cardModel)) {}

void Reward_UnlimFuel::StackWith(const Model::Reward&) {
    throw std::logic_error("unlim fuel can't be stacked");
}

void Reward_UnlimFuel::Apply(GameProgress& progress, std::string_view) {
    // Adds to the fuel time through Consumables, then marks the progress as changed; the source
    // isn't used.
    progress.Consumables().Fuel().AddUnlimTime(Duration());
    progress.MarkAsDirty();
}

} // namespace Tarvok::Progress
