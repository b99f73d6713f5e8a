/*
 * Reads a crate's configuration, holds its four weighted pools, writes them as JSON and walks
 * their entries. ReadPools checks each pool before SetPool stores it. The enumerator steps through
 * pools by index and ignores weights, whereas Write leaves out pools of weight 0.
 */
#include "domain/progress/economy/ChestConfig.h"

#include "domain/progress/root/ConfigFile.h"

#include <fmt/format.h>

namespace Tarvok::Progress {

DestributionEnumerator::DestributionEnumerator(const RewardTierDestribution& destribution)
    : _destribution(&destribution) {
    NextSlot();
}

// Moves to just before the first entry of the next pool. Past the last pool the index becomes -1,
// which MoveNext takes as the end, so further calls keep returning false.
void DestributionEnumerator::NextSlot() {
    _seek = -1;
    ++_slotIndex;
    if (_slotIndex >= RewardTierDestribution::kPools) {
        _slotIndex = -1;
        count_ = 0;
        return;
    }
    count_ = static_cast<int>(_destribution->Rewards(_slotIndex).size());
}

bool DestributionEnumerator::MoveNext() {
    // The loop is needed to pass over empty pools: with sizes 2, 0, 1 and 0 the positions are pool
    // 0 entries 0 and 1, then pool 2 entry 0, then the end.
    while (_slotIndex >= 0) {
        if (++_seek < count_) return true;
        NextSlot();
    }
    return false;
}

// Valid only after MoveNext has returned true; before the first step or past the end, the checked
// access throws std::out_of_range.
const core::Ref<RewardPrefab>& DestributionEnumerator::Current() const {
    return _destribution->Rewards(_slotIndex).at(static_cast<size_t>(_seek));
}

// Judges by weights alone: a pool with rewards but weight 0 still counts as empty.
bool RewardTierDestribution::IsEmpty() const {
    for (int32_t weight : weights_)
        if (weight != 0) return false;
    return true;
}

void RewardTierDestribution::SetPool(int pool, int32_t weight, Pool rewards) {
    // An index outside 0 to 3 throws here, before either array has changed.
    weights_.at(static_cast<size_t>(pool)) = weight;
    pools_.at(static_cast<size_t>(pool)) = std::move(rewards);
}

void RewardTierDestribution::Write(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name) const {
    if (name)
        writer.BeginMap(*name);
    else
        writer.BeginMap();
    for (int pool = 0; pool < kPools; ++pool) {
        if (weights_[static_cast<size_t>(pool)] == 0) continue;
        writer.BeginMap(fmt::format("t{}", pool + 1));
        writer.WriteInt("wht", weights_[static_cast<size_t>(pool)]);
        writer.BeginArray("pool");
        // A template is written through a reward created just for this, and empty entries are
        // dropped, so the array can be shorter than the pool.
        for (const core::Ref<RewardPrefab>& prefab : pools_[static_cast<size_t>(pool)])
            if (prefab) prefab->CreateReward()->Write(writer);
        writer.EndArray();
        writer.EndMap();
    }
    writer.EndMap();
}

void ChestConfig::ReadHead(const ConfigNode& node) {
    instanceHash_ = node.Int("uid");
    _unifyID = node.String("unifyId");
    _nameLocal = node.String("name");
    _descLocal = node.String("desc");
    _pictureData = LazyIcon{node.String("picture"), node.Float("pictureScale", 1.0f)};
    _modelPath = node.String("model");
}

void ChestConfig::ReadPools(const ConfigNode& node, const RewardPrefabContext& context) {
    const std::vector<ConfigNode> pools = node.Array("pools");
    if (pools.size() != RewardTierDestribution::kPools) node.Fail("pools", "must hold exactly 4 pools");
    for (size_t index = 0; index < pools.size(); ++index) {
        const ConfigNode& pool = pools[index];
        const int32_t weight = pool.Int("weight");
        if (weight < 0) pool.Fail("weight", "must not be negative");
        RewardTierDestribution::Pool rewards;
        for (const ConfigNode& reward : pool.Array("rewards"))
            rewards.push_back(ReadRewardPrefab(reward, context));
        // A pool the draw can pick must have something to give.
        if (weight > 0 && rewards.empty())
            pool.Fail("rewards", "must not be empty while the weight is above 0");
        _destribution.SetPool(static_cast<int>(index), weight, std::move(rewards));
    }
}

} // namespace Tarvok::Progress
