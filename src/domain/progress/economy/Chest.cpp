/*
 * Draws settled rewards from a crate's weighted pools and lists everything those pools hold. Both
 * ways of drawing end in FromPool, one choosing the pool by weight and the other by rarity. The
 * list is built on first request and kept, and its rewards are not settled.
 */
#include "domain/progress/economy/Chest.h"

#include "framework/localization/Localization.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <stdexcept>

namespace Tarvok::Progress {
namespace {
std::string PoolFailure(const ChestConfig& crate, std::string_view detail) {
    return fmt::format("Reward generation failed!  {}{}", crate.Name(), detail);
}
} // namespace

Chest::Chest(core::Ref<ChestConfig> prefab)
    : prefab_(std::move(prefab))
    , _destribution(prefab_->ItemDestrubution()) {}

std::string Chest::Name() const { return Nimbra::Common::Localization::GetString(prefab_->Name()); }
std::string Chest::Description() const {
    return Nimbra::Common::Localization::GetString(prefab_->Description());
}

core::Ref<Reward> Chest::GetReward() const {
    int64_t total = 0;
    for (int pool = 0; pool < RewardTierDestribution::kPools; ++pool)
        total += _destribution.Weight(pool);
    // Pools of weight 0 are never drawn; a crate with no weight at all gives from pool 1.
    if (total <= 0) return FromPool(0);
    // The sum is 64-bit because four int weights can exceed an int, and it is capped for the
    // random source. With weights 70, 20, 0 and 10, a pick of 95 goes to 25, 5, 5 and then -5,
    // giving the fourth pool.
    int64_t pick = core::SharedRandom().Range(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
    for (int pool = 0; pool < RewardTierDestribution::kPools; ++pool) {
        pick -= _destribution.Weight(pool);
        if (pick < 0) return FromPool(pool);
    }
    // The pick starts below the total, so subtracting all the weights always takes it under 0 and
    // the loop returns first.
    throw std::logic_error(PoolFailure(*prefab_, ""));
}

core::Ref<Reward> Chest::GetReward(ItemRarity fromPool) const {
    switch (fromPool) {
    case ItemRarity::Common:
        return FromPool(0);
    case ItemRarity::Rare:
        return FromPool(1);
    // Elite skips index 2, the pool that has no rarity.
    case ItemRarity::Elite:
        return FromPool(3);
    }
    throw std::invalid_argument(PoolFailure(*prefab_, fmt::format(" Pool:{}", static_cast<int>(fromPool))));
}

// Weights are not consulted here, so a rarity draw can reach a pool of weight 0, which the
// configuration allows to be empty; that throws.
core::Ref<Reward> Chest::FromPool(int pool) const {
    const RewardTierDestribution::Pool& rewards = _destribution.Rewards(pool);
    if (rewards.empty())
        throw std::out_of_range(PoolFailure(*prefab_, fmt::format(" Pool:{} is empty", pool + 1)));
    // Every template of the pool is drawn with the same chance, the last one included.
    const auto index = static_cast<size_t>(core::SharedRandom().Range(0, static_cast<int>(rewards.size())));
    const core::Ref<RewardPrefab>& prefab = rewards[index];
    if (!prefab) throw std::logic_error(PoolFailure(*prefab_, " empty pool entry"));
    // Drawn for the player: its amount is fixed now, so the card shows what is granted.
    return Settled(prefab->CreateReward());
}

const std::vector<core::Ref<Reward>>& Chest::Content() {
    if (contentMade_) return _content;
    // A separate flag marks the work as done, so a crate with no entries is not walked again on
    // each call.
    contentMade_ = true;
    DestributionEnumerator entries = _destribution.GetEnumerator();
    while (entries.MoveNext())
        if (entries.Current()) _content.push_back(entries.Current()->CreateReward());
    return _content;
}

} // namespace Tarvok::Progress
